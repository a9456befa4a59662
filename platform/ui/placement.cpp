#include "platform/ui/placement.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The frame the window system has put round `window`; none before it was on
// the screen, and none where the window system draws no frames.
QMargins frameMargins(const QWidget* window) {
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    return handle ? handle->frameMargins() : QMargins();
}

QRect framed(const QRect& inner, const QMargins& margins) { return inner.marginsAdded(margins); }

// A layout that sizes its window to its contents would take back a minimum
// width set on the window: such a layout gets a strut of its own instead.
class TitleStrut {
public:
    void keepWidth(QWidget* window, int width) {
        QLayout* layout = window->layout();
        auto* column = qobject_cast<QBoxLayout*>(layout);
        if (layout && layout->sizeConstraint() == QLayout::SetFixedSize && column &&
            (column->direction() == QBoxLayout::TopToBottom || column->direction() == QBoxLayout::BottomToTop)) {
            const QMargins margins = layout->contentsMargins();
            const int inner = width - margins.left() - margins.right();
            if (!strut_) {
                // A spacer takes no spacing in a box: it only widens the column.
                strut_ = new QSpacerItem(inner, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
                column->addItem(strut_);
            } else {
                strut_->changeSize(inner, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
                column->invalidate();
            }
            layout->activate();
            return;
        }
        if (window->minimumWidth() == window->maximumWidth()) {
            if (window->width() < width) window->setFixedWidth(width);
            return;
        }
        window->setMinimumWidth(std::max(window->minimumWidth(), width));
    }

private:
    QSpacerItem* strut_ = nullptr;  // owned by the layout
};

class Placer : public QObject {
public:
    Placer(QWidget* window, Placement placement) : QObject(window), window_(window), placement_(placement) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_) {
            switch (event->type()) {
            case QEvent::Show:
                if (event->spontaneous()) break;  // the window system restoring it
                strut_.keepWidth(window_, titleWidth(window_));
                if (QWindow* handle = window_->windowHandle(); handle && handle != handle_) {
                    if (handle_) handle_->removeEventFilter(this);
                    handle_ = handle;
                    handle_->installEventFilter(this);
                }
                appearing_ = true;
                place();
                break;
            case QEvent::Resize:
                // What the window's own show handler filled in may size it anew.
                if (appearing_) place();
                break;
            case QEvent::Hide:
                appearing_ = false;
                break;
            default:
                break;
            }
        } else if (watched == handle_ && event->type() == QEvent::Expose && appearing_ && handle_->isExposed()) {
            // On the screen: its own frame is known now.
            appearing_ = false;
            place();
        }
        return false;
    }

private:
    void place() {
        switch (placement_) {
        case Placement::overMainWindow:
            centreWindow(window_, programMainWindow());
            break;
        case Placement::onScreen:
            centreWindow(window_, nullptr);
            break;
        case Placement::asItIs:
            break;
        }
    }

    QWidget* window_;
    Placement placement_;
    QPointer<QWindow> handle_;
    TitleStrut strut_;
    bool appearing_ = false;  // shown, not yet on the screen
};

}  // namespace

void placeEachShowing(QWidget* window, Placement placement) { new Placer(window, placement); }

void centreWindow(QWidget* window, QWidget* over) {
    if (over == window || (over && !over->isVisible())) over = nullptr;
    // Before the window has been on the screen its frame is not known: the
    // main window's stands for it, the window system draws both alike.
    QMargins margins = frameMargins(window);
    if (margins.isNull()) margins = frameMargins(over ? over : programMainWindow());
    QRect frame = framed(QRect(window->geometry().topLeft(), window->size()), margins);

    QScreen* screen = over ? over->screen() : window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect free = screen ? screen->availableGeometry() : QRect();
    const QRect area = over ? framed(over->geometry(), frameMargins(over)) : free;
    if (area.isEmpty()) return;
    frame.moveCenter(area.center());
    if (!free.isEmpty()) {
        // Within the free area of the screen, its top left first.
        frame.moveRight(std::min(frame.right(), free.right()));
        frame.moveBottom(std::min(frame.bottom(), free.bottom()));
        frame.moveLeft(std::max(frame.left(), free.left()));
        frame.moveTop(std::max(frame.top(), free.top()));
    }
    // move() places the frame where the window system knows it, the window
    // itself where it does not: the window goes inside the frame wanted.
    const QPoint inner = frame.topLeft() + QPoint(margins.left(), margins.top());
    window->move(inner + window->pos() - window->geometry().topLeft());
    // A window of its own owner stays above that one; one without stays above `over`.
    if (over && !window->parentWidget() && window->windowHandle() && over->windowHandle())
        window->windowHandle()->setTransientParent(over->windowHandle());
}

int titleWidth(const QWidget* window) {
    QFont bold = window->font();
    bold.setBold(true);
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + 5 * titleBar;
}

QWidget* mainWindowOf(QWidget* widget) {
    QWidget* window = widget ? widget->window() : nullptr;
    while (window && window->parentWidget()) window = window->parentWidget()->window();
    return window;
}

QWidget* programMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget)) return widget;
    return nullptr;
}

namespace {

// Watches a window's first showing on the screen, once.
class ExposeWatch : public QObject {
public:
    ExposeWatch(QWindow* watched, QWidget* window, std::function<void()> then)
        : QObject(window), then_(std::move(then)) {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(parent(), std::move(then_), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

void whenOnScreen(QWidget* window, std::function<void()> then) {
    QWindow* handle = window->windowHandle();
    if (handle && !handle->isExposed()) new ExposeWatch(handle, window, std::move(then));
    else QMetaObject::invokeMethod(window, std::move(then), Qt::QueuedConnection);
}
