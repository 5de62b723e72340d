/*
 * Keeps the world's roots and the work queues in one shared `state`, and takes objects and
 * components through set-up, enabling, starting, updating and destruction. Changes of activity go
 * through `Refresh`, which recomputes the flags of whole trees and then lets `Sync` call the hooks
 * that are due. A component that begins to run waits in `toStart` until `RunStarts` starts it and
 * enters it in the phase lists. Destroying runs the last hooks and parks the memory in
 * `destroyed`; `ReleaseDestroyed` frees it later, so pointers held during a callback stay valid
 * until then.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

#include "engine/scene/Guard.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

struct State {
    std::vector<Lifecycle::Root> roots;
    std::vector<Ref<Component>> toStart, updating, animating, lateUpdating;
    std::vector<Ref<Object>> markedObjects;
    std::vector<Ref<Component>> markedComponents;
    std::vector<std::unique_ptr<Entity>> destroyed;
};

/// Never destroyed: the world ends with `World::Quit`, while the devices that it uses are still open.
State& state = *new State;

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
    // `owned` must be in `owners`. It is moved out before the erase, which would otherwise delete
    // it.
    const auto found = std::ranges::find(owners, &owned, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(found);
    return taken;
}

// Returns a separate list, since `OnDestroy` hooks may add or remove components while `Destroy`
// goes through it.
std::vector<Component*> ComponentsIn(const Object& tree) {
    std::vector<Component*> components;
    tree.ForEachComponent([&](Component& component) { components.push_back(&component); });
    return components;
}

}  // namespace

std::vector<Lifecycle::Root>& Lifecycle::Roots() {
    return state.roots;
}

Component& Lifecycle::Attach(Object& object, const TypeInfo& type, bool enabled, int priority) {
    Component& component = *object.components.emplace_back(type.create());
    component.owner = &object;
    // Only the address is kept, so the type's description must outlive the component.
    component.type = &type;
    component.isEnabled = enabled;
    component.priority = priority;
    return component;
}

Component& Lifecycle::AttachLike(Object& object, const Component& original) {
    return Attach(object, *original.type, original.isEnabled, original.priority);
}

// Leaves `isActive` as it was: whoever inserts an object calls `Refresh` afterwards to bring it to
// life.
Object& Lifecycle::Insert(std::unique_ptr<Object> object, Object* parent) {
    Object& inserted = *object;
    inserted.parent = parent;
    if (parent) {
        parent->children.push_back(std::move(object));
    } else {
        state.roots.push_back({std::move(object), Screens::Active().name});
    }
    NotifyParent(inserted);
    return inserted;
}

std::unique_ptr<Object> Lifecycle::Remove(Object& object) {
    std::unique_ptr<Object> removed;
    if (object.parent) {
        removed = TakeOut(object.parent->children, object);
    } else {
        const auto root = std::ranges::find(state.roots, &object, [](Root& r) { return r.object.get(); });
        removed = std::move(root->object);
        state.roots.erase(root);
    }
    // `object.parent` still names the old parent here, so its components are told after the child
    // has left their list.
    NotifyParent(object);
    return removed;
}

void Lifecycle::MoveInOrder(Object& object, int index) {
    auto& siblings = object.parent->children;
    std::unique_ptr<Object> moved = TakeOut(siblings, object);
    // The index counts places after the object was taken out: in A, B, C, moving A to 2 gives B,
    // C, A, and an index of 9 is clamped to 2 as well.
    siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)),
                    std::move(moved));
    NotifyParent(object);
}

void Lifecycle::NotifyParent(const Object& child) {
    // Under an inactive parent nothing is redrawn or told, which keeps building silent. A root has
    // no one to tell but still causes a redraw.
    if (child.parent && !child.parent->isActive) return;
    RequestRedraw();
    if (!child.parent) return;
    for (const auto& component : child.parent->components) component->OnChildrenChanged();
}

void Lifecycle::Refresh(const std::vector<Object*>& trees) {
    std::vector<Component*> changed;
    // The flags of all the trees are settled before the first hook runs, so that hook already sees
    // the new state everywhere.
    for (Object* tree : trees) MarkActive(*tree, !tree->parent || tree->parent->isActive, changed);
    if (changed.empty()) return;
    Scheduler::StopOnInactiveObjects();
    // Higher priorities come first and equal ones keep tree order: 0, 5, 0 becomes 5, then both
    // zeros as they stood. Disabling follows the same order.
    std::ranges::stable_sort(changed, std::greater(), &Component::priority);
    for (Component* component : changed) Sync(*component);
}

void Lifecycle::MarkActive(Object& object, bool parentIsActive, std::vector<Component*>& changed) {
    const bool active = parentIsActive && object.isActiveSelf && object.IsAlive();
    // An object whose activity did not change ends the walk, because that is all its descendants
    // take from above.
    if (std::exchange(object.isActive, active) == active) return;
    for (const auto& component : object.components) changed.push_back(component.get());
    for (const auto& child : object.children) MarkActive(*child, active, changed);
}

void Lifecycle::SetEnabled(Component& component, bool enabled) {
    component.isEnabled = enabled;
    Sync(component);
}

// Brings one component in line with its flags. `SetUp` waits for the object to be active but not
// for the component to be enabled; `OnEnable` and `OnDisable` are called only when `isRunning`
// changes.
void Lifecycle::Sync(Component& component) {
    const auto isInPlay = [&component] { return component.IsAlive() && component.owner->isActive; };
    if (isInPlay() && !std::exchange(component.isSetUp, true)) Guard(component, [&] { component.SetUp(); });

    // Asked again, because `SetUp` may have switched the object off or destroyed it.
    const bool runs = isInPlay() && component.isEnabled;
    // The flag changes before the hook is called, so a hook that leads back here finds the new
    // state and is not repeated.
    if (std::exchange(component.isRunning, runs) == runs) return;
    if (runs && !component.isStarted) state.toStart.emplace_back(&component);
    Guard(component, [&] { runs ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::DestroyLater(Ref<Object> object) {
    state.markedObjects.push_back(std::move(object));
}

void Lifecycle::DestroyLater(Ref<Component> component) {
    state.markedComponents.push_back(std::move(component));
}

void Lifecycle::Destroy(Object& object) {
    if (!object.IsAlive()) return;
    // Switching off first makes `Refresh` disable whatever runs in the tree before any `OnDestroy`
    // is called.
    object.isActiveSelf = false;
    Refresh({&object});
    for (Component* component : ComponentsIn(object)) TearDown(*component);
    // A hook may have destroyed the object in the meantime, and then it is parked already.
    if (!object.IsAlive()) return;
    MarkDead(object);
    state.destroyed.push_back(Remove(object));
}

void Lifecycle::Destroy(Component& component) {
    if (!component.IsAlive()) return;
    // Skipped for a component that was not set up, which `Sync` might otherwise set up just to
    // destroy it.
    if (component.isSetUp) SetEnabled(component, false);
    TearDown(component);
    if (!std::exchange(*component.alive, false)) return;
    state.destroyed.push_back(TakeOut(component.owner->components, component));
}

void Lifecycle::TearDown(Component& component) {
    if (std::exchange(component.isSetUp, false)) Guard(component, [&] { component.OnDestroy(); });
}

void Lifecycle::MarkDead(Object& object) {
    *object.alive = false;
    for (const auto& component : object.components) *component->alive = false;
    for (const auto& child : object.children) MarkDead(*child);
}

void Lifecycle::DestroyMarked() {
    // Hooks may mark more while these are destroyed, so this repeats until both lists are empty.
    // Each list is swapped for an empty one first, since marking appends to it.
    while (!state.markedComponents.empty() || !state.markedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(state.markedComponents, {})) {
            if (component) Destroy(*component);
        }
        for (const Ref<Object>& object : std::exchange(state.markedObjects, {})) {
            if (object) Destroy(*object);
        }
    }
}

void Lifecycle::ReleaseDestroyed() {
    Scheduler::Sweep();
    if (state.destroyed.empty()) return;
    for (auto* list : {&state.updating, &state.animating, &state.lateUpdating})
        std::erase(*list, Ref<Component>());
    state.destroyed.clear();
}

void Lifecycle::RunStarts() {
    while (!state.toStart.empty()) {
        for (const Ref<Component>& component : std::exchange(state.toStart, {})) {
            // A component switched off before its start is skipped and stays unstarted, so `Sync`
            // queues it again when it next runs. One switched off and on again is queued twice,
            // and `isStarted` drops the second entry.
            if (!component || !component->isRunning || std::exchange(component->isStarted, true)) continue;
            if (component->type->updates) state.updating.push_back(component);
            if (component->type->animates) state.animating.push_back(component);
            if (component->type->lateUpdates) state.lateUpdating.push_back(component);
            Guard(*component, [&] { component->Start(); });
        }
    }
}

void Lifecycle::RunPhase(std::vector<Ref<Component>>& components, void (Component::*hook)()) {
    // A component enabled in an earlier phase is started here, in time for this one. Hooks that
    // enable others add to `toStart`, not to the list being walked.
    RunStarts();
    for (const Ref<Component>& listed : components) {
        Component* component = listed.get();
        if (component && component->isRunning) Guard(*component, [&] { (component->*hook)(); });
    }
}

void Lifecycle::RunUpdates() {
    RunPhase(state.updating, &Component::Update);
}

void Lifecycle::RunAnimation() {
    RunPhase(state.animating, &Component::Animate);
}

void Lifecycle::RunLateUpdates() {
    RunPhase(state.lateUpdating, &Component::LateUpdate);
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& tell) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        // Tested right before its turn, since an earlier call may have stopped or destroyed the
        // component.
        if (component && component->isRunning) Guard(*component, [&] { tell(*component); });
    }
}

}  // namespace engine
