#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Xml.h"

namespace engine {

struct ScreenInfo {
    std::string name;
    int buildIndex = -1;  ///< -1 for a screen that has none.
};

/// A load or unload that is under way.
struct ScreenLoad {
    /// While this is false, the load rests at a progress of 0.9.
    bool allowActivation = true;
    float progress = 0;
    /// Also set when the load has failed: the failure is logged, and what was loaded stays.
    bool isDone = false;
};

/// Screens are authored files. Loads and unloads take effect at the end of a frame, in the order asked.
namespace Screens {

/// A screen NAME is the file FOLDER/NAME of the first folder that has one.
void Configure(std::vector<std::string> folders, std::vector<std::string> buildOrder);

/// Replaces the loaded screens.
std::shared_ptr<ScreenLoad> Load(std::string_view name);
std::shared_ptr<ScreenLoad> Load(int buildIndex);
/// Replaces the loaded screens with one that the caller wrote, rather than one read from a file.
std::shared_ptr<ScreenLoad> Show(std::string_view name, XmlElement screen);
/// Loads beside the active screen.
std::shared_ptr<ScreenLoad> LoadAdditive(std::string_view name);
std::shared_ptr<ScreenLoad> Unload(std::string_view name);

/// Told of each screen that could not be loaded in place of the others, once the failure is logged with the
/// file and the line. It leads the player on from what stayed.
void OnFailure(std::function<void(const std::string& screen, const std::string& error)> handler);

bool Exists(std::string_view name);
bool IsLoaded(std::string_view name);
/// The screen that was last loaded in place of the others.
const ScreenInfo& Active();

}  // namespace Screens
}  // namespace engine
