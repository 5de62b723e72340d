#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Measurable.h"

namespace engine {

/// Places its object's active children, and may size the object to fit them. A child that is a label or
/// another group gets the size that it measures; any other keeps its own. `LayoutItem` refines that.
class LayoutGroup : public Component, public Measurable {
public:
    enum class Fit { None, Width, Height, Both };

    static void Describe(Type<LayoutGroup>& type);

    const Edges& Padding() const { return padding; }
    float Spacing() const { return spacing; }

    Vec2 Measure(float maxWidth) final;
    /// Marks this group and those around it for the next `UpdateLayout`.
    void Invalidate();
    /// Does nothing unless the group was marked.
    void Apply();

    void OnEnable() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }
    void OnResized() override;

protected:
    struct Slot {
        Object* child;
        Vec2 corner{0};  ///< From the content's top left, y down.
        Vec2 size{0};
    };

    /// Gives each slot its corner and size, and answers the size of them all. While only measuring, `isFinal`
    /// is false, `room` is an upper limit, and nothing need be stretched or aligned.
    virtual Vec2 Arrange(std::vector<Slot>& slots, Vec2 room, bool isFinal) const = 0;
    static bool CanMeasure(const Object& child);
    static Vec2 MeasureChild(Object& child, float maxWidth);

    float spacing = 0;

private:
    bool FitsWidth() const { return fit == Fit::Width || fit == Fit::Both; }
    bool FitsHeight() const { return fit == Fit::Height || fit == Fit::Both; }
    std::vector<Slot> Slots() const;
    void Place(const Slot& slot) const;

    Edges padding;
    Fit fit = Fit::None;
    Vec2 minSize{0};
    float maxWidth = 1e6f;

    struct Measurement {
        float limit;
        Vec2 size;
    };
    std::optional<Measurement> measured;
    bool isStale = false;
    bool isApplying = false;
};

}  // namespace engine
