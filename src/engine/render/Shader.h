#pragma once

#include <string_view>

namespace engine {

/// A way to colour a pixel. `body` sets `result` from `picture`, `uv`, `tint` and `time`. All colours are
/// premultiplied.
struct Shader {
    std::string_view name;
    std::string_view uniforms;
    std::string_view body;
    /// It changes with time, so what it draws is never still.
    bool isAnimated = false;

    static const Shader* Find(std::string_view name);
    /// The picture times the tint, the tint alone, and the picture alone.
    static const Shader& Default();
    static const Shader& Plain();
    static const Shader& Untinted();
};

}  // namespace engine
