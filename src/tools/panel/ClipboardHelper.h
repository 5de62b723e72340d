#pragma once

#include "engine/device/Clipboard.h"

/// The text that the authoring aids hand to the author's editor.
namespace quenby::ClipboardHelper {

inline std::string clipBoard() {
    return engine::Clipboard::Text();
}

inline void clipBoard(const std::string& text) {
    engine::Clipboard::SetText(text);
}

}  // namespace quenby::ClipboardHelper
