#include "engine/render/Sheet.h"

#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/render/SheetPage.h"

namespace engine {
namespace {

Sheet::Entry ReadEntry(const nlohmann::json& sprite) {
    const auto pixels = sprite.at("pixels").get<std::array<int, 4>>();
    const auto [x, y, width, height] = sprite.at("box").get<std::array<float, 4>>();
    const auto border = sprite.at("border").get<std::array<float, 4>>();
    return {sprite.at("name").get<std::string>(),
            sprite.at("page").get<int>(),
            {pixels[0], pixels[1], pixels[2], pixels[3]},
            {{x, -y - height}, {x + width, -y}},
            {border[0], border[1], border[2], border[3]}};
}

}  // namespace

Sheet::Sheet(std::string_view path) {
    const auto picture = Resources::Find(fmt::format("{}.pixels", path));
    if (!picture) throw Fault(fmt::format("{}.pixels: the sheet's picture is missing", path));
    const auto index = Resources::Find(fmt::format("{}.sheet", path));
    try {
        ReadIndex(ReadFile(index.value()).value(), *picture);
    } catch (const std::exception& error) {
        throw Fault(fmt::format("{}.sheet: not a readable sheet ({})", path, error.what()));
    }
}

Asset<Sheet> Sheet::Find(std::string_view path) {
    return SharedAsset<Sheet>(path, [path] {
        return Resources::Find(fmt::format("{}.sheet", path)) ? std::make_shared<Sheet>(path) : nullptr;
    });
}

void Sheet::ReadIndex(const std::string& text, const std::filesystem::path& pixelFile) {
    const auto index = nlohmann::json::parse(text);
    scale = index.at("scale");
    isSingle = index.at("single");
    for (const auto& page : index.at("pages")) {
        const auto [width, height] = page.at("size").get<std::array<int, 2>>();
        if (width <= 0 || height <= 0) throw Fault("a page is empty");
        pages.push_back({{pixelFile, page.at("offset").get<std::streamoff>(), {width, height}}});
    }
    for (const auto& sprite : index.at("sprites")) {
        const int page = entries.emplace_back(ReadEntry(sprite)).page;
        if (page < 0 || page >= std::ssize(pages)) throw Fault("a sprite has no page");
    }
    if (scale <= 0 || (isSingle && entries.empty())) throw Fault("it is empty");
}

Asset<Texture> Sheet::PageOf(const Entry& entry) {
    Page& page = pages[entry.page];
    Asset<Texture> texture = page.texture.lock();
    if (!texture) page.texture = texture = std::make_shared<SheetPage>(shared_from_this(), page.source);
    return texture;
}

}  // namespace engine
