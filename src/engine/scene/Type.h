#pragma once

#include <concepts>
#include <initializer_list>
#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/Values.h"

namespace engine {

/// What authored files may set and call on a component, or set in a record. One description serves loading,
/// cloning, buttons, animation events, delayed calls and host messages. Names must be literals.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Takes over the description of a base component.
    template <class Base>
    Type& Extends() {
        const TypeInfo& base = TypeOf<Base>();
        info.fields.insert(info.fields.end(), base.fields.begin(), base.fields.end());
        info.operations.insert(info.operations.end(), base.operations.begin(), base.operations.end());
        return *this;
    }

    /// A flag, number, text, vector, colour, `Ref`, `Asset`, `Event` or described record, or a list of them.
    /// What a `Ref` or `Asset` points at must be a complete type here.
    template <class Member, class Class>
    Type& Field(std::string_view name, Member Class::*member) {
        return Add(name, member, [](Member& value, const Authored& authored) { ReadValue(value, authored); });
    }

    /// An enumeration, written as one of `names`, which follow the order of its members.
    template <class Enum, class Class>
    Type& Choice(std::string_view name, Enum Class::*member, std::initializer_list<std::string_view> names) {
        return Add(name, member, [names = std::vector(names)](Enum& value, const Authored& authored) {
            value = static_cast<Enum>(authored.Choose(names));
        });
    }

    /// A member function with no parameter or one. One that is a routine is started under `name`.
    template <class Result, class Class, class... Taken>
    Type& Operation(std::string_view name, Result (Class::*function)(Taken...)) {
        return AddOperation<Result, Taken...>(name, function);
    }
    template <class Result, class Class, class... Taken>
    Type& Operation(std::string_view name, Result (Class::*function)(Taken...) const) {
        return AddOperation<Result, Taken...>(name, function);
    }
    /// The same for a static function.
    template <class Result, class... Taken>
    Type& Operation(std::string_view name, Result (*function)(Taken...)) {
        return AddOperation<Result, Taken...>(name,
                                              [function](T&, Taken... taken) { return function(taken...); });
    }

private:
    using Erased = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;

    template <class Member, class Class, class Reader>
    Type& Add(std::string_view name, Member Class::*member, Reader read) {
        const auto in = [member](const void* self) -> Member& {
            return static_cast<T*>(static_cast<Erased*>(const_cast<void*>(self)))->*member;
        };
        info.fields.push_back({name, [in, read](void* self, const Authored& value) { read(in(self), value); },
                               [in](void* self, const void* source, const CloneMap& clones) {
                                   CopyValue(in(self), std::as_const(in(source)), clones);
                               }});
        return *this;
    }

    template <class Result, class... Taken, class Function>
    Type& AddOperation(std::string_view name, Function function) {
        static_assert(sizeof...(Taken) <= 1,
                      "An operation that is called by name takes at most one argument");
        const auto call = [name, function](Component& self, [[maybe_unused]] const Argument& argument) {
            const auto run = [&] {
                return std::invoke(function, static_cast<T&>(self),
                                   Parameter<std::decay_t<Taken>>::From(argument)...);
            };
            if constexpr (std::is_same_v<Result, Routine>) {
                self.StartRoutine(std::string(name), run());
            } else {
                run();
            }
        };
        info.operations.push_back({name, call, &Parameter<std::decay_t<Taken>>::Read...});
        return *this;
    }

    TypeInfo& info;
};

template <class T>
TypeInfo& DescriptionOf() {
    static TypeInfo description = [] {
        TypeInfo info;
        if constexpr (Described<T>) {
            Type<T> type(info);
            T::Describe(type);
        }
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
            using Inherited = void (Component::*)();
            info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            info.updates = !requires {
                requires std::same_as<decltype(&T::Update), Inherited>;
            };
            info.animates = !requires {
                requires std::same_as<decltype(&T::Animate), Inherited>;
            };
            info.lateUpdates = !requires {
                requires std::same_as<decltype(&T::LateUpdate), Inherited>;
            };
        }
        return info;
    }();
    return description;
}

template <class T>
const TypeInfo& TypeOf() {
    return DescriptionOf<T>();
}

}  // namespace engine

/// Makes a component known to authored files under its class name. Stands once, in its source file.
#define ENGINE_COMPONENT(Class)                           \
    [[maybe_unused]] static const bool is##Class##Known = \
        ::engine::RegisterType(#Class, ::engine::DescriptionOf<Class>())
