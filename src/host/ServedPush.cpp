/*
 * Polls one JSON feed for each subscribed topic and hands unseen entries to a single listener.
 * Listen starts the polling routine, Subscribe checks its topic at once, and both end in Check,
 * whose answer comes back later through the loop. The ids already handed over are kept in the
 * saved state "Push", which is what stops the next poll from delivering an entry again.
 */
#include "host/ServedPush.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/net/ContentServer.h"
#include "engine/net/Http.h"
#include "host/Json.h"
#include "host/Loop.h"

using namespace engine;

namespace host {
namespace {

constexpr double secondsBetweenChecks = 300;
/// Every check reads the whole feed, and delivers only what is new in it.
constexpr std::size_t mostFeedBytes = 64 << 10;
/// Read past its limit, so that the log can tell how large a feed is.
constexpr HttpOptions feedOptions{.maxBytes = 4 << 20};

// The name becomes part of the feed's path, so "news_1" passes, while a slash or a dot is refused.
// The letter is taken as unsigned because isalnum is undefined for negative values.
bool IsTopicName(const std::string& topic) {
    return std::ranges::all_of(
        topic, [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; });
}

/// Why a feed that came is not read; empty for one that is read, and for one that the server does not hold.
std::string FailureOf(const HttpRequest& answer) {
    constexpr int missing = 404;
    // A feed of 65536 bytes is still read, and one of 65537 is refused.
    if (answer.Succeeded() && answer.Body().size() > mostFeedBytes)
        return fmt::format("it is {} bytes, and a feed may hold {} at most", answer.Body().size(),
                           mostFeedBytes);
    return answer.Succeeded() || answer.Status() == missing ? "" : answer.Error();
}

PushMessage ReadMessage(const std::string& topic, const Json& entry) {
    PushMessage message{.from = "/topics/" + topic, .data = ToMap(entry.value("data", Json()))};
    // An entry with neither title nor body carries data alone, and its notification is left as it
    // was constructed.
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
    // The exchange returns the former listener. The first call finds none and starts the routine;
    // a later one swaps the listener while that same routine runs on.
    if (!std::exchange(listener, std::move(onMessage))) loop.StartRoutine(KeepChecking());
    loop.Later([onToken = std::move(onToken)] { onToken(InstallationId("push")); });
}

void ServedPush::Subscribe(const std::string& topic) {
    if (!IsTopicName(topic)) return Log::Error("\"" + topic + "\" is no push topic");
    // The topic has to be in the set when the answer comes, since Check drops answers for topics
    // that are not.
    topics.insert(topic);
    Check(topic);
}

Routine ServedPush::KeepChecking() {
    while (true) {
        // The wait comes first because Subscribe has already made its own check.
        co_await RealSeconds(secondsBetweenChecks);
        for (const std::string& topic : topics) Check(topic);
    }
}

void ServedPush::Check(const std::string& topic) {
    loop.WhenDone(Http::Get(ContentServer::Url("Push/" + topic + ".json"), feedOptions),
                  [this, topic](const HttpRequest& answer) {
                      // The topic may have been dropped while the request was under way. Nothing
                      // has been marked as delivered yet, so a later check can still deliver the
                      // entries.
                      if (!listener || !topics.contains(topic)) return;
                      if (const std::string failure = FailureOf(answer); !failure.empty())
                          return Log::Warning("Push/" + topic + ".json is not read: " + failure);
                      // A 404 gets this far without a warning and ends here.
                      if (answer.Succeeded()) DeliverNew(topic, answer.Body());
                  });
}

void ServedPush::DeliverNew(const std::string& topic, const std::string& feed) {
    const Json entries = ParseJson(feed);
    if (!entries.is_array()) return Log::Warning("Push/" + topic + ".json is no JSON list");
    Json delivered = LoadState("Push");
    for (const Json& entry : entries) {
        const std::string id = TextAt(entry, "id");
        if (id.empty() || delivered.contains(id)) continue;
        // Marked inside the loop, so an id that occurs twice in one feed is delivered once. The
        // record is shared by the topics, so an id seen under one is skipped under another.
        delivered[id] = true;
        listener(ReadMessage(topic, entry));
    }
    if (!delivered.empty()) SaveState("Push", delivered);
}

}  // namespace host
