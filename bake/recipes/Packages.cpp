/*
 * Zips the sources below each folder of Packages/ into one file named after that folder. Drawings
 * become a PNG for each sprite, and other files go in as they are. PlanPackages groups the sources
 * and keys each group, and BakePackage later fills a map of entries that refuses duplicate names.
 */
#include <algorithm>

#include "core/Error.h"
#include "core/Text.h"
#include "core/Zip.h"
#include "pictures/Painter.h"
#include "recipes/Recipes.h"

namespace bake {
namespace {

using Entries = std::map<std::string, Bytes>;

/// The longer side of a thumbnail, in pixels.
constexpr double thumbnailSide = 480;

void AddEntry(Entries& entries, const std::string& name, Bytes bytes) {
    // Folders inside a package are dropped from the names, so its x/1.png and y/1.png would clash.
    // On a clash emplace keeps the first entry and returns false.
    if (!entries.emplace(name, std::move(bytes)).second)
        throw std::runtime_error("a second entry is named " + name);
}

void AddPictures(Entries& entries, const Source& source, const Cache& cache) {
    const Drawing drawing(source);
    for (const Sprite& sprite : drawing.sprites) {
        const auto [picture, box] = Paint(sprite, drawing.scale, cache);
        AddEntry(entries, sprite.name + ".png", picture.ToPng());
        if (!sprite.name.starts_with("image_")) continue;
        // Never above the drawing's own scale: in a drawing of scale 1, a box 960 units long gets
        // 480 / 960 = 0.5, while one of 200 stays at 1.
        const double scale = std::min(drawing.scale, thumbnailSide / std::max(box.width, box.height));
        AddEntry(entries, sprite.name + "_thumb.png", Paint(sprite, scale, cache).picture.ToPng());
    }
}

Bytes BakePackage(const std::vector<const Source*>& members, const Cache& cache) {
    Entries entries;
    for (const Source* source : members) {
        try {
            if (source->name.ends_with(".svg")) {
                AddPictures(entries, *source, cache);
            } else {
                AddEntry(entries, fs::path(source->name).filename(), source->bytes);
            }
        } catch (const SourceError&) {
            throw;
        } catch (const std::exception& error) {
            throw SourceError(source->location, 1, error.what());
        }
    }
    return Zip(entries);
}

}  // namespace

void PlanPackages(const Kitchen& kitchen) {
    std::map<std::string, std::vector<const Source*>> packages;
    for (const Source* source : kitchen.sources.Matching("Packages/")) {
        packages[Split(source->name, "/")[1]].push_back(source);
    }
    for (const auto& [name, members] : packages) {
        Digest key("package 1");
        for (const Source* source : members) key.Add(source->name).Add(source->bytes);
        // The members are copied, as the job may run after `packages` is gone.
        kitchen.AddCached({members.front(), {"resources/Packed/" + name}, key, [&kitchen, files = members] {
                               return std::vector{BakePackage(files, kitchen.cache)};
                           }});
    }
}

}  // namespace bake
