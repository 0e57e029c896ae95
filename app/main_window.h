#pragma once
#include <QMainWindow>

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
};

} // namespace rekenbord
