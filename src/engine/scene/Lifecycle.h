#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Owns the tree of objects, and takes objects and components through their lives. Only the scene's own code
/// uses it.
class Lifecycle {
public:
    struct Root {
        std::unique_ptr<Object> object;
        std::string screen;  ///< Empty for an object that outlives screens.
    };
    static std::vector<Root>& Roots();

    /// Building: nothing is called on what these make until it is activated.
    static Component& Attach(Object& object, const TypeInfo& type, bool enabled = true, int priority = 0);
    static Component& AttachLike(Object& object, const Component& original);
    /// Without a parent, as a root of the active screen.
    static Object& Insert(std::unique_ptr<Object> object, Object* parent);
    static std::unique_ptr<Object> Remove(Object& object);
    static void MoveInOrder(Object& object, int index);

    static void SetActiveSelf(Object& object, bool active) { object.isActiveSelf = active; }
    /// Makes the activity of these trees follow their switches, and sets up, enables and disables to match.
    static void Refresh(const std::vector<Object*>& trees);
    static void SetEnabled(Component& component, bool enabled);
    static void NotifyParent(const Object& child);

    static void DestroyLater(Ref<Object> object);
    static void DestroyLater(Ref<Component> component);
    static void Destroy(Object& object);
    static void Destroy(Component& component);
    static void DestroyMarked();
    /// Frees what was destroyed. Never called from inside a callback.
    static void ReleaseDestroyed();

    static void RunStarts();
    static void RunUpdates();
    static void RunAnimation();
    static void RunLateUpdates();
    static void Broadcast(const std::function<void(Component&)>& tell);

private:
    static void MarkActive(Object& object, bool parentIsActive, std::vector<Component*>& changed);
    static void Sync(Component& component);
    static void TearDown(Component& component);
    static void MarkDead(Object& object);
    static void RunPhase(std::vector<Ref<Component>>& components, void (Component::*hook)());
};

}  // namespace engine
