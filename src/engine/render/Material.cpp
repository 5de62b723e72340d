/*
 * Loads a shader's settings from XML and lets them be changed afterwards. The file fixes which
 * names exist: loading checks them against the shader's uniforms, and `SetFloat` changes values
 * but adds no names. Changes ask for a redraw.
 */
#include "engine/render/Material.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"
#include "engine/render/Shader.h"
#include "engine/scene/World.h"

namespace engine {

Asset<Material> Material::Load(std::string_view path) {
    return SharedAsset<Material>(path, [path] {
        const XmlElement root = LoadXml(path);
        root.AllowAttributes({"shader", "additive"});
        auto material = std::make_shared<Material>();
        // In a path without a slash, `rfind` gives the largest value, which wraps to 0 when 1 is
        // added, so the whole path is the name.
        material->name = path.substr(path.rfind('/') + 1);
        material->isAdditive = root.BoolAttributeOr("additive", false);
        material->shader = Shader::Find(root.Attribute("shader"));
        if (!material->shader)
            root.place.Fail(fmt::format("There is no shader \"{}\"", root.Attribute("shader")));
        for (const XmlElement& setting : root.children) {
            setting.AllowAttributes({"name", "value"});
            const std::string& key = setting.Attribute("name");
            // The space and the semicolon make the whole name match: "Tone" is not found in "float
            // ToneShift;".
            if (setting.name != "float" || !Contains(material->shader->uniforms, fmt::format(" {};", key))) {
                setting.place.Fail(fmt::format("The shader has no {} \"{}\"", setting.name, key));
            }
            material->floats[key] = setting.FloatAttributeOr("value", 0);
        }
        return material;
    });
}

float Material::GetFloat(std::string_view key) const {
    const auto found = floats.find(key);
    if (found == floats.end()) throw Fault(fmt::format("The material {} has no float \"{}\"", name, key));
    return found->second;
}

void Material::SetFloat(std::string_view key, float value) {
    // Also throws for an unknown name, so the search below cannot fail.
    if (GetFloat(key) == value) return;
    floats.find(key)->second = value;
    RequestRedraw();
}

void Material::SetColor(Color value) {
    color = value;
    RequestRedraw();
}

}  // namespace engine
