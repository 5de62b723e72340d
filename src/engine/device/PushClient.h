#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/device/HostActivity.h"

namespace engine {

struct PushMessage {
    struct Notification {
        std::string title, body;
    };

    std::optional<Notification> notification;
    std::string from;
    HostMap data;
};

/// Messages that are sent to everyone who follows a topic.
class PushClient {
public:
    virtual ~PushClient() = default;

    /// Answers with what the cloud clients lack on this device; empty when they can run.
    virtual void CheckDependencies(std::function<void(const std::string& lacking)> done) = 0;
    /// Starts the client. A token comes in every run.
    virtual void Listen(std::function<void(const std::string& token)> onToken,
                        std::function<void(const PushMessage&)> onMessage) = 0;
    virtual void Subscribe(const std::string& topic) = 0;
    virtual void Unsubscribe(const std::string& topic) = 0;
};

}  // namespace engine
