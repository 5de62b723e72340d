#pragma once

#include <concepts>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fault.h"
#include "engine/scene/Authored.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeInfo.h"

// How each kind of field is read from an authored file, copied into a clone, and passed as an argument.

namespace engine {

template <class T>
class Type;

template <class T>
concept Described = requires(Type<T>& type) {
    T::Describe(type);
};

template <class T>
void ReadValue(Ref<T>& value, const Authored& authored) {
    const Ref<Object> object = authored.FindObject();
    if constexpr (std::is_same_v<T, Object>) {
        value = object;
    } else {
        value = object ? object->GetComponent<T>() : Ref<T>();
        if (object && !value) authored.FailMissingComponent(typeid(T));
    }
}

/// A kind of asset that has `static Asset<T> StandIn(std::string_view path)` may be missing or damaged: that
/// is logged with the place that names it, and the stand-in takes its place, so that the rest goes on.
template <class T>
concept MayStandIn = requires(std::string_view path) {
    { T::StandIn(path) } -> std::same_as<Asset<T>>;
};

template <class T>
void ReadValue(Asset<T>& value, const Authored& authored) {
    if constexpr (Described<T>) {
        if (authored.Element()) return ReadValue(*(value = std::make_shared<T>()), authored);
    }
    if (authored.Text().empty()) {
        value = nullptr;
    } else if constexpr (MayStandIn<T>) {
        try {
            value = T::Load(authored.Text());
        } catch (const Fault& fault) {
            authored.LogError(fault.what());
            value = T::StandIn(authored.Text());
        }
    } else {
        authored.Locate([&] { value = T::Load(authored.Text()); });
    }
}

template <Described T>
void ReadValue(T& record, const Authored& authored) {
    authored.ReadFields(TypeOf<T>(), &record);
}

template <class T>
void ReadValue(std::optional<T>& value, const Authored& authored) {
    ReadValue(value.emplace(), authored);
}

/// An element adds one item; an attribute gives them all.
template <class T>
void ReadValue(std::vector<T>& list, const Authored& authored) {
    if (!authored.Element()) list.clear();
    for (const Authored& item : authored.Element() ? std::vector{authored} : authored.Items()) {
        T value{};
        ReadValue(value, item);
        list.push_back(std::move(value));
    }
}

template <class T>
void CopyValue(T& copy, const T& original, const CloneMap& clones) {
    copy = original;
    if constexpr (Described<T>) {
        for (const FieldInfo& field : TypeOf<T>().fields) field.copy(&copy, &original, clones);
    }
}

template <class T>
void CopyValue(Ref<T>& copy, const Ref<T>& original, const CloneMap& clones) {
    copy = clones(original);
}

template <class T>
void CopyValue(std::vector<T>& copy, const std::vector<T>& original, const CloneMap& clones) {
    copy = original;
    if constexpr (std::is_class_v<T>) {
        for (std::size_t i = 0; i < copy.size(); ++i) CopyValue(copy[i], original[i], clones);
    }
}

/// The parameter of an operation: a flag, a number, a text, a handle or an asset.
template <class T>
struct Parameter {
    using Stored = std::conditional_t<std::is_arithmetic_v<T>, T, std::string>;

    static Argument Read(const Authored& authored) {
        Stored value{};
        ReadValue(value, authored);
        return value;
    }
    static Stored From(const Argument& argument) {
        if constexpr (std::is_same_v<T, bool>) {
            return AsBool(argument);
        } else if constexpr (std::is_same_v<T, int>) {
            return AsInt(argument);
        } else if constexpr (std::is_same_v<T, float>) {
            return AsFloat(argument);
        } else {
            return AsText(argument);
        }
    }
};

template <class T>
struct Parameter<Ref<T>> {
    static Argument Read(const Authored& authored) {
        Ref<T> checked;
        ReadValue(checked, authored);
        return authored.FindObject();
    }
    static Ref<T> From(const Argument& argument) {
        const Ref<Object> object = AsObject(argument);
        if constexpr (std::is_same_v<T, Object>) {
            return object;
        } else {
            return object ? object->GetComponent<T>() : Ref<T>();
        }
    }
};

template <class T>
struct Parameter<Asset<T>> {
    static Argument Read(const Authored& authored) {
        Asset<T> checked;
        ReadValue(checked, authored);
        return std::string(authored.Text());
    }
    static Asset<T> From(const Argument& argument) { return T::Load(AsText(argument)); }
};

/// A described record in a file of its own. A kind of asset that is such a record loads with this.
template <Described T>
Asset<T> LoadRecord(std::string_view path) {
    return SharedAsset<T>(path, [path] {
        auto record = std::make_shared<T>();
        ReadValue(*record, Authored(LoadXml(path)));
        return record;
    });
}

}  // namespace engine
