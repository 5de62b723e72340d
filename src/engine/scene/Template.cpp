/*
 * Loads templates with their nested templates filled in, and builds renamed copies of them.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/TemplateExpansion.h"

namespace engine {

Asset<Template> Template::Load(std::string_view path) {
    return SharedAsset<Template>(path, [path] { return std::make_shared<Template>(LoadExpanded(path)); });
}

Ref<Object> Template::Clone(Ref<Object> parent) const {
    Object& clone = BuildObject(object, parent.get());
    clone.SetName(Name() + "(Clone)");
    // Comes after the renaming, so whatever it sets off already sees "Lamp(Clone)" rather than
    // "Lamp".
    Lifecycle::Refresh({&clone});
    return &clone;
}

}  // namespace engine
