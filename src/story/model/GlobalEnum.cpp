/*
 * Holds the names of each enumeration's members in tables and finds the position of a name in such
 * a table. The header's templates rest on this: a position is cast to a member, and a member's
 * value indexes the table to give its name.
 */
#include "story/model/GlobalEnum.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace quenby::GlobalEnum {

template <>
Names NamesOf<StoryItemType>() {
    // The order must match the enumeration in the header, because positions are cast directly:
    // "Choices" stands at 2 and so becomes StoryItemType::Choices. A member added on one side only
    // would shift those after it. The table is static because the returned span merely points to
    // it.
    static constexpr std::string_view names[] = {"Narator",      "StoryLine", "Choices",           "Response",
                                                 "ChoicesQuest", "TheEnd",    "ChoicesHairClothes"};
    return names;
}

template <>
Names NamesOf<ChapterStatus>() {
    static constexpr std::string_view names[] = {"Unlock", "FreeToUnlock", "Lock", "End", "Promotion"};
    return names;
}

template <>
Names NamesOf<ActorType>() {
    static constexpr std::string_view names[] = {"Narator", "Me", "Other"};
    return names;
}

template <>
Names NamesOf<HairType>() {
    static constexpr std::string_view names[] = {"Straight", "Braid", "Curls", "Ponytail", "Loose"};
    return names;
}

template <>
Names NamesOf<ActorEmotion>() {
    // New emotions need the same place here as in ActorEmotion, as with the other tables.
    static constexpr std::string_view names[] = {
        "Neutral",  "Smile",   "Laugh",      "Joy",   "Kawaii",   "Silly", "Shocked", "Pissed",    "Sad",
        "Cry",      "Spoiled", "Determined", "Angry", "Surprise", "Shy",   "Fear",    "Relief",    "Dance",
        "Contempt", "Upset",   "Confused",   "Pose1", "Pose2",    "Pose3", "Pose4",   "PoseHappy", "PoseSad"};
    return names;
}

int GetEnumType(std::string_view name, Names names, engine::Place place) {
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    const std::string message = fmt::format("GetEnumType : _{}_", name);
    engine::Log::Error(place.file.empty() ? message : fmt::format("{} ({})", message, place.ToString()));
    // The search ended past the last name, so this is the table's size: an unknown emotion gives
    // 27, which is no member and for which NameOf returns an empty text.
    return static_cast<int>(found - names.begin());
}

}  // namespace quenby::GlobalEnum
