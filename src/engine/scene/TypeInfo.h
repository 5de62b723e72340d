#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Argument.h"

namespace engine {

class Authored;
class CloneMap;
class Component;

/// A field of a component (the pointers are to its `Component`) or of a record.
struct FieldInfo {
    std::string_view name;
    std::function<void(void* self, const Authored& value)> read;
    std::function<void(void* self, const void* source, const CloneMap& clones)> copy;
};

struct OperationInfo {
    std::string_view name;
    std::function<void(Component& self, const Argument& argument)> call;
    /// Reads and checks an authored argument; null for an operation that takes none.
    Argument (*readArgument)(const Authored& value) = nullptr;
};

/// What `Describe` said of a kind of component or record.
struct TypeInfo {
    std::string_view name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::unique_ptr<Component> (*create)() = nullptr;
    bool updates = false, animates = false, lateUpdates = false;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
};

/// The kinds of component that authored files can name.
const TypeInfo* FindType(std::string_view name);
bool RegisterType(std::string_view name, TypeInfo& type);

/// The name of a class without its namespace, for messages.
std::string ClassName(const std::type_info& type);

}  // namespace engine
