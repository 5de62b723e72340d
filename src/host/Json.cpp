/*
 * Reads and writes the host's small state files and converts between JSON, text and the engine's
 * maps. LoadState and SaveState replace whole objects, so a caller changes a loaded object and
 * saves all of it, as InstallationId does.
 */
#include "host/Json.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/PlayerFile.h"
#include "engine/core/Random.h"

using namespace engine;

namespace host {
namespace {

// "Ids" becomes Host/Ids.json.
PlayerFile StateFile(std::string_view name) {
    return PlayerFile(fmt::format("Host/{}.json", name));
}

Json ParseState(const std::string& text) {
    Json state = ParseJson(text);
    // Also catches text that is no JSON, since a discarded value is no object.
    if (!state.is_object()) throw Fault("it is no JSON object");
    return state;
}

}  // namespace

Json LoadState(std::string_view name) {
    return StateFile(name).Load(ParseState).value_or(Json::object());
}

void SaveState(std::string_view name, const Json& state) {
    StateFile(name).Write(ToLine(state));
}

Json ParseJson(std::string_view text) {
    constexpr int deepest = 16;
    // The final false makes bad text give a discarded value instead of an exception.
    return Json::parse(
        text, [](int depth, Json::parse_event_t, Json&) { return depth <= deepest; }, false);
}

std::string ToLine(const Json& value) {
    // Without the replace handler, dump would throw on invalid UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::string TextAt(const Json& object, const std::string& key) {
    // On a value that is no object, find gives the end, so the result is empty.
    const auto value = object.find(key);
    if (value == object.end()) return "";
    if (value->is_string()) return *value;
    return value->is_number() || value->is_boolean() ? value->dump() : "";
}

HostMap ToMap(const Json& object) {
    HostMap map;
    if (!object.is_object()) return map;
    for (const auto& member : object.items()) map.emplace_back(member.key(), TextAt(object, member.key()));
    return map;
}

Json ToJson(const HostMap& map) {
    Json object = Json::object();
    // If a key occurs twice, the later value wins.
    for (const auto& [key, value] : map) object[key] = value;
    return object;
}

std::string InstallationId(const std::string& purpose) {
    Json ids = LoadState("Ids");
    if (TextAt(ids, purpose).empty()) {
        Random::Generator chance = Random::Aside(purpose);
        const std::uint64_t high = chance.NextBits(), low = chance.NextBits();
        // Padding keeps leading zeros, so two 64-bit numbers give 32 digits.
        ids[purpose] = fmt::format("{:016x}{:016x}", high, low);
        SaveState("Ids", ids);
    }
    return TextAt(ids, purpose);
}

}  // namespace host
