#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class HostActivity;
class Picture;
}  // namespace engine

namespace quenby {

/// Photographs what the camera on its object sees: at full size for the gallery, and 1024 pixels wide for
/// the album.
class CaptureCam final : public engine::Component {
public:
    static void Describe(engine::Type<CaptureCam>& type);
    static engine::HostActivity& Activity();

    engine::Routine CaptureScreen();
    /// Answers with the new entry's address, or with the empty text on a failure.
    static std::string SaveImageToGallery(const engine::Picture& picture, const std::string& title,
                                          const std::string& description);

    void Start() override;

private:
    std::string path;
    int tw = 0, th = 0;
    std::string bytes;
};

}  // namespace quenby
