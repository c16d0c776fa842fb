/*
 * Keeps the text and title of each message it is asked to show, in call order, and opens no
 * window.
 */
#pragma once

#include "ok_message_box.h"

#include <string>
#include <vector>

struct ShownMessage {
    std::string text;
    std::string title;
    bool operator==(const ShownMessage&) const = default;
};

class RecordingMessageBox : public OkMessageBox {
public:
    void show(const std::string& text, const std::string& title) override { shown.push_back({text, title}); }

    std::vector<ShownMessage> shown;
};
