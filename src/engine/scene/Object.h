#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Argument.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
struct TypeInfo;
template <class T>
const TypeInfo& TypeOf();

/// Where an object stands in its parent: a rectangle hung between two anchors, which are fractions of the
/// parent's rectangle. An object with no size is simply a point.
struct Placement {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// From the anchors to the pivot.
    Vec2 position{0};
    /// Added to the distance between the anchors.
    Vec2 size{0};
    Vec2 scale{1};
    /// Degrees, counter-clockwise.
    float rotation = 0;

    bool operator==(const Placement&) const = default;
};

/// A named node of a screen. It owns its components and its children, which are drawn over it in order.
class Object final : public Entity {
public:
    explicit Object(std::string name);
    ~Object() override;

    /// A new, active, empty object; without a parent, a root of the active screen.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    /// A deep copy named NAME + "(Clone)", set up at once, with the same placement in its new parent.
    /// References that pointed inside this object point inside the copy.
    Ref<Object> Clone(Ref<Object> parent = {}) const;
    /// Takes effect at the end of the frame.
    void Destroy();
    void DestroyNow();
    void DestroyChildren();
    /// Makes the object a root that outlives its screen.
    void KeepAcrossScreens();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// The names from the root down, as "Canvas/Panel/Talk".
    std::string Path() const;

    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return isActive; }
    bool IsActiveSelf() const { return isActiveSelf; }
    void SetActive(bool active);

    Ref<Object> Parent() const { return parent; }
    /// Makes it the last child (or a root), keeping its placement.
    void SetParent(Ref<Object> newParent);
    /// The same, keeping its position in the world.
    void SetParentInPlace(Ref<Object> newParent);
    bool IsInside(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Object> Child(int index) const;
    /// A snapshot, so the tree may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The descendant at a path such as "Holder/Text"; ".." is the parent. Inactive objects are found too,
    /// but an active one is preferred.
    Ref<Object> Find(std::string_view path) const;
    /// The first descendant of that name, at any depth.
    Ref<Object> FindDescendant(std::string_view descendantName) const;

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    /// These three look at the object itself first, and at inactive objects too.
    template <class T>
    Ref<T> GetComponentInParent() const {
        if (Ref<T> found = GetComponent<T>()) return found;
        return parent ? parent->GetComponentInParent<T>() : Ref<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren() const {
        const std::vector<Ref<T>> found = GetComponentsInChildren<T>();
        return found.empty() ? Ref<T>() : found.front();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> found;
        ForEachComponent([&found](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
        });
        return found;
    }
    /// Sets the new component up at once when the object is active.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(AddComponent(TypeOf<T>()).get());
    }
    Ref<Component> AddComponent(const TypeInfo& type);
    /// Calls the described operation on every component here that has it, and answers whether any had.
    bool SendMessage(std::string_view operation, const Argument& argument = {});

    const Placement& GetPlacement() const { return placement; }
    void SetPlacement(const Placement& value);
    Vec2 AnchoredPosition() const { return placement.position; }
    void SetAnchoredPosition(Vec2 value);
    /// From the parent's pivot to this one's.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 value);
    Vec2 Size() const;
    /// Keeps the anchors and the pivot.
    void SetSize(Vec2 value);
    Vec2 Scale() const { return placement.scale; }
    void SetScale(Vec2 value);
    void SetScale(float value) { SetScale(Vec2(value)); }
    float Rotation() const { return placement.rotation; }
    void SetRotation(float degrees);
    /// The rectangle around the pivot, in the object's own space.
    Rect LocalRect() const;
    Affine ToParent() const;
    Affine ToWorld() const;
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 value);
    float WorldRotation() const;
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    /// For the engine's own walks, which leave the tree as it is.
    const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return children; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }
    /// Visits the components of the object and its descendants in document order.
    void ForEachComponent(const std::function<void(Component&)>& visit) const;

private:
    friend class Lifecycle;

    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;

    bool isActiveSelf = true;
    bool isActive = false;
    Object* parent = nullptr;
    Placement placement;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<Object>> children;
    std::string name, tag;
};

}  // namespace engine
