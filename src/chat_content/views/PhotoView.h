#pragma once

#include <string>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

namespace quenby {

/// Shows a chat's photo over the whole screen.
class PhotoView final : public engine::Component {
public:
    static void Describe(engine::Type<PhotoView>& type);

    static inline engine::Ref<PhotoView> instance;

    void OpenImage(std::string fileName);
    /// Closes the viewer.
    void UnloadPhoto();
    /// Shows an encoded picture, after a moment.
    engine::Routine CreateTexture(std::string bytes);

    void SetUp() override;

private:
    engine::Routine LoadPhoto(std::string fileName);
    void FitPhoto();
    void SetOpen(bool open);

    engine::Ref<engine::Object> photoHolder, loading;
    engine::Ref<engine::Image> photo;
    /// The chat is hidden by its canvas, so that a message on its way still arrives.
    engine::Ref<engine::Canvas> chatMenu;
    engine::Ref<engine::Canvas> canvas;
};

}  // namespace quenby
