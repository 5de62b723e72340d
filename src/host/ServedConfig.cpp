/*
 * Keeps three layers of configuration: the defaults, the active values restored from saved state
 * at construction, and a fetched set that waits apart until Activate promotes it. A fetch by
 * itself therefore changes no answer of GetValue.
 */
#include "host/ServedConfig.h"

#include "engine/core/Log.h"
#include "engine/net/ContentServer.h"
#include "engine/net/Http.h"
#include "host/Json.h"
#include "host/Loop.h"

using namespace engine;

namespace host {
namespace {

/// The loading screen waits for the fetch.
constexpr HttpOptions fetchOptions{.timeout = 1.5, .maxBytes = 64 << 10};

}  // namespace

ServedConfig::ServedConfig(Loop& loop) : loop(loop), active(ToMap(LoadState("Config"))) {}

void ServedConfig::Fetch(std::function<void()> done) {
    const auto read = [this, done = std::move(done)](const HttpRequest& answer) {
        if (const Json values = ParseJson(answer.Body()); answer.Succeeded() && values.is_object()) {
            fetched = ToMap(values);
        } else {
            Log::Warning("Config.json was not fetched: " +
                         (answer.Succeeded() ? "it is no JSON object" : answer.Error()));
        }
        // Runs after a failed fetch too, so that whoever waits can go on with the values already
        // active.
        done();
    };
    loop.WhenDone(Http::Get(ContentServer::Url("Config.json"), fetchOptions), read);
}

void ServedConfig::Activate() {
    if (!fetched) return;
    // The exchange empties `fetched`, so a second call without a new fetch returns early. The new
    // set replaces the old one whole: a key that it lacks falls back to its default.
    active = *std::exchange(fetched, std::nullopt);
    SaveState("Config", ToJson(active));
}

std::string ServedConfig::GetValue(const std::string& key) const {
    // The order matters: an active value hides the default of the same key.
    for (const HostMap* values : {&active, &defaults}) {
        const auto found = std::ranges::find(*values, key, &HostMap::value_type::first);
        if (found != values->end()) return found->second;
    }
    return "";
}

}  // namespace host
