#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Analytics;
class Attribution;
class Gallery;
class HostActivity;
class PushClient;
class RemoteConfig;

/// All that the game asks of the device it runs on. There is at most one, for as long as it lives. Its
/// answers and events come on the main thread, and never inside the call that asked for them.
class Host {
public:
    Host();
    Host(const Host&) = delete;
    virtual ~Host();

    static bool Exists();
    /// A `Fault` when there is none.
    static Host& Current();
    /// Calls an operation of the object of that name, and answers whether there was one.
    static bool SendMessage(std::string_view object, std::string_view operation, std::string text);
    /// The longest text, in bytes, that a message to each operation of an object can need.
    using MessageBounds = std::map<std::string, std::size_t, std::less<>>;
    /// From now on, a message to an operation of that object that is longer than its bound is refused, and
    /// logged. An operation that the bounds leave out takes any length.
    static void LimitMessages(std::string_view object, MessageBounds bounds);

    virtual HostActivity& GetActivity() = 0;
    virtual PushClient& GetPush() = 0;
    virtual RemoteConfig& GetRemoteConfig() = 0;
    virtual Analytics& GetAnalytics() = 0;
    virtual Attribution& GetAttribution() = 0;
    virtual Gallery& GetGallery() = 0;
    /// The listener hears of each link that opens the app, the one that started it included.
    virtual void ListenForLinks(std::function<void(const std::string& link)> listener) = 0;
};

}  // namespace engine
