#pragma once

#include <string>

// A message box with an OK button only and no icon; returns once it is closed.
class OkMessageBox {
public:
    virtual ~OkMessageBox() = default;
    // Texts are UTF-8.
    virtual void show(const std::string& text, const std::string& title) = 0;
};
