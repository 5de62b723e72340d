#pragma once

#include <optional>

#include "story/model/StoryChapter.h"
#include "tools/model/ContentReport.h"

/// The parts of the content check, each of which adds what it finds to the report.
namespace quenby::ContentChecks {

/// The chapter's scene files and chats in every language folder, against the story's tables and the chapter's
/// stage. `position` counts the chapters of the index from 0, and `entry` is the chapter's element there.
void CheckChapter(const StoryChapter& chapter, int position, const engine::XmlElement& entry,
                  ContentReport& report);
/// Every route through each chapter ends with the chapter finished. The story must be loaded.
void CheckRoutes(const engine::XmlElement& index, ContentReport& report);
void CheckInterfaceTexts(ContentReport& report);
/// Each scene is listed once, and each chapter of the story has its blog file, its scenes in the voice
/// download's map and its covers in the menus' lists.
void CheckIndex(const engine::XmlElement& index, ContentReport& report);
/// How many posts the blog files of the story's chapters hold, as the blog reads them; nothing when a file is
/// missing or has a mistake.
std::optional<int> BlogPosts(const ContentReport& report);
/// The text of a file is UTF-8.
void CheckText(const std::string& file, std::string_view text, ContentReport& report);
/// Each translated scene file and chat keeps the structure and the commands of the English.
void CheckTranslations(ContentReport& report);
/// The chat's messages name lines of its text file in each language, and use every line.
void CheckChat(const StoryScene& scene, const engine::XmlElement& entry, ContentReport& report);

/// The language folders that hold a chapter's story, English first.
std::vector<std::string> StoryFolders(std::string_view chapter);
/// The file of the chapter that the game reads in that language folder. Nothing when there is none, or when
/// the game reads the English one there, which stands in a folder searched earlier.
std::optional<std::string> FileIn(std::string_view chapter, std::string_view name, std::string_view folder);
/// Whether the file of that language folder holds the English file as it stands, as the bake leaves it where
/// there is no translation: its mistakes are the English file's, and told there.
bool IsEnglishCopy(std::string_view chapter, std::string_view name, std::string_view path);
/// The element of the index that lists the scene, or else the chapter's.
const engine::XmlElement& EntryOf(const engine::XmlElement& chapter, std::string_view scene);

}  // namespace quenby::ContentChecks
