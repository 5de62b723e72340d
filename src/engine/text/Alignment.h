/*
 * Names the horizontal and vertical placements of text within its box.
 */
#pragma once

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

}  // namespace engine
