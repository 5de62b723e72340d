#pragma once

#include <set>

#include "engine/device/PushClient.h"
#include "engine/scene/Routine.h"

namespace host {

class Loop;

/// Push messages from the content server's Push/TOPIC.json, which is read on subscribing and now and then
/// afterwards. Each message is delivered once to an installation.
class ServedPush final : public engine::PushClient {
public:
    explicit ServedPush(Loop& loop) : loop(loop) {}

    void CheckDependencies(std::function<void(const std::string&)> done) override;
    void Listen(std::function<void(const std::string&)> onToken,
                std::function<void(const engine::PushMessage&)> onMessage) override;
    void Subscribe(const std::string& topic) override;
    void Unsubscribe(const std::string& topic) override { topics.erase(topic); }

private:
    engine::Routine KeepChecking();
    void Check(const std::string& topic);
    void DeliverNew(const std::string& topic, const std::string& feed);

    Loop& loop;
    std::set<std::string> topics;
    std::function<void(const engine::PushMessage&)> listener;
};

}  // namespace host
