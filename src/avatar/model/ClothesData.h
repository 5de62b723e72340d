#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace quenby {

/// An outfit. Its slots are dress, jacket, top, bottom and scarf, in that order.
struct ClothesData {
    static constexpr int slotCount = 5;

    /// Takes the source's option, and appends its slots to these.
    void Copy(ClothesData cd) {
        outfitOption = cd.outfitOption;
        for (std::size_t slot = 0; slot < cd.indexes.size(); ++slot) {
            colors.push_back(cd.colors.at(slot));
            indexes.push_back(cd.indexes[slot]);
        }
    }
    bool operator==(const ClothesData&) const = default;

    /// 0 for the predefined outfit of the saved look, 1 for the pieces in the slots.
    int outfitOption = 0;
    std::vector<int> indexes;
    std::vector<engine::Color> colors;
};

}  // namespace quenby
