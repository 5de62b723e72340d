/*
 * Computes cell positions from the index alone, whatever the children measure.
 */
#include "engine/ui/Grid.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(Grid);

void Grid::Describe(Type<Grid>& type) {
    type.Extends<LayoutGroup>()
        .Field("cell", &Grid::cell)
        .Field("columns", &Grid::columns)
        .Field("rows", &Grid::rows);
}

Vec2 Grid::Arrange(std::vector<Slot>& slots, Vec2 room, bool isFinal) const {
    const bool byColumn = rows > 0;
    // At least 1, since the indices are divided by it.
    const int run = std::max(byColumn ? rows : columns, 1);
    const float width = static_cast<float>(run) * (cell.x + spacing) - spacing;
    // Three cells of 100 with spacing 10 are 320 wide, so in a room of 400 each row starts at 40.
    // The answered extent leaves this margin out.
    const Vec2 margin(isFinal && !byColumn ? (room.x - width) / 2 : 0, 0);

    Vec2 extent(0);
    for (int i = 0; i < std::ssize(slots); ++i) {
        const Vec2 corner = (byColumn ? Vec2(i / run, i % run) : Vec2(i % run, i / run)) * (cell + spacing);
        slots[i].corner = corner + margin;
        slots[i].size = cell;
        extent = glm::max(extent, corner + cell);
    }
    return extent;
}

}  // namespace engine
