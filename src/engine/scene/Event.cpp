/*
 * Builds events from authored calls, runs them and copies them for clones. ReadValue resolves the
 * target, component, operation and value when the call is read, so Invoke only has to follow
 * stored references. Listeners come from code alone and run after the calls.
 */
#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"

namespace engine {
namespace {

// Offered on every component without being described by its type. ReadValue tries this name before
// the type's own operations.
const OperationInfo setEnabled{"SetEnabled",
                               [](Component& self, const Argument& value) { self.SetEnabled(AsBool(value)); },
                               &Parameter<bool>::Read};

Ref<Component> FindReceiver(const Object& object, std::string_view typeName) {
    // With several components of the same type, the first one owned receives the call.
    for (const auto& component : object.OwnedComponents()) {
        if (component->GetType().name == typeName) return component.get();
    }
    return {};
}

}  // namespace

void Event::Call::Run(const Argument& fallback) const {
    const Argument& passed = std::holds_alternative<std::monostate>(argument) ? fallback : argument;
    // No operation means Object.SetActive. An empty reference skips the call silently, but
    // SetActive with neither an authored nor an invoked value is a Fault, because AsBool refuses
    // an empty argument.
    if (!operation && object) object->SetActive(AsBool(passed));
    if (operation && component) Guard(*component, [&] { operation->call(*component, passed); });
}

void Event::Invoke(const Argument& argument) const {
    // A call or listener may change this very event, which would invalidate the loops below.
    // Because they walk a copy, a listener added meanwhile first runs at the next Invoke, and one
    // removed meanwhile still runs in this one.
    const Event snapshot = *this;
    for (const Call& call : snapshot.calls) {
        if (call.isEnabled) call.Run(argument);
    }
    for (const Listener& listener : snapshot.listeners) {
        if (listener.owner) Guard(*listener.owner, [&] { listener.run(argument); });
    }
}

void Event::AddListener(Ref<Component> owner, std::function<void(const Argument&)> listener) {
    // Entries whose owner is gone are cleared out here, while Invoke merely skips them.
    std::erase_if(listeners, [](const Listener& old) { return !old.owner; });
    listeners.push_back({std::move(owner), std::move(listener)});
}

void Event::AddListener(Ref<Component> owner, std::function<void()> listener) {
    AddListener(std::move(owner), [listener = std::move(listener)](const Argument&) { listener(); });
}

void ReadValue(Event& event, const Authored& authored) {
    if (!authored.Element()) authored.Fail("a call is written as an element, not as an attribute");
    const XmlElement& element = *authored.Element();
    element.AllowAttributes({"target", "call", "value"});
    const std::vector<std::string> name = Split(element.Attribute("call"), '.');
    if (name.size() != 2) authored.Fail("a call is written as Type.Operation");

    Event::Call call;
    call.object = authored.Part({"target", element.AttributeOr("target", "."), element.place}).FindObject();
    // FindObject has already failed for a plainly wrong path, so an empty result is an empty
    // target or one that may lie outside the scope. No call is added then, and CallCount does not
    // grow.
    if (!call.object) return;
    if (name[0] != "Object" || name[1] != "SetActive") {
        call.component = FindReceiver(*call.object, name[0]);
        if (!call.component) authored.Fail(fmt::format("{} has no {}", call.object->Path(), name[0]));
        call.operation =
            name[1] == setEnabled.name ? &setEnabled : call.component->GetType().FindOperation(name[1]);
        if (!call.operation) authored.Fail(fmt::format("{} has no operation \"{}\"", name[0], name[1]));
    }
    if (const XmlAttribute* value = element.FindAttribute("value")) {
        // The operation decides how its value is parsed, and a null reader means that it takes
        // none. Object.SetActive has no operation here, so it reads a flag.
        const auto read = call.operation ? call.operation->readArgument : &Parameter<bool>::Read;
        if (!read) authored.Fail(fmt::format("{} takes no value", name[1]));
        call.argument = read(authored.Part(*value));
    }
    event.calls.push_back(std::move(call));
}

void CopyValue(Event& copy, const Event& original, const CloneMap& clones) {
    // Listeners are not copied. References to objects that were cloned along are turned to their
    // copies, including one held as the argument; those to objects outside the clone stay as they
    // are.
    copy.calls = original.calls;
    for (Event::Call& call : copy.calls) {
        call.object = clones(call.object);
        call.component = clones(call.component);
        if (auto* object = std::get_if<Ref<Object>>(&call.argument)) *object = clones(*object);
    }
}

}  // namespace engine
