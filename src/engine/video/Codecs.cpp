/*
 * Opens shared libraries and looks up their functions, turning each failure into a `Fault`.
 */
#include "engine/video/Codecs.h"

#include <dlfcn.h>

#include "engine/core/Fault.h"

namespace engine {

const Codecs& Codecs::Get() {
    // If the constructor throws, the static stays uninitialized and the next call tries again.
    static const Codecs codecs;
    return codecs;
}

void* Codecs::Load(const char* library) {
    void* loaded = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    if (!loaded) throw Fault(dlerror());
    return loaded;
}

void* Codecs::Find(void* library, const char* function) {
    void* found = dlsym(library, function);
    if (!found) throw Fault(dlerror());
    return found;
}

}  // namespace engine
