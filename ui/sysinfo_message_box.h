#pragma once

#include "ok_message_box.h"

class QWidget;

// The launcher's message box, shown modal over the About window.
class SysInfoMessageBox : public OkMessageBox {
public:
    explicit SysInfoMessageBox(QWidget* parent);

    void show(const std::string& text, const std::string& title) override;

private:
    QWidget* parent_;
};
