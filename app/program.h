#pragma once
// Starting the program: what main() does, and what tests, benchmarks and
// outside tools do to get the same program in their own process.
class QWidget;

namespace rekenbord {

// Where the program runs on Wayland, ask for X11 instead: Wayland does not let
// a program place its own windows, and every window here is centred. Call
// before the QApplication is made.
void choosePlatform();

// Opens the main window maximised with the start screen in it; returns the
// main window. Needs a QApplication.
QWidget* startProgram();

// Destroys every window, so that a test can start the program afresh.
void closeProgram();

// Registers every window of the program with the registry.
void registerWindows();

} // namespace rekenbord
