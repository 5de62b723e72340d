/*
 * Keeps each copied text in `ownText`, and reads SDL's clipboard instead while the video subsystem
 * runs.
 */
#include "engine/device/Clipboard.h"

#include <memory>

#include <SDL.h>

namespace engine::Clipboard {
namespace {

std::string ownText;

}  // namespace

std::string Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return ownText;
    // SDL allocates the text, so it must go back through `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetText(const std::string& text) {
    ownText = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine::Clipboard
