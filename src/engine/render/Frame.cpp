#include "engine/render/Frame.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr std::size_t batchesLookedBack = 24;

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool LiesUnder(const Batch& batch, const Rect& bounds) {
    return Overlap(batch.bounds, bounds) &&
           std::ranges::any_of(batch.shapes, [&](const Rect& shape) { return Overlap(shape, bounds); });
}

}  // namespace

std::uint64_t Frame::NewNumber() {
    static std::uint64_t last = 0;
    return ++last;
}

void Frame::Begin(const Rect& newView, float newPixelsPerUnit) {
    Clear();
    view = newView;
    pixelsPerViewUnit = newPixelsPerUnit;
    number = NewNumber();
}

void Frame::Clear() {
    for (Batch& batch : batches) {
        batch.texture = nullptr;
        batch.material = nullptr;
    }
    batchCount = 0;
    vertices.clear();
}

std::span<const Batch> Frame::VisibleBatches() const {
    for (std::size_t i = batchCount; i-- > 0;) {
        if (batches[i].fillsView && batches[i].IsOpaque()) return Batches().subspan(i);
    }
    return Batches();
}

Batch& Frame::BatchFor(const Asset<Texture>& texture, const Asset<Material>& material, const Rect& bounds) {
    for (std::size_t back = 1; back <= std::min(batchCount, batchesLookedBack); ++back) {
        Batch& batch = batches[batchCount - back];
        if (batch.texture == texture && batch.material == material) {
            batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};
            batch.shapes.push_back(bounds);
            return batch;
        }
        if (LiesUnder(batch, bounds)) break;
    }
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.indices.clear();
    batch.shapes.assign(1, bounds);
    batch = {texture,
             material,
             std::move(batch.indices),
             std::move(batch.shapes),
             bounds,
             std::numeric_limits<float>::max()};
    return batch;
}

}  // namespace engine
