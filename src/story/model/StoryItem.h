#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/model/ActionStory.h"
#include "story/model/GlobalEnum.h"

namespace quenby {

/// One spoken, thought or narrated text.
struct Line {
    std::string textLine;
    std::string actor = "me";
    ActorEmotion emotion = ActorEmotion::Neutral;
    std::vector<ActionStory> actions;
    /// Where the line is written.
    engine::Place place;
};

/// A step of a scene: narration, a run of lines, or a choice.
struct StoryItem {
    explicit StoryItem(StoryItemType type = StoryItemType::TheEnd) : type(type) {}
    virtual ~StoryItem() = default;

    StoryItemType type;
};

struct StoryLine : StoryItem {
    explicit StoryLine(StoryItemType type = StoryItemType::StoryLine) : StoryItem(type) {}

    std::vector<std::shared_ptr<Line>> listLines;
};

struct Narator : StoryLine {
    Narator() : StoryLine(StoryItemType::Narator) {}
};

/// The lines that an answer leads to.
struct Response : StoryLine {
    Response() : StoryLine(StoryItemType::Response) {}

    int index = 0;
};

}  // namespace quenby
