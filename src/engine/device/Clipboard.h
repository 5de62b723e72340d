#pragma once

#include <string>

/// The system's copy buffer. While the app has no window, it is the app's own.
namespace engine::Clipboard {

std::string Text();
void SetText(const std::string& text);

}  // namespace engine::Clipboard
