/*
 * Fills the loaded book from the story index, chapters first and then actors. Each entry is built
 * completely before it joins the book, so an error in the middle of one leaves no half-read entry
 * behind. Since the first fault ends the reading, a bad chapter also keeps the actors from being
 * read. The states saved for the player are laid over the authored ones on the way.
 */
#include "story/model/StoryIndexFile.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "story/model/StoryProgress.h"
#include "story/model/StoryState.h"

namespace quenby::Parser {
namespace {

using engine::XmlElement;

/// Adds the value under the element's attribute `key`.
template <class T>
void AddOnce(TextMap<T>& map, const XmlElement& element, std::string_view key, T value) {
    // The first value under a name stays in the map, and a second one is reported at its own place
    // in the file.
    const std::string& name = element.Attribute(key);
    if (!map.emplace(name, std::move(value)).second) {
        element.place.Fail(fmt::format("<{} {}=\"{}\"> is given twice", element.name, key, name));
    }
}

TextMap<std::string> GetNames(const XmlElement& parent) {
    TextMap<std::string> names;
    for (const XmlElement* lang : parent.Children("lang"))
        AddOnce(names, *lang, "langauge", lang->WholeText());
    return names;
}

void ReadScenes(const XmlElement& xmlChapter, StoryChapter& chapter) {
    for (const XmlElement* xmlScene : xmlChapter.Children("scene")) {
        chapter.listStoryScene.push_back(std::make_shared<StoryScene>(
            StoryScene{.nameChapter = chapter.name, .nameScene = xmlScene->Attribute("name")}));
    }
}

void AddChapter(const XmlElement& xmlChapter, StoryBook& book) {
    const auto chapter = std::make_shared<StoryChapter>();
    chapter->name = xmlChapter.Attribute("name");
    // The authored state is kept apart from the one in force, because it decides which child
    // elements are read and whether the chapter counts. A saved state must not change either.
    const auto authored =
        GlobalEnum::GetEnumType<ChapterStatus>(xmlChapter.Attribute("state"), xmlChapter.place);
    chapter->state = authored;
    chapter->dicNameLanguages = GetNames(xmlChapter.Child("nameLanguages"));

    if (authored == ChapterStatus::Promotion) {
        chapter->linkgp = xmlChapter.Child("linkgp").Attribute("url");
        chapter->linkios = xmlChapter.Child("linkios").Attribute("url");
    } else {
        // Chapter names count from 1 and saved states from 0, so chapter "3" looks up index 2. A
        // result of -1 means that nothing is saved, and the authored state stands.
        const int saved = GlobalVariables::GetChapterStatus(xmlChapter.IntAttribute("name") - 1);
        if (saved >= 0) chapter->state = static_cast<ChapterStatus>(saved);
        ReadScenes(xmlChapter, *chapter);
    }

    // An End chapter may have no scenes and is left out of numberOfStoryChapter, though it still
    // takes a position in listChapter. The two counts can therefore differ.
    if (authored != ChapterStatus::Promotion && authored != ChapterStatus::End) {
        if (chapter->listStoryScene.empty()) xmlChapter.place.Fail("the chapter has no scenes");
        chapter->listStoryScene.front()->isFirst = true;
        ++book.numberOfStoryChapter;
    }
    book.listChapter.push_back(chapter);
}

void AddActor(const XmlElement& xmlActor, StoryBook& book) {
    const auto actor = std::make_shared<ActorData>(GetActor(xmlActor));
    actor->dicNames = GetNames(xmlActor);
    AddOnce(book.dicActorsData, xmlActor, "name", actor);
}

}  // namespace

void ReadXMLBook() {
    // Stands outside the try, so calling this before a book exists throws to the caller instead of
    // being reported as an index error.
    StoryBook& book = GlobalVariables::Book();
    try {
        const XmlElement root = engine::LoadXml(GlobalVariables::XmlPath("StoryBook"));
        for (const XmlElement* xmlChapter : root.Children("chapter")) AddChapter(*xmlChapter, book);
        for (const XmlElement* xmlActor : root.Children("actor")) AddActor(*xmlActor, book);
    } catch (const engine::Fault& fault) {
        engine::Faults::Report("story index", fault.what());
    }
}

ActorData GetActor(const XmlElement& xmlActor) {
    ActorData actor{xmlActor.Attribute("name"), xmlActor.Attribute("texture"),
                    xmlActor.IntAttribute("isSkeletal"), xmlActor.IntAttribute("isTextOnMe")};
    for (const XmlElement* emotion : xmlActor.Children("emotion")) {
        std::vector<std::string> layers;
        // Layers keep the order in which the file lists them.
        for (const XmlElement* layer : emotion->Children("layer")) layers.push_back(layer->Attribute("name"));
        AddOnce(actor.dicEmoParameter, *emotion, "name", std::move(layers));
    }
    return actor;
}

}  // namespace quenby::Parser
