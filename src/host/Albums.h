#pragma once

#include <filesystem>
#include <string>

#include "engine/device/Gallery.h"

namespace host {

class Desktop;

/// The gallery and the share sheet, as folders under the user's pictures. No picture there is ever replaced,
/// and what cannot be stored is a `Fault`.
class Albums final : public engine::Gallery {
public:
    explicit Albums(const Desktop& desktop) : desktop(desktop) {}

    bool HasPermission() const override { return true; }
    void RequestPermission() override {}
    std::string InsertImage(const std::string& png, const std::string& title,
                            const std::string& description) override;

    /// Copies a PNG file of the data folder into an album, and answers with the copy.
    std::filesystem::path Copy(const std::filesystem::path& file, const std::string& album);

    static inline const std::string ownAlbum = "Quenby";

private:
    std::filesystem::path Store(const std::string& png, const std::string& album, const std::string& title);

    const Desktop& desktop;
};

}  // namespace host
