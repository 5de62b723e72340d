/*
 * Carries out the calls the game makes to its host by name. Call finds the handler in a table, and
 * the handler takes its arguments by position and type through Take. Answers travel back as bridge
 * messages: handlers queue them with loop.Tell for the next frame, while callbacks already running
 * inside the loop send them at once with TellBridge. Video, notifications, pictures and event
 * logging are left to the objects passed in or built here.
 */
#include "host/DesktopActivity.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Preferences.h"
#include "engine/core/Unicode.h"
#include "engine/device/RemoteConfig.h"
#include "engine/net/ContentServer.h"
#include "engine/net/Http.h"
#include "host/Albums.h"
#include "host/Desktop.h"
#include "host/EventLog.h"
#include "host/LocalAttribution.h"
#include "host/Loop.h"

using namespace engine;

namespace host {
namespace {

// The kind must match exactly; an int is not turned into text. The reference points into the
// arguments, so a callback that outlives the call needs its own copy.
template <class T = std::string>
const T& Take(const HostArguments& arguments, std::size_t index) {
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    // Counted from one in the message: a missing index 1 is reported as argument 2.
    if (!value) throw Fault(fmt::format("argument {} is missing or of another kind", index + 1));
    return *value;
}

bool IsReward(const std::string& action) {
    return Unicode::ToLower(action) == "reward";
}

std::string Readiness(bool isReady) {
    return isReady ? "Ready" : "NotReady";
}

}  // namespace

DesktopActivity::DesktopActivity(Loop& loop, const Desktop& desktop, Albums& albums,
                                 const RemoteConfig& config, const LocalAttribution& attribution)
    : loop(loop),
      desktop(desktop),
      albums(albums),
      config(config),
      attribution(attribution),
      video(loop),
      notifications(desktop) {
    // The callback holds this object, so the loop must stop before it is destroyed; DesktopHost's
    // destructor sees to that.
    loop.EachFrame([this] { notifications.ShowDue(); });
}

void DesktopActivity::Call(std::string_view method, const HostArguments& arguments) {
    static const std::map<std::string_view, void (DesktopActivity::*)(Arguments)> methods{
        {"getNativeId", &DesktopActivity::Greet},
        {"startAction", &DesktopActivity::StartAction},
        {"isActionLoaded", &DesktopActivity::IsActionLoaded},
        {"isVideoReady", &DesktopActivity::IsVideoReady},
        {"showBanner", &DesktopActivity::RefuseBanner},
        {"IsInterstitialReady", &DesktopActivity::RefuseInterstitial},
        {"ShowZorvaneCMSInterstitial", &DesktopActivity::RefuseInterstitial},
        // The only ad is a clip that ships with the game, so there is nothing to switch on, hide or load.
        {"enableAds", &DesktopActivity::NothingToDo},
        {"hideBanner", &DesktopActivity::NothingToDo},
        {"LoadFbVideo", &DesktopActivity::NothingToDo},
        {"getCurrentTimeFromServer", &DesktopActivity::GetServerTime},
        {"getValue", &DesktopActivity::GetValueByNames},
        {"getValueFromServer", &DesktopActivity::GetValueByIds},
        {"flurryAnalytics", &DesktopActivity::CountEvent},
        {"appsFlyerEvent", &DesktopActivity::AttributeEvent},
        {"SetGDPRConsent", &DesktopActivity::SetGdprConsent},
        {"SetCCPAConsent", &DesktopActivity::SetCcpaConsent},
        {"sendNotification", &DesktopActivity::SendNotification},
        {"cancelNotification", &DesktopActivity::CancelNotification},
        {"ShareToAll", &DesktopActivity::Share},
        {"SaveToSD", &DesktopActivity::SavePicture},
    };
    // Comes before the lookup, so the observer also sees names that end in the Fault below.
    if (observer) observer(method, arguments);
    if (!methods.contains(method)) throw Fault(fmt::format("the host has no method {}", method));
    (this->*methods.at(method))(arguments);
}

/// The bridge's first call, and so the first moment at which it can be told anything.
void DesktopActivity::Greet(Arguments) {
    // Queued messages go out in the order given here.
    loop.Tell("onCMSReady", "true");
    loop.Tell("NativeAdsResults", "desktop");
    if (Preferences::HasKey("GDPR")) loop.Tell("SetGDPR", Preferences::GetString("GDPR"));
}

// An action other than the reward is ignored without an answer.
void DesktopActivity::StartAction(Arguments arguments) {
    if (IsReward(Take(arguments, 0))) video.Start();
}

void DesktopActivity::IsActionLoaded(Arguments arguments) {
    // The check answers in a later frame, so the action is copied. It is echoed as given: "Reward"
    // yields "Ready#Reward" when the check succeeds, while "Level" yields "NotReady#Level" either
    // way.
    video.CheckReady([action = Take(arguments, 0)](bool isReady) {
        TellBridge("isActionLoadedResult", Readiness(isReady && IsReward(action)) + "#" + action);
    });
}

void DesktopActivity::IsVideoReady(Arguments) {
    video.CheckReady([](bool isReady) { TellBridge("VideoADAlert", Readiness(isReady)); });
}

void DesktopActivity::RefuseBanner(Arguments) {
    loop.Tell("BannerAlert", "Unavailable");
}

void DesktopActivity::RefuseInterstitial(Arguments arguments) {
    loop.Tell("InterstitialStatus", "NotReady#" + Take(arguments, 0));
}

void DesktopActivity::GetServerTime(Arguments) {
    loop.WhenDone(Http::Head(ContentServer::Url()), [](const HttpRequest& answer) {
        // Without a date that can be parsed, the bridge hears nothing.
        if (const auto time = DateTime::ParseHttp(answer.Header("date").value_or(""))) {
            TellBridge("CurrentTime", time->FormatLocal("%d.%m.%Y %H:%M:%S"));
        }
    });
}

// With "shop" and "price" the key is "shop.price"; if its value is 5, the bridge gets
// "shop#price#5".
void DesktopActivity::GetValueByNames(Arguments arguments) {
    const std::string &option = Take(arguments, 0), &field = Take(arguments, 1);
    loop.Tell("ValueFromServer", option + "#" + field + "#" + config.GetValue(option + "." + field));
}

// Same key as in GetValueByNames, but the value comes first: "5#shop#price".
void DesktopActivity::GetValueByIds(Arguments arguments) {
    const std::string &option = Take(arguments, 0), &field = Take(arguments, 1);
    loop.Tell("ReturnedValueFromServer", config.GetValue(option + "." + field) + "#" + option + "#" + field);
}

void DesktopActivity::CountEvent(Arguments arguments) {
    EventLog::Append("activity", Take(arguments, 0));
}

// Nothing is logged unless attribution is tracking at that moment.
void DesktopActivity::AttributeEvent(Arguments arguments) {
    attribution.Track(Take(arguments, 0), Take<HostMap>(arguments, 1));
}

// Tells the bridge and no more. The GDPR preference that EventLog::Append checks is not written
// here.
void DesktopActivity::SetGdprConsent(Arguments arguments) {
    loop.Tell("SetGDPR", Take<bool>(arguments, 0) ? "True" : "False");
}

void DesktopActivity::SetCcpaConsent(Arguments arguments) {
    // The flag is inverted on its way out: true, an opt-out, is sent as "False".
    const bool optsOut = Take<bool>(arguments, 0);
    loop.Tell("SetCCPA", optsOut ? "False" : "True");
}

void DesktopActivity::SendNotification(Arguments arguments) {
    // Text, delay in seconds, then id: "Hello", 60, 7 is due a minute later and replaces a waiting
    // notification 7.
    notifications.Send(Take(arguments, 0), Take<int>(arguments, 1), Take<int>(arguments, 2));
}

void DesktopActivity::CancelNotification(Arguments arguments) {
    notifications.Cancel(Take<int>(arguments, 0));
}

// The copy comes first because both the notification and the bridge's answer carry what it
// returned.
void DesktopActivity::Share(Arguments arguments) {
    const std::string copy = albums.Copy(Take(arguments, 0), Albums::ownAlbum);
    desktop.Notify(copy + "\n" + Take(arguments, 1));
    loop.Tell("SaveToAllShared", copy);
}

// Here the caller names the album, and the bridge gets no answer.
void DesktopActivity::SavePicture(Arguments arguments) {
    desktop.Notify(albums.Copy(Take(arguments, 0), Take(arguments, 1)));
}

}  // namespace host
