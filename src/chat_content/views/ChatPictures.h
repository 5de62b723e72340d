#pragma once

#include <string>
#include <string_view>

#include "engine/render/Image.h"

/// Brings the pictures of the chat's packages into images. One that is missing or damaged is logged, and its
/// image stays as it was: the placeholder.
namespace quenby::ChatPictures {

enum class Source { Photos, Thumbnails, Stickers };

/// Waits for the package while it is still being loaded.
engine::Routine Load(Source source, std::string entry, engine::Ref<engine::Image> image);
void Show(std::string_view bytes, std::string_view name, engine::Image& image);

}  // namespace quenby::ChatPictures
