#pragma once

#include "engine/render/Visual.h"

namespace engine {

/// Sorts the graphics inside it by their order, and stands as one among its own neighbours: the other roots,
/// or the rest of an enclosing group.
class SortingGroup : public Visual {
public:
    static void Describe(Type<SortingGroup>& type);

    int Order() const { return order; }
    void SetOrder(int value) { Change(order, value); }

    std::optional<SortKey> GroupKey() const override;

private:
    int layer = 0, order = 0;
};

}  // namespace engine
