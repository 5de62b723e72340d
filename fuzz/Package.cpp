// A downloaded package, checked whole before it enters the cache.

#include "engine/net/Package.h"

#include "Input.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Refusing([bytes = fuzz::Bytes(data, size)] { engine::Package::IsWhole(bytes, "scene_1"); });
    return 0;
}
