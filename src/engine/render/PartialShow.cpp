#include "engine/render/PartialShow.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL_video.h>
#include <dlfcn.h>

namespace engine {
namespace {

/// What a context is asked for to tell its screen.
constexpr int screenAttribute = 0x800C;
constexpr const char* copyExtension = "GLX_MESA_copy_sub_buffer";

/// The X display's graphics calls, from the library that the window's context came from.
struct XGraphics {
    void* (*currentContext)();
    void* (*currentDisplay)();
    unsigned long (*currentDrawable)();
    int (*queryContext)(void* display, void* context, int attribute, int* value);
    const char* (*extensions)(void* display, int screen);
    void* (*find)(const unsigned char* name);
};

template <typename Function>
bool Look(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

/// Only a library that is loaded already: one that is not has made no context.
bool LookUp(XGraphics& x) {
    void* const library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return false;
    const bool found = Look(library, "glXGetCurrentContext", x.currentContext) &&
                       Look(library, "glXGetCurrentDisplay", x.currentDisplay) &&
                       Look(library, "glXGetCurrentDrawable", x.currentDrawable) &&
                       Look(library, "glXQueryContext", x.queryContext) &&
                       Look(library, "glXQueryExtensionsString", x.extensions) &&
                       Look(library, "glXGetProcAddressARB", x.find);
    dlclose(library);
    return found;
}

bool HasExtension(const char* extensions, std::string_view name) {
    for (const char* at = extensions ? std::strstr(extensions, name.data()) : nullptr; at;
         at = std::strstr(at + 1, name.data())) {
        const char after = at[name.size()];
        if ((at == extensions || at[-1] == ' ') && (after == ' ' || after == '\0')) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<PartialShow> PartialShow::Find() {
    XGraphics x{};
    // The context may be another kind, made by another library.
    void* const context = SDL_GL_GetCurrentContext();
    if (!context || !LookUp(x) || x.currentContext() != context) return nullptr;
    void* const display = x.currentDisplay();
    int screen = 0;
    if (!display || x.queryContext(display, context, screenAttribute, &screen) != 0) return nullptr;
    if (!HasExtension(x.extensions(display, screen), copyExtension)) return nullptr;
    const auto copy =
        reinterpret_cast<Copy>(x.find(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    if (!copy) return nullptr;
    return std::unique_ptr<PartialShow>(new PartialShow(display, x.currentDrawable(), copy));
}

bool PartialShow::Show(glm::ivec2 windowSize, std::span<const PixelRect> areas) const {
    if (windowSize != readySize) return false;
    for (const PixelRect& area : areas) copy(display, drawable, area.x, area.y, area.width, area.height);
    return true;
}

void PartialShow::Ready(glm::ivec2 windowSize) {
    // Reading a pixel has the driver size its buffers to the window as it is now.
    std::uint8_t pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    readySize = windowSize;
}

}  // namespace engine
