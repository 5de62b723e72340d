#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/core/Xml.h"

namespace quenby {

/// The enumerations that the story files name by text.
namespace GlobalEnum {

enum class StoryItemType { Narator, StoryLine, Choices, Response, ChoicesQuest, TheEnd, ChoicesHairClothes };
enum class ChapterStatus { Unlock, FreeToUnlock, Lock, End, Promotion };
enum class ActorType { Narator, Me, Other };
enum class HairType { Straight, Braid, Curls, Ponytail, Loose };
// clang-format off
enum class ActorEmotion {
    Neutral, Smile, Laugh, Joy, Kawaii, Silly, Shocked, Pissed, Sad, Cry, Spoiled, Determined, Angry, Surprise,
    Shy, Fear, Relief, Dance, Contempt, Upset, Confused, Pose1, Pose2, Pose3, Pose4, PoseHappy, PoseSad
};
// clang-format on

using Names = std::span<const std::string_view>;

/// The names of an enumeration's members, in order.
template <class Enum>
Names NamesOf();

/// The position of `name`. One that is not there is logged, with the place where it is written when it comes
/// from a file, and gives the number of names.
int GetEnumType(std::string_view name, Names names, engine::Place place = {});

template <class Enum>
Enum GetEnumType(std::string_view name, engine::Place place = {}) {
    return static_cast<Enum>(GetEnumType(name, NamesOf<Enum>(), place));
}

/// Whether the name is one of the enumeration's members.
template <class Enum>
bool IsMember(std::string_view name) {
    return std::ranges::find(NamesOf<Enum>(), name) != NamesOf<Enum>().end();
}

/// Empty for a value that is no member.
template <class Enum>
std::string_view NameOf(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < NamesOf<Enum>().size() ? NamesOf<Enum>()[index] : std::string_view();
}

}  // namespace GlobalEnum

using GlobalEnum::ActorEmotion;
using GlobalEnum::ActorType;
using GlobalEnum::ChapterStatus;
using GlobalEnum::StoryItemType;

inline bool IsChoice(StoryItemType type) {
    return type == StoryItemType::Choices || type == StoryItemType::ChoicesQuest ||
           type == StoryItemType::ChoicesHairClothes;
}

}  // namespace quenby
