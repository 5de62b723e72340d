#pragma once

#include <string>

#include "chat_content/views/BubbleView.h"

namespace quenby {

/// A photo bubble. It shows the thumbnail, and a tap opens the photo.
class PhotoThumbView final : public BubbleView {
public:
    static void Describe(engine::Type<PhotoThumbView>& type);

    /// `photoName` is as `ChatLines::PictureName` gives it.
    void LoadPhoto(std::string_view scene, std::string photoName, std::string_view actor);
    void OpenImage() const;

private:
    void OnVisibilityChanged() override;
    engine::Routine WaitForReplay();

    engine::Ref<engine::Image> photo;
    engine::Ref<engine::Object> photoHolder;
    std::string fileName;
    /// The thumbnail is to be loaded as soon as the bubble is seen.
    bool wantsThumbnail = false;
};

}  // namespace quenby
