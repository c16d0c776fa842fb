#include "keyboard_on_show.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the window's native window until its first exposure: before the
// window manager has mapped it, an activation request would be ignored.
class FirstExposure : public QObject {
public:
    FirstExposure(QWidget* window)
        : QObject(window)
        , window_(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && window_->windowHandle()->isExposed()) {
            window_->activateWindow();
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void takeKeyboardWhenShown(QWidget* window)
{
    // Makes the native window if there is none yet.
    window->winId();
    window->windowHandle()->installEventFilter(new FirstExposure(window));
}
