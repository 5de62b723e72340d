#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"

namespace engine {

struct Shader;

/// A shader with its settings, from a file such as "Materials/Sepia". All who load a path share one material.
class Material {
public:
    static Asset<Material> Load(std::string_view path);
    /// One that can be changed without touching the other holders.
    Asset<Material> Copy() const { return std::make_shared<Material>(*this); }

    /// The last part of its path.
    const std::string& Name() const { return name; }
    /// A name that the material's file does not list is a `Fault`.
    float GetFloat(std::string_view key) const;
    void SetFloat(std::string_view key, float value);
    /// Once set, it takes the place of the colour of whatever is drawn with the material, but for its
    /// opacity.
    const std::optional<Color>& GetColor() const { return color; }
    void SetColor(Color value);

    const Shader& GetShader() const { return *shader; }
    const std::map<std::string, float, std::less<>>& Floats() const { return floats; }
    bool IsAdditive() const { return isAdditive; }

private:
    std::string name;
    const Shader* shader = nullptr;
    std::map<std::string, float, std::less<>> floats;
    std::optional<Color> color;
    bool isAdditive = false;
};

}  // namespace engine
