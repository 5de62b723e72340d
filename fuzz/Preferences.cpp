// The player's prefs.json, loaded as the game starts.

#include "engine/core/Preferences.h"

#include <filesystem>

#include "Input.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEnabled(false);
    // Opened once for the whole run, so files left by one input would still be there for the next.
    engine::DataFolder::Open(fuzz::Folder().Path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Files whose names merely begin with prefs.json go too, so that an input is loaded without
    // what an earlier one left behind.
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::Folder().Path())) {
        if (entry.path().filename().string().starts_with("prefs.json")) std::filesystem::remove(entry);
    }
    fuzz::Folder().Write("prefs.json", fuzz::Bytes(data, size));
    fuzz::Refusing([] {
        engine::Preferences::Load();
        engine::Preferences::GetFloat("Quenby_Music");
    });
    return 0;
}
