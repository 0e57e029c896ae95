#pragma once
#include <QMainWindow>
#include <QSet>

namespace rekenbord {

// MDIForm2: the maximised frame of the whole run. It holds the start screen and
// the credits as child windows and carries the program's only menu.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void openBoard();
    void keepBehindUnlessInUse();
    QWidget* area_ = nullptr;
    QSet<const QObject*> shownChildren_; // the child windows on screen
};

} // namespace rekenbord
