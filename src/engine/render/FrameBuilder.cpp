/*
 * Walks the object tree, gathers its graphics with the state they are drawn in, sorts them, and
 * only then lets each draw into the frame. `Visit` passes transform, clip and opacity down from
 * parent to child, while `SortGroup` orders a subtree once it is complete. The items are kept
 * after drawing, so one builder serves one picture. `AddEverythingIn` goes round all this and
 * draws as it walks.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Below half a step of an 8-bit channel, alpha rounds to 0.
constexpr float leastOpacity = 0.5f / 255;

/// Most rows of a long list are hidden like this, so it is asked first, and without a cast.
bool HasCanvasOff(const Object& object) {
    static const TypeInfo& canvas = TypeOf<Canvas>();
    return std::ranges::any_of(object.OwnedComponents(), [](const auto& component) {
        return &component->GetType() == &canvas && !component->IsEnabled();
    });
}

}  // namespace

FrameBuilder::FrameBuilder(Frame& frame) : frame(frame) {
    items.reserve(256);
    for (const Camera* camera : Camera::All()) {
        if (!camera->IsAlive()) continue;
        for (const Ref<Object>& object : camera->Subjects()) subjects.push_back({object.get(), camera});
    }
}

void FrameBuilder::AddScreen() {
    AddInOrder(World::Roots());
}

void FrameBuilder::AddSubjects(const Camera& camera) {
    viewer = &camera;
    AddInOrder(camera.Subjects());
}

// Takes no account of order, groups, cameras or the graphics' own colours. The object itself may
// be inactive, but children that are switched off are left out.
void FrameBuilder::AddEverythingIn(Object& object) {
    for (const auto& component : object.OwnedComponents()) {
        Graphic* graphic = component->AsVisual() ? component->AsVisual()->AsGraphic() : nullptr;
        if (!graphic) continue;
        Affine toView = object.ToWorld();
        if (toView.Determinant() == 0) toView = Affine::From({0, 0}, 0, Vec2(1 / pixelsPerUnit));
        Draw(*graphic, {toView, frame.View()}, {});
    }
    for (const auto& child : object.OwnedChildren()) {
        if (child->IsActiveSelf()) AddEverythingIn(*child);
    }
}

void FrameBuilder::AddInOrder(const std::vector<Ref<Object>>& objects) {
    // Each root's order is looked up once, not at every comparison.
    std::vector<std::pair<int, Object*>> roots;
    roots.reserve(objects.size());
    for (const Ref<Object>& object : objects) {
        if (object && object->IsActive()) roots.emplace_back(Renderer::RootOrder(*object), object.get());
    }
    // Stable, so that roots of equal order keep the order of the list.
    std::ranges::stable_sort(roots, {}, &std::pair<int, Object*>::first);
    for (const auto& [order, root] : roots) Visit(*root, {{}, frame.View()});
    for (const Item& item : items) Draw(*item.graphic, item.state, item.graphic->GetColor());
}

// The state is a copy, so what an object changes reaches its children but not its siblings.
void FrameBuilder::Visit(const Object& object, DrawState state) {
    if (HasCanvasOff(object)) return;
    state.toView = state.toView * object.ToParent();
    // The camera may replace the transform, so the test for a flattened one comes after it.
    if (!LookThroughCamera(object, state) || state.toView.Determinant() == 0) return;

    std::optional<SortKey> group;
    const std::size_t first = items.size();
    for (const auto& component : object.OwnedComponents()) {
        Visual* visual = component->AsVisual();
        if (!visual) continue;
        if (Graphic* graphic = visual->AsGraphic()) {
            if (!graphic->IsRunning() || graphic->GetColor().a < leastOpacity) continue;
            // The state is left empty here, because a component further on may still change it; it
            // is filled in after the loop.
            items.push_back({graphic, {}, {graphic->SortingLayer(), graphic->Order()}});
        } else {
            visual->Affect(state);
            if (!group) group = visual->GroupKey();
        }
    }
    // Dropping the object's own items and returning also skips everything below it.
    if (state.opacity < leastOpacity || state.clip.IsEmpty()) return items.resize(first);
    for (std::size_t i = first; i < items.size(); ++i) items[i].state = state;

    for (const auto& child : object.OwnedChildren()) {
        if (child->IsActive()) Visit(*child, state);
    }
    if (group) SortGroup(first, *group);
}

/// Answers whether the object belongs in this picture.
bool FrameBuilder::LookThroughCamera(const Object& object, DrawState& state) const {
    bool isListed = false;
    for (const auto& [listed, camera] : subjects) {
        if (listed != &object) continue;
        isListed = true;
        // For a camera's picture only that camera counts; for the screen, any that is running and
        // has no target.
        if (viewer ? camera != viewer : !camera->IsRunning() || camera->Target()) continue;
        const bool isFixed = !object.Parent() && object.GetComponent<Canvas>();
        // Replaces what the parents passed down, since the object's place in the world already
        // includes them. A canvas at the root ignores the camera's own view.
        state.toView = isFixed ? object.ToWorld() : camera->View() * object.ToWorld();
        return true;
    }
    // An object that no camera lists is drawn as its parents are; one listed only for other
    // pictures is left out.
    return !isListed;
}

void FrameBuilder::SortGroup(std::size_t first, SortKey key) {
    const std::span<Item> group = std::span(items).subspan(first);
    // Items from `first` to the end are the object's own and those of all below it. Equal keys
    // keep the order of the walk, parents before children.
    if (!std::ranges::is_sorted(group, {}, &Item::key)) std::ranges::stable_sort(group, {}, &Item::key);
    // With one key they stay together when an enclosing group is sorted.
    for (Item& item : group) item.key = key;
}

void FrameBuilder::Draw(Graphic& graphic, const DrawState& state, Color tint) {
    frame.BeginPiece(&graphic);
    // A graphic that throws is reported and the rest are still drawn. What it had added stays, and
    // its piece is closed as usual.
    try {
        DrawList list(frame, state, tint, graphic.GetMaterial());
        graphic.Draw(list);
    } catch (const std::exception& fault) {
        Faults::Report(graphic.Owner().Path(), fault.what());
    }
    frame.EndPiece();
}

}  // namespace engine
