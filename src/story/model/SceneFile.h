#pragma once

#include "engine/core/Xml.h"
#include "story/model/StoryChapter.h"

namespace quenby::Parser {

/// The id of the scene read last, and the number of items that it was given.
inline std::string sceneName;
inline int storyItemNum = 0;

/// Whether an item of that type may stand at the top of a scene's file. "TheEnd" may, and is left out.
bool CanStandAtTop(StoryItemType type);
/// Fills an empty scene from its file in the story's language; blog entries and chat scenes stay empty. A
/// missing file is logged. An authoring error is reported as a fault and ends the reading; the items before
/// it stay.
void ReadXMLScene(StoryScene& tempScene);
/// Fills the scene from `root`, a document of its file, as above, and tells whether it read every item.
bool ReadXMLScene(StoryScene& tempScene, const engine::XmlElement& root);
/// The place, among all items of the current scene's file with responses included, of the first that holds
/// exactly that text; otherwise that of the last item, or -1.
int CountStoryItemsTo(std::string_view line);

/// The scenes of the chapter with that number, counted from 1. One that does not exist is a `Fault`.
std::vector<std::shared_ptr<StoryScene>> GetStoryChapter(int chNum);
/// The responses of each scene in the chapter after the one at that index.
TextMap<std::vector<int>> ReturnChoices(int currentChapter);
/// No responses are recorded, so the list is empty.
std::vector<int> ResponsesInScene(std::string_view nameScene);

}  // namespace quenby::Parser
