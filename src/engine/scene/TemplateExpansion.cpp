/*
 * Reads an authored file and replaces each object that has a "from" attribute by a copy of the
 * named template, with the object's own attributes and children laid over it. Expand and
 * TemplateNamed call each other, so templates may be built from further templates. Each Expander
 * keeps the templates it has expanded, so one that is used repeatedly within a load is read once.
 */
#include "engine/scene/TemplateExpansion.h"

#include <algorithm>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

bool IsObject(const XmlElement& element) {
    return element.name == "object";
}

void OverrideAttributes(XmlElement& base, std::vector<XmlAttribute> overrides) {
    for (XmlAttribute& attribute : overrides) {
        // Removing before adding leaves one attribute per name. The new one comes with its own
        // place, so an error in its value points to where the override was written.
        std::erase_if(base.attributes, [&](const XmlAttribute& old) { return old.name == attribute.name; });
        base.attributes.push_back(std::move(attribute));
    }
}

XmlElement* FindChildObject(XmlElement& parent, std::string_view name) {
    const auto found = std::ranges::find_if(parent.children, [name](const XmlElement& child) {
        return IsObject(child) && child.Attribute("name") == name;
    });
    return found == parent.children.end() ? nullptr : &*found;
}

class Expander {
public:
    XmlElement Expand(XmlElement element) {
        const XmlAttribute* from = element.FindAttribute("from");
        if (!from) {
            for (XmlElement& child : element.children) {
                if (IsObject(child)) child = Expand(std::move(child));
            }
            return element;
        }
        // A copy, because the overrides below must not reach the kept template that other objects
        // are made from.
        XmlElement object = TemplateNamed(*from);
        // Otherwise Override would carry "from" into the finished object.
        std::erase_if(element.attributes,
                      [](const XmlAttribute& attribute) { return attribute.name == "from"; });
        // The object itself is reported at the spot that uses the template, while attributes it
        // inherits keep their places in the template's file.
        object.place = element.place;
        Override(object, std::move(element));
        return object;
    }

private:
    const XmlElement& TemplateNamed(const XmlAttribute& from) {
        // The empty entry goes in before the template is expanded. If A holds B and B holds A, the
        // second request for A finds an entry that is neither new nor filled, and fails instead of
        // recursing forever.
        const auto [entry, isNew] = templates.try_emplace(from.value);
        if (isNew) {
            if (!Resources::FindText(from.value))
                from.place.Fail(fmt::format("no template \"{}\"", from.value));
            // Expanding may add further templates, but a std::map does not move its entries, so
            // `entry` stays valid.
            entry->second = Expand(LoadXml(from.value));
        }
        if (!entry->second) from.place.Fail(fmt::format("the template \"{}\" contains itself", from.value));
        return *entry->second;
    }

    void Override(XmlElement& object, XmlElement overrides) {
        OverrideAttributes(object, std::move(overrides.attributes));
        for (XmlElement& child : overrides.children) {
            IsObject(child) ? OverrideChild(object, std::move(child))
                            : OverrideComponent(object, std::move(child));
        }
    }

    void OverrideChild(XmlElement& object, XmlElement child) {
        // Without a name there is nothing to match, so the child is always an addition.
        if (!child.FindAttribute("name")) return object.children.push_back(Expand(std::move(child)));
        const std::vector<std::string> path = Split(child.Attribute("name"), '/');
        XmlElement* parent = &object;
        // For "Panel/Row/Icon" this walks through "Panel" and "Row", which must both exist. "Icon"
        // is left out, since it may be new.
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            parent = FindChildObject(*parent, path[i]);
            if (!parent) child.place.Fail(fmt::format("the template has no object \"{}\"", path[i]));
        }
        // Only the last part is kept, or the merge below would rename "Icon" to its whole path.
        child.SetAttribute("name", path.back());

        XmlElement* existing = FindChildObject(*parent, path.back());
        // An unknown child is added, one with its own "from" replaces the existing child entirely,
        // and one without it is merged into that child, keeping whatever it does not mention.
        if (!existing) {
            parent->children.push_back(Expand(std::move(child)));
        } else if (child.FindAttribute("from")) {
            *existing = Expand(std::move(child));
        } else {
            Override(*existing, std::move(child));
        }
    }

    static void OverrideComponent(XmlElement& object, XmlElement component) {
        // Components are matched by element name, and the first of that name takes the overrides.
        const auto existing = std::ranges::find(object.children, component.name, &XmlElement::name);
        if (existing == object.children.end()) return object.children.push_back(std::move(component));
        OverrideAttributes(*existing, std::move(component.attributes));
        // Children are added behind the inherited ones, not matched against them.
        std::ranges::move(component.children, std::back_inserter(existing->children));
    }

    /// Empty while the template is itself being expanded.
    std::map<std::string, std::optional<XmlElement>> templates;
};

}  // namespace

XmlElement LoadExpanded(std::string_view path) {
    return Expander().Expand(LoadXml(path));
}

}  // namespace engine
