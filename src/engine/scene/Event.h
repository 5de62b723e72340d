#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Argument.h"

namespace engine {

class Authored;
class CloneMap;
class Component;
struct OperationInfo;

/// What a control does: the authored calls in order, then the listeners that code added.
class Event {
public:
    /// The argument goes to the listeners, and to the calls that were authored without a value.
    void Invoke(const Argument& argument = {}) const;

    /// The listener lasts as long as `owner`.
    void AddListener(Ref<Component> owner, std::function<void(const Argument&)> listener);
    void AddListener(Ref<Component> owner, std::function<void()> listener);
    /// Leaves the authored calls.
    void RemoveAllListeners() { listeners.clear(); }

    int CallCount() const { return static_cast<int>(calls.size()); }
    void SetCallEnabled(int index, bool enabled) { calls.at(index).isEnabled = enabled; }

    /// Adds the call `<NAME target="path" call="Type.Operation" value="argument"/>`.
    friend void ReadValue(Event& event, const Authored& authored);
    friend void CopyValue(Event& copy, const Event& original, const CloneMap& clones);

private:
    struct Call {
        Ref<Object> object;
        Ref<Component> component;
        const OperationInfo* operation = nullptr;  ///< Null for "Object.SetActive".
        Argument argument;
        bool isEnabled = true;

        void Run(const Argument& fallback) const;
    };
    struct Listener {
        Ref<Component> owner;
        std::function<void(const Argument&)> run;
    };

    std::vector<Call> calls;
    std::vector<Listener> listeners;
};

}  // namespace engine
