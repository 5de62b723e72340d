#pragma once

#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Xml.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;

/// An authored object in a file of its own, from which any number of objects can be made.
class Template {
public:
    explicit Template(XmlElement object) : object(std::move(object)) {}
    static Asset<Template> Load(std::string_view path);

    const std::string& Name() const { return object.Attribute("name"); }
    /// The object as written, with the templates that it is made from filled in.
    const XmlElement& Element() const { return object; }

    /// A new object named NAME + "(Clone)", set up at once; without a parent, a root of the active screen.
    Ref<Object> Clone(Ref<Object> parent = {}) const;

private:
    XmlElement object;
};

}  // namespace engine
