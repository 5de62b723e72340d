#include "host/ServedPush.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/net/ContentServer.h"
#include "engine/net/Http.h"
#include "host/Json.h"
#include "host/Loop.h"

using namespace engine;

namespace host {
namespace {

constexpr double secondsBetweenChecks = 300;
constexpr HttpOptions feedOptions{.maxBytes = 64 << 10};

bool IsTopicName(const std::string& topic) {
    return std::ranges::all_of(
        topic, [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; });
}

PushMessage ReadMessage(const std::string& topic, const Json& entry) {
    PushMessage message{.from = "/topics/" + topic, .data = ToMap(entry.value("data", Json()))};
    if (entry.contains("title") || entry.contains("body")) {
        message.notification = {TextAt(entry, "title"), TextAt(entry, "body")};
    }
    return message;
}

}  // namespace

void ServedPush::CheckDependencies(std::function<void(const std::string&)> done) {
    loop.Later([done = std::move(done)] { done(""); });
}

void ServedPush::Listen(std::function<void(const std::string&)> onToken,
                        std::function<void(const PushMessage&)> onMessage) {
    if (!std::exchange(listener, std::move(onMessage))) loop.StartRoutine(KeepChecking());
    loop.Later([onToken = std::move(onToken)] { onToken(InstallationId("push")); });
}

void ServedPush::Subscribe(const std::string& topic) {
    if (!IsTopicName(topic)) return Log::Error("\"" + topic + "\" is no push topic");
    topics.insert(topic);
    Check(topic);
}

Routine ServedPush::KeepChecking() {
    while (true) {
        co_await RealSeconds(secondsBetweenChecks);
        for (const std::string& topic : topics) Check(topic);
    }
}

void ServedPush::Check(const std::string& topic) {
    loop.WhenDone(Http::Get(ContentServer::Url("Push/" + topic + ".json"), feedOptions),
                  [this, topic](const HttpRequest& answer) {
                      if (answer.Succeeded() && listener && topics.contains(topic))
                          DeliverNew(topic, answer.Body());
                  });
}

void ServedPush::DeliverNew(const std::string& topic, const std::string& feed) {
    const Json entries = ParseJson(feed);
    if (!entries.is_array()) return Log::Warning("Push/" + topic + ".json is no JSON list");
    Json delivered = LoadState("Push");
    for (const Json& entry : entries) {
        const std::string id = TextAt(entry, "id");
        if (id.empty() || delivered.contains(id)) continue;
        delivered[id] = true;
        listener(ReadMessage(topic, entry));
    }
    if (!delivered.empty()) SaveState("Push", delivered);
}

}  // namespace host
