#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Lays its children out in equal cells, row by row, with the columns centred. Given a number of `rows`
/// instead, it fills column by column.
class Grid final : public LayoutGroup {
public:
    static void Describe(Type<Grid>& type);

private:
    Vec2 Arrange(std::vector<Slot>& slots, Vec2 room, bool isFinal) const override;

    Vec2 cell{100};
    int columns = 1, rows = 0;
};

}  // namespace engine
