#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QWindow>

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

private:
    void openBoard();
    void keepBehindWhileLocked();
    void giveActivationBack();

    // The window of the program the window system activated last, but this one.
    QPointer<QWindow> lastOther_;
};

} // namespace rekenbord
