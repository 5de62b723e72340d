#pragma once

#include "menus/model/BlogData.h"

namespace quenby {

/// The posts of the chapters up to the one being read, in the chosen language. A file that is missing or
/// cannot be read is logged and passed over.
std::vector<BlogData> ReadBlogPosts();

}  // namespace quenby
