#include "engine/render/Shader.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Shader shaders[] = {
    // The `min` keeps the software driver off a shortcut that mistakes `uv` for `tint`.
    {"default", "", "result = min(texture(picture, uv) * tint, 1.0);"},
    {"plain", "", "result = tint;"},
    {"untinted", "", "result = texture(picture, uv);"},
    {"grey", "", R"(
        vec4 color = texture(picture, uv) * tint;
        result = vec4(vec3(Brightness(color)), color.a);)"},
    {"sepia", "uniform float _SepiaAmount;", R"(
        vec4 color = texture(picture, uv) * tint;
        vec3 sepia = Brightness(color) * vec3(0.9, 0.76, 0.56) + color.a * vec3(0.1, 0.06, 0.03);
        result = vec4(mix(color.rgb, sepia, _SepiaAmount), color.a);)"},
    // Bands of the picture jump sideways, and its red and blue come apart.
    {"glitch", "uniform float _Strength;", R"(
        float band = floor(gl_FragCoord.y / 23.0) + floor(gl_FragCoord.y / 71.0) * 7.0;
        float chance = fract(sin(band * 12.9898 + floor(time * 14.0) * 4.1414) * 437.585);
        vec2 pixel = vec2(_Strength / float(textureSize(picture, 0).x), 0.0);
        vec2 at = uv + pixel * step(0.7, chance) * (chance - 0.85) * 160.0;
        vec4 left = texture(picture, at - pixel * 5.0), right = texture(picture, at + pixel * 5.0);
        result = vec4(left.r, right.gb, max(left.a, right.a)) * tint;)",
     true},
    // Dyed hair: its shadows grow deeper in colour instead of grey.
    {"vivid", "", R"(
        vec4 grey = texture(picture, uv);
        vec3 dye = tint.rgb / max(tint.a, 0.004);
        float light = smoothstep(0.3, 0.9, grey.g / max(grey.a, 0.004));
        result = vec4(min(mix(dye * dye * 0.6, dye * 1.1, light), 1.0), 1.0) * grey.a * tint.a;)"},
    // Glossy hair: hard shadows, and highlights that show even on black.
    {"hard", "", R"(
        vec4 grey = texture(picture, uv);
        vec3 dye = tint.rgb / max(tint.a, 0.004);
        float light = grey.g / max(grey.a, 0.004);
        vec3 color = dye * min(light * light * 1.2, 1.0);
        result = vec4(mix(color, vec3(1.0), smoothstep(0.8, 1.0, light) * 0.16), 1.0) * grey.a * tint.a;)"},
};

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    const Shader* found = std::ranges::find(shaders, name, &Shader::name);
    return found == std::end(shaders) ? nullptr : found;
}

const Shader& Shader::Default() {
    return shaders[0];
}

const Shader& Shader::Untinted() {
    return shaders[2];
}

const Shader& Shader::Plain() {
    return shaders[1];
}

}  // namespace engine
