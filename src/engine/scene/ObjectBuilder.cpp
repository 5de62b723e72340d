/*
 * Builds objects from XML in two passes. `MakeTree` creates the objects and attaches their
 * components, noting each component with its element in `unfilled`; `FillFields` then reads the
 * fields against a `ReferenceScope`, once everything in the tree exists. The elements must live
 * until the second pass, since only their addresses are kept. Nothing here calls `Refresh`, so the
 * new objects stay inactive until the caller activates them.
 */
#include "engine/scene/ObjectBuilder.h"

#include <fmt/format.h>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/PlacementReader.h"
#include "engine/scene/ReferenceScope.h"

namespace engine {
namespace {

/// Makes all objects and components first, so that fields can then refer to any of them.
class Builder {
public:
    std::unique_ptr<Object> MakeTree(const XmlElement& element) {
        if (element.name != "object")
            element.place.Fail(fmt::format("<{}> is not an <object>", element.name));
        element.AllowAttributes(
            {"name", "tag", "active", "anchor", "pivot", "at", "size", "inset", "scale", "rotation"});
        auto object = std::make_unique<Object>(element.Attribute("name"));
        // `Object::Find` splits paths at slashes, so a name that contains one could not be found
        // by it.
        if (object->Name().find('/') != std::string::npos)
            element.place.Fail("only an override is named by a path");
        object->SetTag(element.AttributeOr("tag", ""));
        object->SetPlacement(ReadPlacement(element));
        Lifecycle::SetActiveSelf(*object, element.BoolAttributeOr("active", true));
        for (const XmlElement& child : element.children) {
            if (child.name == "object") {
                // The new parent is still inactive, so inserting calls no hook.
                Lifecycle::Insert(MakeTree(child), object.get());
            } else {
                MakeComponent(*object, child);
            }
        }
        return object;
    }

    void FillFields(const ReferenceScope& scope) const {
        // Each component gets `OnAttached` before the first field is read, so reading never meets
        // one that is not attached yet.
        for (const auto& entry : unfilled) entry.first->OnAttached();
        for (const auto& [component, element] : unfilled) {
            Authored(*element, &component->Owner(), &scope).ReadFields(component->GetType(), component);
        }
    }

private:
    void MakeComponent(Object& object, const XmlElement& element) {
        const TypeInfo* type = FindType(element.name);
        // A type that is known but cannot be created is refused in the same way.
        if (!type || !type->create) element.place.Fail(fmt::format("unknown component <{}>", element.name));
        const int priority = element.FindAttribute("priority") ? element.IntAttribute("priority") : 0;
        const bool enabled = element.BoolAttributeOr("enabled", true);
        unfilled.emplace_back(&Lifecycle::Attach(object, *type, enabled, priority), &element);
    }

    std::vector<std::pair<Component*, const XmlElement*>> unfilled;
};

}  // namespace

// The roots belong to the caller and are not entered in `Lifecycle::Roots`. If any element fails,
// the trees made so far are freed as the fault passes through.
std::vector<std::unique_ptr<Object>> BuildScreen(const XmlElement& screen,
                                                 std::vector<Object*> surroundings) {
    if (screen.name != "screen") screen.place.Fail(fmt::format("<{}> is not a <screen>", screen.name));
    Builder builder;
    std::vector<std::unique_ptr<Object>> roots;
    std::vector<Object*> reachable;
    for (const XmlElement& element : screen.children) {
        reachable.push_back(roots.emplace_back(builder.MakeTree(element)).get());
    }
    reachable.insert(reachable.end(), surroundings.begin(), surroundings.end());
    builder.FillFields(ReferenceScope(std::move(reachable)));
    return roots;
}

Object& BuildObject(const XmlElement& object, Object* parent) {
    Builder builder;
    // Inserted before its fields are read, so that the scope made from all the roots takes in the
    // new tree too.
    Object& built = Lifecycle::Insert(builder.MakeTree(object), parent);
    std::vector<Object*> roots;
    for (const Lifecycle::Root& root : Lifecycle::Roots()) roots.push_back(root.object.get());
    try {
        builder.FillFields(ReferenceScope(std::move(roots)));
    } catch (...) {
        // The returned tree is dropped at once, which frees it before the fault goes on to the
        // caller.
        Lifecycle::Remove(built);
        throw;
    }
    return built;
}

std::unique_ptr<Object> BuildAlone(const XmlElement& object) {
    Builder builder;
    std::unique_ptr<Object> built = builder.MakeTree(object);
    // The scope holds just this tree, which does not enter `Lifecycle::Roots` at any point.
    builder.FillFields(ReferenceScope({built.get()}, true));
    return built;
}

}  // namespace engine
