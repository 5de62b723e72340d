#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Xml.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;
class ReferenceScope;
struct TypeInfo;

/// A value as an authored file writes it: an attribute, or an element.
class Authored {
public:
    /// Object references start from `owner`; a record in a file of its own has none.
    Authored(const XmlAttribute& attribute, Object* owner = nullptr, const ReferenceScope* scope = nullptr);
    Authored(const XmlElement& element, Object* owner = nullptr, const ReferenceScope* scope = nullptr);

    std::string_view Text() const { return text; }
    /// Null for an attribute.
    const XmlElement* Element() const { return element; }
    /// An attribute of this element.
    Authored Part(const XmlAttribute& attribute) const { return {attribute, owner, scope}; }
    /// The comma-separated items of the text.
    std::vector<Authored> Items() const;

    /// The object that the text refers to; empty for the empty text.
    Ref<Object> FindObject() const;
    /// The position of the text among `names`.
    int Choose(std::span<const std::string_view> names) const;
    /// Fills the fields of a component or record from this element's attributes and children.
    void ReadFields(const TypeInfo& type, void* self) const;
    /// Runs `read`, and adds this place to a `Fault` that it throws.
    void Locate(const std::function<void()>& read) const;

    [[noreturn]] void Fail(std::string_view message) const { place.Fail(message); }
    /// Logs an error that begins with this place.
    void LogError(std::string_view message) const;
    [[noreturn]] void FailMissingComponent(const std::type_info& type) const;

private:
    std::string_view text;
    const XmlElement* element = nullptr;
    Place place;
    Object* owner;
    const ReferenceScope* scope;
};

void ReadValue(bool& value, const Authored& authored);
void ReadValue(int& value, const Authored& authored);
void ReadValue(float& value, const Authored& authored);
void ReadValue(std::string& value, const Authored& authored);
/// One number stands for all of a vector or of the edges.
void ReadValue(Vec2& value, const Authored& authored);
void ReadValue(Vec3& value, const Authored& authored);
void ReadValue(Edges& value, const Authored& authored);
/// "#rrggbb", "#rrggbbaa", or a name of the palette with an optional opacity: "night 0.55".
void ReadValue(Color& value, const Authored& authored);

/// Which copy stands for which original while an object is cloned.
class CloneMap {
public:
    void Add(const Entity& original, Entity& copy) { copies.emplace(&original, &copy); }

    /// The copy of the target when it was cloned too, else the target.
    template <class T>
    Ref<T> operator()(const Ref<T>& original) const {
        const auto found = copies.find(original.get());
        return found == copies.end() ? original : Ref<T>(static_cast<T*>(found->second));
    }

private:
    std::unordered_map<const Entity*, Entity*> copies;
};

}  // namespace engine
