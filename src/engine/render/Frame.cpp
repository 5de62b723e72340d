#include "engine/render/Frame.h"

#include <limits>

namespace engine {
namespace {

constexpr std::size_t batchesLookedBack = 16;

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

Batch& Frame::BatchFor(const Asset<Texture>& texture, const Asset<Material>& material, const Rect& bounds) {
    for (std::size_t back = 1; back <= std::min(batchCount, batchesLookedBack); ++back) {
        Batch& batch = batches[batchCount - back];
        if (batch.texture == texture && batch.material == material) {
            batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};
            return batch;
        }
        if (!batch.bounds.Intersection(bounds).IsEmpty()) break;
    }
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.indices.clear();
    batch = {texture, material, std::move(batch.indices), bounds, std::numeric_limits<float>::max()};
    return batch;
}

}  // namespace engine
