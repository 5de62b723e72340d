/*
 * Gives objects their operations on the tree: creating, moving, switching, searching and
 * messaging. Ownership and activity are left to `Lifecycle`; creating or reparenting inserts the
 * object and then calls `Refresh`, because inserting alone does not activate anything. `Destroy`
 * only queues the object, while `DestroyNow` runs the hooks at once and leaves just the memory for
 * `ReleaseDestroyed`.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    Object& object = Lifecycle::Insert(std::make_unique<Object>(std::move(name)), parent.get());
    Lifecycle::Refresh({&object});
    return &object;
}

void Object::Destroy() {
    Lifecycle::DestroyLater(Ref<Object>(this));
}

void Object::DestroyNow() {
    Lifecycle::Destroy(*this);
}

void Object::DestroyChildren() {
    // This only marks the children, so the list does not change under the loop.
    for (const auto& child : children) child->Destroy();
}

void Object::KeepAcrossScreens() {
    // Becoming a root files the object under the active screen; the loop below then clears that
    // name.
    if (parent) SetParent({});
    for (Lifecycle::Root& root : Lifecycle::Roots()) {
        if (root.object.get() == this) root.screen.clear();
    }
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Object::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) == active) return;
    // The parent's components are told before `Refresh`, so they see the new `isActiveSelf` but
    // still the old `isActive`.
    Lifecycle::NotifyParent(*this);
    Lifecycle::Refresh({this});
}

void Object::SetParent(Ref<Object> newParent) {
    if (!IsAlive()) return;
    // Tested before anything moves, as a cycle would cut the branch off from the roots. An object
    // counts as inside itself.
    if (newParent && newParent->IsInside(*this)) throw Fault(Path() + " cannot be put inside itself");
    Lifecycle::Insert(Lifecycle::Remove(*this), newParent.get());
    // A move between two active parents leaves `isActive` as it was, so no component is enabled or
    // disabled.
    Lifecycle::Refresh({this});
}

void Object::SetParentInPlace(Ref<Object> newParent) {
    const Vec2 position = WorldPosition();
    SetParent(std::move(newParent));
    SetWorldPosition(position);
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Ref<Object> Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Fault(fmt::format("{} has no child {}", Path(), index));
    return children[index].get();
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(child.get());
    return snapshot;
}

int Object::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    // A root has no order among siblings and is left alone.
    if (IsAlive() && parent && index != SiblingIndex()) Lifecycle::MoveInOrder(*this, index);
}

void Object::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}

// Takes the path one step at a time: "Holder/Text" looks for "Text" in each child named "Holder".
// The first active match wins, otherwise the first match of any kind. A ".." on a root finds
// nothing.
Ref<Object> Object::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Object*>(this);
    const std::string_view first = path.substr(0, path.find('/'));
    // The start is capped for a last step without a slash: "Text" gives min(5, 4) = 4, so the rest
    // is empty and the matching child returns itself.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    if (first == ".") return Find(rest);
    if (first == "..") return parent ? parent->Find(rest) : nullptr;

    Ref<Object> best;
    for (const auto& child : children) {
        const Ref<Object> found = child->name == first ? child->Find(rest) : nullptr;
        if (found && found->isActive) return found;
        if (!best) best = found;
    }
    return best;
}

// Goes depth first: with children A and X, where A holds another X, the one inside A is found.
Ref<Object> Object::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        if (Ref<Object> found = child->FindDescendant(descendantName)) return found;
    }
    return {};
}

Ref<Component> Object::AddComponent(const TypeInfo& type) {
    Component& component = Lifecycle::Attach(*this, type);
    // Comes before `SetUp`, which the next line runs if the object is active; otherwise that waits
    // for a `Refresh`.
    component.OnAttached();
    Lifecycle::SetEnabled(component, true);
    return &component;
}

bool Object::SendMessage(std::string_view operation, const Argument& argument) {
    // Receivers are gathered first, because an operation may add or destroy components. The answer
    // counts those gathered, even if one is gone before its turn or throws.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : components) {
        if (component->GetType().FindOperation(operation)) receivers.emplace_back(component.get());
    }
    for (const Ref<Component>& receiver : receivers) {
        if (!receiver) continue;
        Guard(*receiver, [&] { receiver->GetType().FindOperation(operation)->call(*receiver, argument); });
    }
    return !receivers.empty();
}

void Object::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components) visit(*component);
    for (const auto& child : children) child->ForEachComponent(visit);
}

}  // namespace engine
