#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Screens.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

class Visual;

/// A behaviour of an object. A kind of component says what authored files may set and call in
/// `static void Describe(Type<T>&)`, and is made known by `ENGINE_COMPONENT(T);` in its source file.
class Component : public Entity {
public:
    Object& Owner() const { return *owner; }
    const TypeInfo& GetType() const { return *type; }
    template <class T>
    Ref<T> GetComponent() const {
        return owner->GetComponent<T>();
    }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsRunning() const { return isRunning; }
    /// Removes the component from its object, at the end of the frame or at once.
    void Destroy();
    void DestroyNow();

    /// Runs the first step at once. A routine ends when its object is deactivated or it is destroyed, and
    /// none starts on an inactive object.
    void StartRoutine(Routine routine);
    void StartRoutine(std::string name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    /// Calls a described operation after that much game time. `StopAllRoutines` does not cancel it.
    void Invoke(std::string_view operation, double seconds);
    void CancelInvoke(std::string_view operation);

    /// The component has its owner, but not yet its fields.
    virtual void OnAttached() {}
    /// Once, the first time that the object is active, when all fields of the screen or clone are filled.
    virtual void SetUp() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void Update() {}
    /// After the routines of the frame.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only after a set-up.
    virtual void OnDestroy() {}

    /// These reach the running components.
    virtual void OnScreenLoaded(const ScreenInfo& /*screen*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// A child was added, removed, moved in the order, or switched on or off.
    virtual void OnChildrenChanged() {}
    /// The object was given another size.
    virtual void OnResized() {}

    /// Lets drawing find its components without a cast.
    virtual Visual* AsVisual() { return nullptr; }

private:
    friend class Lifecycle;

    Object* owner = nullptr;
    const TypeInfo* type = nullptr;
    int priority = 0;
    bool isEnabled = true;
    bool isSetUp = false;
    bool isRunning = false;
    bool isStarted = false;
};

}  // namespace engine

#include "engine/scene/Type.h"
