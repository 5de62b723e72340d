/*
 * Unpacks an operation's argument as the one type that the operation wants. Each function converts
 * the few other kinds it accepts, then leaves the rest to Require, which matches the held
 * alternative exactly and throws a Fault for any other.
 */
#include "engine/scene/Argument.h"

#include "engine/core/Fault.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

template <class T>
const T& Require(const Argument& argument, const std::string& kind) {
    if (const T* value = std::get_if<T>(&argument)) return *value;
    throw Fault("the operation needs " + kind + " as its argument");
}

}  // namespace

bool AsBool(const Argument& argument) {
    const auto* text = std::get_if<std::string>(&argument);
    // Only these two exact words convert. Other text falls through to Require, which refuses it
    // because the argument holds a string.
    if (text && (*text == "true" || *text == "false")) return *text == "true";
    return Require<bool>(argument, "a flag");
}

int AsInt(const Argument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) return ParseInt(*text);
    return Require<int>(argument, "a whole number");
}

float AsFloat(const Argument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) return ParseFloat(*text);
    // A whole number widens, so 3 becomes 3.0, but AsInt takes no float in return.
    if (const auto* whole = std::get_if<int>(&argument)) return static_cast<float>(*whole);
    return Require<float>(argument, "a number");
}

std::string AsText(const Argument& argument) {
    return Require<std::string>(argument, "a text");
}

Ref<Object> AsObject(const Argument& argument) {
    return Require<Ref<Object>>(argument, "an object");
}

}  // namespace engine
