/*
 * Defines what the player sees and can touch, by one walk down from the root canvases that carries
 * transform, clip, opacity and pointer flags along. `HitTest` uses that walk to find an object,
 * and `FindControl` climbs from there to a control that will answer.
 */
#include "engine/ui/InterfaceWalk.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mask.h"

namespace engine {
namespace {

// Parents come before their children, which gives drawing order. `placed` is a copy, so what one
// child's subtree narrows does not reach its siblings.
void Walk(Object& object, Placed placed, const std::function<void(const Placed&)>& visit) {
    if (!object.IsActive()) return;
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>(); canvas && !canvas->IsEnabled()) return;
    placed.object = &object;
    placed.toWorld = placed.toWorld * object.ToParent();
    if (const Ref<Mask> mask = object.GetComponent<Mask>(); mask && mask->IsEnabled()) {
        // `VisibleRect` reads `object` and `toWorld`, so both must be set by now.
        placed.clip = placed.VisibleRect();
    }
    if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
        placed.opacity *= group->Alpha();
        placed.isInteractable &= group->IsInteractable();
        placed.takesPointer &= group->BlocksRaycasts();
    }
    // Skips the whole subtree. A zero determinant has no inverse, which `Contains` needs.
    if (placed.opacity <= 0 || placed.toWorld.Determinant() == 0) return;
    visit(placed);
    for (const auto& child : object.OwnedChildren()) Walk(*child, placed, visit);
}

bool StopsPointer(const Object& object) {
    const Ref<Control> control = object.GetComponent<Control>();
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    return (control && control->IsEnabled()) ||
           (graphic && graphic->IsEnabled() && graphic->IsRaycastTarget());
}

}  // namespace

// Climbs from the object instead of walking down. Masks are left out: an object that is clipped
// away still counts as shown.
bool IsShown(const Object& object) {
    if (!object.IsActive() || object.ToWorld().Determinant() == 0) return false;
    for (const Object* around = &object; around; around = around->Parent().get()) {
        const Ref<Canvas> canvas = around->GetComponent<Canvas>();
        const Ref<CanvasGroup> group = around->GetComponent<CanvasGroup>();
        if ((canvas && !canvas->IsEnabled()) || (group && group->IsEnabled() && group->Alpha() <= 0))
            return false;
    }
    return true;
}

bool Placed::Contains(Vec2 point) const {
    // Tests in local space, so a turned object is hit only within its true outline and not its
    // bounding box.
    return clip.Contains(point) && object->LocalRect().Contains(toWorld.Inverse() * point);
}

void WalkInterface(const std::function<void(const Placed&)>& visit) {
    std::vector<Ref<Canvas>> canvases;
    for (const Ref<Object>& root : World::Roots()) {
        if (Ref<Canvas> canvas = root->GetComponent<Canvas>()) canvases.push_back(std::move(canvas));
    }
    // Stable, so canvases of equal order stay in the order of their roots.
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->Order(); });
    for (const Ref<Canvas>& canvas : canvases) Walk(canvas->Owner(), {}, visit);
}

Ref<Object> HitTest(Vec2 point) {
    Ref<Object> hit;
    WalkInterface([&](const Placed& placed) {
        if (!placed.takesPointer || !placed.Contains(point) || !StopsPointer(*placed.object)) return;
        // Later visits lie on top, so the last match wins. One that is not interactable clears the
        // hit, and so shields what is below it.
        hit = placed.isInteractable ? placed.object : nullptr;
    });
    return hit;
}

// A control that is unusable or declines does not end the search; its ancestors are asked next.
// `accepts` runs last, only on usable controls, which matters because `EventSystem::Wheel` acts
// inside it.
Ref<Control> FindControl(Ref<Object> hit, const std::function<bool(Control&)>& accepts) {
    for (; hit; hit = hit->Parent()) {
        const Ref<Control> control = hit->GetComponent<Control>();
        if (control && control->IsRunning() && control->IsInteractable() && accepts(*control)) return control;
    }
    return {};
}

}  // namespace engine
