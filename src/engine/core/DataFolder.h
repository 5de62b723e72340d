#pragma once

#include <filesystem>
#include <string_view>

/// The folder that keeps the player's files between runs.
namespace engine::DataFolder {

/// Creates the folder and holds it until `Close` or the end of the process. A folder that another copy holds
/// is a `Fault`. One that cannot be made or written is only logged: the writes into it fail one by one.
void Open(const std::filesystem::path& folder);
void Close();
/// Whether the folder that `Open` held was lost (removed, moved away or unmounted) and is now made and held
/// again, so that what the game keeps can be written back into it. Lost and not yet made again is false.
bool HoldAgainIfLost();

bool IsOpen();
/// A `Fault` before `Open`.
const std::filesystem::path& Path();
/// The path of a file in the folder or below it. A name that would leave the folder is a `Fault`.
std::filesystem::path File(std::string_view name);

}  // namespace engine::DataFolder
