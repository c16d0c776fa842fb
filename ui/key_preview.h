#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;

// Lets the game window see every key-down before the control that has the
// focus, once per key-down, auto-repeats included.
class KeyPreview : public QObject {
public:
    KeyPreview(QWidget* window, std::function<void(const QKeyEvent& keyDown)> onKeyDown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void(const QKeyEvent& keyDown)> onKeyDown_;
};
