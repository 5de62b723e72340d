/*
 * Offers the game one entry point, Call, which picks a private handler by name. The handlers share
 * one signature so that pointers to them fit a single table. Call returns nothing, so results
 * reach the game later as bridge messages sent through the loop.
 */
#pragma once

#include <functional>

#include "engine/device/HostActivity.h"
#include "host/Notifications.h"
#include "host/RewardedVideo.h"

namespace engine {
class RemoteConfig;
}

namespace host {

class Albums;
class LocalAttribution;

/// The host activity's methods, each doing the nearest real thing on a desktop.
class DesktopActivity final : public engine::HostActivity {
public:
    using Observer = std::function<void(std::string_view method, const engine::HostArguments&)>;

    // What is passed in is held by reference and must outlive this object.
    DesktopActivity(Loop& loop, const Desktop& desktop, Albums& albums, const engine::RemoteConfig& config,
                    const LocalAttribution& attribution);

    // Throws a Fault for an unknown name, or when a handler lacks an argument it needs.
    void Call(std::string_view method, const engine::HostArguments& arguments) override;
    /// Shows the observer each call before it is carried out.
    void Observe(Observer value) { observer = std::move(value); }

private:
    using Arguments = const engine::HostArguments&;

    void Greet(Arguments);
    void StartAction(Arguments arguments);
    void IsActionLoaded(Arguments arguments);
    void IsVideoReady(Arguments);
    void RefuseBanner(Arguments);
    void RefuseInterstitial(Arguments arguments);
    // Accepts the call without looking at its arguments.
    void NothingToDo(Arguments) {}
    void GetServerTime(Arguments);
    void GetValueByNames(Arguments arguments);
    void GetValueByIds(Arguments arguments);
    void CountEvent(Arguments arguments);
    void AttributeEvent(Arguments arguments);
    void SetGdprConsent(Arguments arguments);
    void SetCcpaConsent(Arguments arguments);
    void SendNotification(Arguments arguments);
    void CancelNotification(Arguments arguments);
    void Share(Arguments arguments);
    void SavePicture(Arguments arguments);

    Loop& loop;
    const Desktop& desktop;
    Albums& albums;
    const engine::RemoteConfig& config;
    const LocalAttribution& attribution;
    RewardedVideo video;
    Notifications notifications;
    // Empty until Observe is called, and skipped while empty.
    Observer observer;
};

}  // namespace host
