/*
 * Keeps the process-wide table from names to type descriptions, searches one description for a
 * field or operation, and turns C++ type information into short names for messages. RegisterType
 * fills the table that FindType reads. The table holds plain pointers and views, so a registered
 * description and the characters of its name must outlive every lookup.
 */
#include "engine/scene/TypeInfo.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include <cxxabi.h>

#include "engine/core/Fault.h"

namespace engine {
namespace {

// A static inside a function is built on first use, so registration may run while other files'
// statics are still being set up.
std::map<std::string_view, const TypeInfo*>& KnownTypes() {
    static std::map<std::string_view, const TypeInfo*> types;
    return types;
}

/// The last of that name, so that a component's own description wins over its base's.
template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::name);
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindNamed(fields, fieldName);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    return FindNamed(operations, operationName);
}

const TypeInfo* FindType(std::string_view name) {
    const auto found = KnownTypes().find(name);
    return found == KnownTypes().end() ? nullptr : found->second;
}

bool RegisterType(std::string_view name, TypeInfo& type) {
    type.name = name;
    if (!KnownTypes().emplace(name, &type).second)
        throw Fault("two components are named " + std::string(name));
    return true;
}

// "engine::Label*" gives "Label": the start is 8, after the last colon, and the star at 13 leaves
// five characters. Without a colon the start wraps round to 0, and without a star the rest is
// taken.
std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // Demangling answers null when it fails; the raw name then stands in.
    const std::string name = demangled ? demangled.get() : type.name();
    const std::size_t start = name.find_last_of(':') + 1;
    return name.substr(start, name.find('*') - start);
}

void FailEmptyRef(const std::type_info& pointer) {
    throw Fault("an empty reference to " + ClassName(pointer) + " was used");
}

}  // namespace engine
