#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Lays its children out in a column from the top, or in a row from the left.
class Stack final : public LayoutGroup {
public:
    enum class Direction { Vertical, Horizontal };
    enum class Alignment { Start, Center, End, Stretch };

    static void Describe(Type<Stack>& type);

private:
    Vec2 Arrange(std::vector<Slot>& slots, Vec2 room, bool isFinal) const override;
    /// The index of the axis along the stack, and of the one across it.
    int Along() const { return direction == Direction::Horizontal ? 0 : 1; }
    int Across() const { return 1 - Along(); }
    Vec2 Extent(const std::vector<Slot>& slots) const;
    void SqueezeRow(std::vector<Slot>& slots, float width) const;
    void Grow(std::vector<Slot>& slots, float spare) const;
    void Position(std::vector<Slot>& slots, Vec2 room) const;

    Direction direction = Direction::Vertical;
    Alignment align = Alignment::Center;
    Alignment justify = Alignment::Start;
};

}  // namespace engine
