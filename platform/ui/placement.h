#pragma once
// Where the programs' dialogs and notices appear, and their width.

#include <functional>

class QWidget;

// Where a window stands each time it is shown.
enum class Placement {
    overMainWindow,  // centred on the program's main window (on the screen while there is none)
    onScreen,        // centred on the screen
    asItIs,          // where the window itself puts it (a stored placement, maximised)
};

// Places `window` as `placement` says every time it is shown, and keeps it
// wide enough for its whole title in the window system's title bar. The
// frame the window system puts round a window is known only once it is on
// the screen: until then the frame of the main window stands for it, and
// the window is centred again with its own frame when it appears. Called
// once, when the window is made.
void placeEachShowing(QWidget* window, Placement placement = Placement::overMainWindow);

// Centres `window`, frame included, on `over`, or on the screen of `window`
// when `over` is nullptr or not shown, within the screen's free area; a
// window without an owner is kept above `over` for the window manager.
void centreWindow(QWidget* window, QWidget* over);

// The width a window needs to show its whole title: the title in bold beside
// the window's icon and its buttons (each about as wide as the title bar is high).
int titleWidth(const QWidget* window);

// The top of the chain of windows that owns `widget` (nullptr for none).
QWidget* mainWindowOf(QWidget* widget);

// The program's main window: its first top-level QMainWindow, nullptr when it has none.
QWidget* programMainWindow();

// Calls `then` once the window system has put `window` (shown a moment ago) on
// the screen at its size, so that a message box `then` opens stands centred
// over the window as the user sees it. The call is queued: a message box runs
// a loop of its own, which must not run inside the event that paints the
// window. Nothing is called once `window` is gone.
void whenOnScreen(QWidget* window, std::function<void()> then);
