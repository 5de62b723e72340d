/*
 * Handles the one-text messages in which the host reports readiness, server values and status.
 * Messages with several fields are split at "#", and one with too few fields is dropped before it
 * changes anything. Most of the work is choosing a status text, which is stored in statusText and
 * logged; an unknown word keeps the present text. Answers about the reward action go on to
 * OnRewardReadiness, and those about the start ad raise an event.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/bridge/Input.h"
#include "platform/bridge/ZorvaneCMS.h"

using namespace engine;

namespace quenby {
namespace {

using Statuses = std::map<std::string, std::string>;

/// The status that `key` stands for, or else the present one.
std::string StatusFor(const std::string& key, const Statuses& statuses, const std::string& present) {
    // Looked up with find, since the table is const and a missing key must fall back to the
    // present text.
    const auto found = statuses.find(key);
    return found == statuses.end() ? present : found->second;
}

Statuses Availability(const std::string& subject) {
    return {{"Ready", subject + " je dostupan"}, {"NotReady", subject + " nije dostupan"}};
}

}  // namespace

void ZorvaneCMS::onCMSReady(const std::string& message) {
    // The check comes first because the comparison alone would turn an unknown word into false;
    // this way such a word leaves cmsReady as it was.
    if (message == "true" || message == "false") cmsReady = message == "true";
    Report(StatusFor(message,
                     {{"true", "CMS je inicijalizovan :)"},
                      {"false", "Doslo je do greske, CMS jos uvek nije inicijalizovan!"}},
                     statusText));
}

void ZorvaneCMS::OnStartAdCallback(const std::string& message) {
    // The event is raised whatever the message says; the text is only logged. StartAd relies on
    // this when it passes "Start".
    StartAdFinishedEvent();
    Logger(message);
}

void ZorvaneCMS::TurnOffUserInteraction() {
    Logger("TurnOffUserInteraction");
    Input::TurnOffUserInteraction();
}

void ZorvaneCMS::TurnOnUserInteraction() {
    Logger("TurnOnUserInteraction");
    Input::TurnOnUserInteraction();
}

// The status comes first and the action second: "Ready#Reward" calls OnRewardReadiness(true),
// while "NotReady#Bonus" stores "Action sa imenom: Bonus nije dostupan". The action names are
// compared exactly, so "reward" would be treated as an ordinary action.
void ZorvaneCMS::isActionLoadedResult(const std::string& message) {
    const std::vector<std::string> fields = Split(message, '#');
    if (fields.size() < 2) return;
    const std::string &status = fields[0], &action = fields[1];
    if (action == "Reward") {
        // Another status is ignored here, because passing it on as false would count as a refusal
        // and end a pending request.
        if (status == "Ready" || status == "NotReady") OnRewardReadiness(status == "Ready");
    } else if (action == "Start") {
        if (status == "Ready") StartAdReadyEvent();
        if (status == "NotReady") statusText = "No video available";
    } else {
        statusText = StatusFor(status, Availability("Action sa imenom: " + action), statusText);
    }
    Logger(statusText);
}

void ZorvaneCMS::BannerAlert(const std::string& message) {
    if (message == "Ready") bannerReady = true;
    Report(
        StatusFor(message, {{"Ready", "Banner ready!"}, {"Unavailable", "Banner unavailable!"}}, statusText));
}

// Changes only the status text. Even "Reward" pays nothing here; payment goes through
// RewardFinished.
void ZorvaneCMS::VideoADAlert(const std::string& message) {
    static const Statuses statuses{{"Ready", "VIDEO IS READY"},
                                   {"NotReady", "Video nije dostupan"},
                                   {"Started", "VIDEO AD STARTED"},
                                   {"Ended", "VIDEO AD ENDED"},
                                   {"Reward", "Dobio si nagradu od XXX coin-a"}};
    Report(StatusFor(message, statuses, statusText));
}

void ZorvaneCMS::InterstitialStatus(const std::string& message) {
    const std::vector<std::string> fields = Split(message, '#');
    if (fields.size() < 2) return;
    // "Ready#7" gives "Interstitial sa ID-jem: 7 je dostupan".
    Report(StatusFor(fields[0], Availability("Interstitial sa ID-jem: " + fields[1]), statusText));
}

void ZorvaneCMS::ValueFromServer(const std::string& message) {
    const std::vector<std::string> fields = Split(message, '#');
    if (fields.size() < 3) return;
    Report(fmt::format("Procitana vrednost za option:{} i field:{} sa servera je: {}", fields[0], fields[1],
                       fields[2]));
}

// The value comes first here, whereas in ValueFromServer it comes last. Only option 10 with field
// 83 or 102, and option 12 with field 100, change the status; other pairs are ignored. "5#10#102"
// is worded as value number 2, being 5.
void ZorvaneCMS::ReturnedValueFromServer(const std::string& message) {
    const std::vector<std::string> fields = Split(message, '#');
    if (fields.size() < 3) return;
    const std::string &value = fields[0], &option = fields[1], &field = fields[2];
    if (option == "10" && (field == "83" || field == "102")) {
        statusText = fmt::format("Procitana vrednost {} sa servera je: {} , za optionID: {} , za fieldID: {}",
                                 field == "83" ? 1 : 2, value, option, field);
    } else if (option == "12" && field == "100") {
        statusText = fmt::format("{} , optionID: {} , fieldID: {}", value, option, field);
    }
}

void ZorvaneCMS::CurrentTime(const std::string& message) {
    // The server writes the day first and the status shows the month first. A text that does not
    // parse leaves the status untouched.
    if (const std::optional<DateTime> time = DateTime::ParseLocal(message, "%d.%m.%Y %H:%M:%S")) {
        Report("Trenutno vreme na serveru je: " + time->FormatLocal("%m/%d/%Y %H:%M:%S"));
    }
}

void ZorvaneCMS::NativeAdsResults(const std::string& placementId) {
    // An empty id is refused, so the last good one stays, or "null" if none has come.
    if (placementId.empty()) return Log::Error("NativeAdsResults : Error: Null value");
    nativePlacmentID = placementId;
    Logger("NativeAdsResults : " + placementId);
}

void ZorvaneCMS::SaveToAllShared(const std::string& message) {
    Logger("SaveToAllShared : " + message);
}

}  // namespace quenby
