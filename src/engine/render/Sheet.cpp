#include "engine/render/Sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/render/Pixels.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

/// Below this the gaps between sprites would close.
constexpr float leastDetail = 0.5f;
/// Above this, shrinking would blur more than it saves.
constexpr float nearlyFullDetail = 0.85f;
/// How much larger a sheet must be wanted before it is decoded again.
constexpr float reloadGrowth = 1.3f;

Sheet::Entry ReadEntry(const nlohmann::json& sprite) {
    const auto pixels = sprite.at("pixels").get<std::array<int, 4>>();
    const auto [x, y, width, height] = sprite.at("box").get<std::array<float, 4>>();
    const auto border = sprite.at("border").get<std::array<float, 4>>();
    return {sprite.at("name").get<std::string>(),
            {pixels[0], pixels[1], pixels[2], pixels[3]},
            {{x, -y - height}, {x + width, -y}},
            {border[0], border[1], border[2], border[3]}};
}

}  // namespace

Sheet::Sheet(std::string_view path) : Texture(0, 0) {
    const auto picture = Resources::Find(fmt::format("{}.png", path));
    if (!picture) throw Fault(fmt::format("{}.png: the sheet's picture is missing", path));
    pictureFile = *picture;
    const auto index = Resources::Find(fmt::format("{}.sheet", path));
    try {
        ReadIndex(ReadFile(index.value()).value());
    } catch (const std::exception& error) {
        throw Fault(fmt::format("{}.sheet: not a readable sheet ({})", path, error.what()));
    }
}

Asset<Sheet> Sheet::Find(std::string_view path) {
    return SharedAsset<Sheet>(path, [path] {
        return Resources::Find(fmt::format("{}.sheet", path)) ? std::make_shared<Sheet>(path) : nullptr;
    });
}

void Sheet::ReadIndex(const std::string& text) {
    const auto index = nlohmann::json::parse(text);
    width = index.at("size").at(0);
    height = index.at("size").at(1);
    bakedScale = index.at("scale");
    isSingle = index.at("single");
    for (const auto& sprite : index.at("sprites")) entries.push_back(ReadEntry(sprite));
    if (width <= 0 || height <= 0 || bakedScale <= 0 || (isSingle && entries.empty()))
        throw Fault("it is empty");
}

Picture Sheet::ReadPixels() {
    return Picture::Decode(ReadFile(pictureFile).value_or(""), pictureFile.string());
}

bool Sheet::Request(float detail) {
    float wanted = std::max({detail, Window::Current().Density() / bakedScale, leastDetail});
    if (gpu.Exists() && std::min(wanted, 1.0f) <= keptDetail * reloadGrowth) return false;
    // What has begun to grow goes on growing: decode it a second time, but not a third.
    if (wanted > nearlyFullDetail || gpu.Exists()) wanted = 1;
    keptDetail = wanted;
    return true;
}

void Sheet::Decode() {
    try {
        decoded = ReadPixels();
    } catch (const Fault& fault) {
        failure = fault.what();
        decoded = Picture(1, 1);
        keptDetail = 1;
    }
    isOpaque = Pixels::Premultiply(decoded);
    if (keptDetail == 1) return;
    const auto shrunk = [this](int length) { return std::max<int>(std::lround(length * keptDetail), 1); };
    decoded = Pixels::Resample(decoded, shrunk(decoded.Width()), shrunk(decoded.Height()));
}

void Sheet::Upload() {
    if (decoded.IsEmpty()) return;
    const Picture picture = std::exchange(decoded, {});
    gpu.Create(picture.Width(), picture.Height(), GpuImage::Format::Rgba);
    gpu.Write({0, 0, picture.Width(), picture.Height()}, picture.Data(), isOpaque);
    if (!failure.empty()) Faults::Report("Drawing", std::exchange(failure, {}));
}

}  // namespace engine
