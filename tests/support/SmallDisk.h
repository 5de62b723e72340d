#pragma once

#include <filesystem>

namespace tests {

/// A small memory disk mounted over a folder while it lives, so that the folder can be filled up. Mounting
/// needs root: a test skips without it.
class SmallDisk {
public:
    static bool CanMount();

    /// Hides what the folder held until the disk is dropped.
    explicit SmallDisk(std::filesystem::path folder);
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk();

    /// Takes up all the room that is left.
    void Fill() const;
    /// Gives back the room that `Fill` took.
    void Free() const;

private:
    std::filesystem::path folder;
};

}  // namespace tests
