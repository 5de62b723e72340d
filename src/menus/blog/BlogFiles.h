#pragma once

#include "engine/scene/Ref.h"

namespace quenby {

class BlogListItem;

/// Between the blog's files and the tiles of the loaded blog screen.
namespace Parser {

/// Adds a tile for each post.
void ReadXMLBlog();
void GenerateState();
void UpdateBlog();
void ChangeLikes();
void AddNewState(engine::Ref<BlogListItem> tile);
/// Gives the tiles their counts.
void ReadState();

}  // namespace Parser
}  // namespace quenby
