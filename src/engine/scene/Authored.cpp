/*
 * Turns the text and elements of authored XML into typed values. An Authored carries its text
 * together with a place, an owner and a scope, and hands the owner and scope on to its parts, so
 * that errors can name where they arose and object references start from the same owner.
 * ReadFields looks each name up in a TypeInfo and lets the field read itself, while the ReadValue
 * overloads parse the basic types.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/ReferenceScope.h"

namespace engine {
namespace {

template <std::size_t count>
std::array<float, count> ReadNumbers(const Authored& authored) {
    const std::vector<std::string_view> words = Words(authored.Text());
    // Refusing zero words also keeps the modulo below from dividing by zero. For four edges, "8"
    // gives 8 on every side, "1 2 3 4" is taken in order, and "1 2" is refused.
    if (words.size() != 1 && words.size() != count) {
        authored.Fail(fmt::format("\"{}\" is not {} number(s)", authored.Text(), count));
    }
    std::array<float, count> numbers;
    for (std::size_t i = 0; i < count; ++i) {
        const auto number = TryParseFloat(words[i % words.size()]);
        if (!number) authored.Fail(fmt::format("\"{}\" is not a number", words[i % words.size()]));
        numbers[i] = *number;
    }
    return numbers;
}

std::optional<Color> PaletteColor(std::string_view name) {
    // Loaded when a colour is first looked up by name, then kept for the rest of the run. Without
    // a Palette resource the element is empty, so no name is found.
    static const XmlElement palette = Resources::FindText("Palette") ? LoadXml("Palette") : XmlElement();
    const XmlAttribute* entry = palette.FindAttribute(name);
    return entry ? Color::FromHex(entry->value) : std::nullopt;
}

}  // namespace

Authored::Authored(const XmlAttribute& attribute, Object* owner, const ReferenceScope* scope)
    : text(attribute.value), place(attribute.place), owner(owner), scope(scope) {}

// Both constructors keep views and pointers into the parsed XML, which must therefore outlive this
// value. Only this one sets the element, which is how ReadFields tells a record from an attribute.
Authored::Authored(const XmlElement& element, Object* owner, const ReferenceScope* scope)
    : text(element.text), element(&element), place(element.place), owner(owner), scope(scope) {}

std::vector<Authored> Authored::Items() const {
    std::vector<Authored> items;
    if (Trim(text).empty()) return items;
    // The bound is inclusive so that a trailing comma yields a last, empty item: for "a," the
    // second pass starts at 2, which is the length, and takes nothing. Every item keeps the place
    // of the whole list.
    for (std::size_t start = 0, end = 0; start <= text.size(); start = end + 1) {
        end = std::min(text.find(',', start), text.size());
        items.emplace_back(*this).text = Trim(text.substr(start, end - start));
    }
    return items;
}

Ref<Object> Authored::FindObject() const {
    const std::string_view reference = Trim(text);
    if (reference.empty()) return {};
    if (!owner || !scope) Fail("an object cannot be referred to here");
    const Ref<Object> found = scope->Resolve(*owner, reference);
    // A path that may lead outside the scope is no error when unresolved. The caller gets an empty
    // reference and has to allow for it.
    if (!found && !scope->MayLeadOutside(reference)) {
        Fail(fmt::format("no object \"{}\" as seen from {}", reference, owner->Path()));
    }
    return found;
}

int Authored::Choose(std::span<const std::string_view> names) const {
    // The comparison is exact, without trimming, so " true" is not "true".
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) Fail(fmt::format("\"{}\" is none of: {}", text, fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

void Authored::ReadFields(const TypeInfo& type, void* self) const {
    if (!element) Fail("a record is written as an element, not as an attribute");
    const auto read = [&](const std::string& name, const Authored& value) {
        const FieldInfo* field = type.FindField(name);
        if (!field) value.Fail(fmt::format("<{}> has no field \"{}\"", element->name, name));
        field->read(self, value);
    };
    for (const XmlAttribute& attribute : element->attributes) {
        // Where the type has `create`, these two attributes are passed over instead of being
        // looked up as fields. In other types they are ordinary field names.
        const bool isOfEveryComponent = attribute.name == "enabled" || attribute.name == "priority";
        if (!type.create || !isOfEveryComponent) read(attribute.name, Part(attribute));
    }
    for (const XmlElement& child : element->children) read(child.name, Authored(child, owner, scope));
}

// Lends a place to parsers such as ParseInt, which are given only the text. Exceptions other than
// a Fault pass through unchanged.
void Authored::Locate(const std::function<void()>& read) const {
    try {
        read();
    } catch (const Fault& fault) {
        Fail(fault.what());
    }
}

void Authored::LogError(std::string_view message) const {
    Log::Error(fmt::format("{}: {}", place.ToString(), message));
}

void Authored::FailMissingComponent(const std::type_info& type) const {
    Fail(fmt::format("the object \"{}\" has no {}", text, ClassName(type)));
}

void ReadValue(bool& value, const Authored& authored) {
    static constexpr std::string_view names[]{"false", "true"};
    value = authored.Choose(names) == 1;
}

void ReadValue(int& value, const Authored& authored) {
    authored.Locate([&] { value = ParseInt(authored.Text()); });
}

void ReadValue(float& value, const Authored& authored) {
    value = ReadNumbers<1>(authored)[0];
}

void ReadValue(std::string& value, const Authored& authored) {
    value = authored.Text();
}

void ReadValue(Vec2& value, const Authored& authored) {
    const auto [x, y] = ReadNumbers<2>(authored);
    value = {x, y};
}

void ReadValue(Vec3& value, const Authored& authored) {
    const auto [x, y, z] = ReadNumbers<3>(authored);
    value = {x, y, z};
}

void ReadValue(Edges& value, const Authored& authored) {
    const auto [left, top, right, bottom] = ReadNumbers<4>(authored);
    value = {left, top, right, bottom};
}

void ReadValue(Color& value, const Authored& authored) {
    const std::vector<std::string_view> words = Words(authored.Text());
    const std::string_view name = words.empty() ? "" : words[0];
    const auto color = name.starts_with('#') ? Color::FromHex(name) : PaletteColor(name);
    const auto opacity = words.size() == 2 ? TryParseFloat(words[1]) : 1.f;
    if (!color || !opacity || words.size() > 2)
        authored.Fail(fmt::format("\"{}\" is no colour", authored.Text()));
    // The written opacity scales the colour's own alpha: an alpha of 0.8 with "0.5" after the name
    // gives 0.4.
    value = color->WithAlpha(color->a * *opacity);
}

}  // namespace engine
