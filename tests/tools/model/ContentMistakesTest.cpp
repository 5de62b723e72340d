/*
 * Checks that the content check reports a planted mistake once, at the right file and line. A
 * complete fourth chapter is built from the constants below and laid over the game's own
 * resources. That chapter must pass without a mistake, which is what lets each row of the big
 * table expect exactly one. A row edits the files in memory and answers the place where the
 * mistake belongs; the files are then written, checked and compared with it. Several rows depend
 * on the exact wording and line breaks of the constants, so a change there can move an expected
 * line.
 */
#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "story/model/Project.h"
#include "support/TempFolder.h"
#include "tools/content/StageCheck.h"
#include "tools/model/ContentCheck.h"

namespace tests {
namespace {

using quenby::ContentMistake;

// Takes the place of the opening tag of the index's End entry, which had the number 4. It
// therefore closes chapter 4 but leaves the tag of chapter 5 open, and the rest of the old entry
// closes that one.
constexpr std::string_view chapterEntry = R"(<chapter name="4" state="Lock">
    <nameLanguages><lang langauge="_usa">Second Post</lang></nameLanguages>
    <scene name="scene_200"/>
    <scene name="scene_201"/>
    <scene name="scene_202"/>
  </chapter>
  <chapter name="5" state="End">)";

// Each idResponse has a Response with the same index, both answers lead to scene_201, and
// ChoiceBuy_1_10 names the answer 1, which exists. The table plants mistakes by replacing the
// first match, so the order of the lines matters: the first Taiven line is the one with the
// parcel.
constexpr std::string_view firstScene = R"(<scene>
  <storyItem type="Narator">
    <line actor="Narrator" emotion="Neutral" action="SoundOn_DoorBells">Monday. The post is early.</line>
  </storyItem>
  <storyItem type="StoryLine">
    <line actor="Taiven" emotion="Smile">A parcel for ****.</line>
  </storyItem>
  <storyItem type="Choices">
    <question actor="Me" emotion="Surprise" action="ChoiceBuy_1_10">#It's ticking.#</question>
    <answer idResponse="0" action="NextScene_201">Sign for it.</answer>
    <answer idResponse="1" action="NextScene_201">Ask him in for tea.</answer>
    <storyItem type="Response" index="0">
      <line actor="Taiven" emotion="Neutral">Anywhere on the line.</line>
    </storyItem>
    <storyItem type="Response" index="1">
      <line actor="Taiven" emotion="Smile">Two sugars.</line>
    </storyItem>
  </storyItem>
</scene>
)";

// Its one spoken line carries the command that other rows misspell or extend.
constexpr std::string_view secondScene = R"(<scene>
  <storyItem type="StoryLine">
    <line actor="Me" emotion="Laugh" action="Finished_4">It's a clock.</line>
  </storyItem>
</scene>
)";

// The text numbers are lines of the chat's text file, counted from 1, so message 2 shows "Like a
// heart."
constexpr std::string_view chatMessages = R"({"chat": [
  {"actor": "Taiven", "text": 1},
  {"actor": "Me", "text": 2}
]})";

// Each line is used by one message; a line that no message uses is a mistake of its own.
constexpr std::string_view chatLines = "Did it tick all night?\nLike a heart.\n";

// Holds records for scene_200 and scene_201 but none for scene_202, which is a chat. The two
// background numbers differ, and the single canvas actor has a single number; rows below break
// both of these rules.
constexpr std::string_view stage = R"(<screen>
  <object name="ChapterHolder">
    <ChapterHolder>
      <chapter>
        <scenes name="scene_200" selectedBackground="3" backgroundObject="Templates/Backgrounds/bookshop"
                audioObject="Audio/Ulica" selectedCanvasActors="0" canvasActorObjects="Templates/Actors/Narrator">
          <actors name="Me" actorObject="Templates/Figures/Me"/>
          <actors name="Taiven" actorObject="Templates/Figures/Taiven"/>
        </scenes>
        <scenes name="scene_201" selectedBackground="4" backgroundObject="Templates/Backgrounds/attic"
                audioObject="Audio/Soba">
          <actors name="Me" actorObject="Templates/Figures/Me"/>
        </scenes>
      </chapter>
    </ChapterHolder>
  </object>
</screen>
)";

/// A file of the new chapter, and what a planted mistake makes of it.
struct Planted {
    // Path relative to the resource folder, with its extension.
    std::string file;
    std::string text;
};

/// The line of the first place that holds `text`.
int LineOf(std::string_view content, std::string_view text) {
    const auto at = content.find(text);
    EXPECT_NE(at, std::string_view::npos) << text;
    return 1 + static_cast<int>(std::count(content.begin(), content.begin() + at, '\n'));
}

/// The game's resources, under a folder that adds a fourth chapter made of files alone.
class NewChapter {
public:
    NewChapter() {
        // The temporary folder comes first, so a file written there hides the game's file of the
        // same path.
        engine::Resources::Configure({files.Path(), engine::ProgramFolder() / "resources"},
                                     quenby::GlobalVariables::projectName);
        // Nothing has been written to the folder yet, so this reads the game's own index.
        const std::string story = *engine::Resources::LoadText("XML/StoryBook");
        chapter = {{"XML/StoryBook.xml", engine::ReplaceAll(story, R"(<chapter name="4" state="End">)",
                                                            std::string(chapterEntry))},
                   {"XML/4/_usa/scene_200.xml", std::string(firstScene)},
                   {"XML/4/_usa/scene_201.xml", std::string(secondScene)},
                   {"XML/4/JSON/scene_202.json", std::string(chatMessages)},
                   {"XML/4/_usa/scene_202.txt", std::string(chatLines)},
                   {"XML/4/_usa/Blog_4.xml", "<blogs/>"},
                   {"Stages/4.xml", std::string(stage)}};
        // The voice map lists the two spoken scenes; the chat has no entry in it, and the clean
        // chapter passes that way.
        Plant("XML/Paths.xml", "</paths>",
              R"(<chapter id="4"><scene id="scene_200"/><scene id="scene_201"/></chapter>
</paths>)");
        for (const char* menu : {"Templates/Menus/ChapterPreview.xml", "Templates/Menus/Chapters.xml"}) {
            std::string& text = Text(menu);
            // Adds a fifth picture after the fourth in the menu's list. `end` is the quote after
            // "_4", and `start` is where that last path begins. With
            // Texture/Chapters/chapter_preview_4 the copied part stops before the 4, so ",
            // Texture/Chapters/chapter_preview_5" goes in before the quote. The picture is for the
            // End entry, which now has the number 5.
            const auto end = text.find("_4\"") + 2;
            const auto start = text.rfind("Texture/", end);
            text.insert(end, ", " + text.substr(start, end - start - 1) + "5");
        }
    }

    // Answers the editable text of a file, taking it into the list on first use, so that later
    // edits build on earlier ones. The reference holds until another file is added, because the
    // vector may then move its elements.
    std::string& Text(const std::string& file) {
        for (Planted& planted : chapter) {
            if (planted.file == file) return planted.text;
        }
        // A file that the game has not is a new one.
        const auto found = engine::Resources::Find(file);
        return chapter.emplace_back(Planted{file, found ? engine::ReadFile(*found).value() : ""}).text;
    }

    /// Changes the first `from` of the file into `to`, and answers the line.
    int Plant(const std::string& file, std::string_view from, std::string_view to) {
        std::string& text = Text(file);
        // Taken before the replacement. It is the line where `from` starts, so line breaks inside
        // `to` do not count, and a caller whose mistake falls on a later line adds the difference.
        const int line = LineOf(text, from);
        text.replace(text.find(from), from.size(), to);
        return line;
    }

    void Remove(const std::string& file) {
        // Drops the file from the list alone. If the game had a file of the same path, that one
        // would show through, so this suits files that only the new chapter has.
        std::erase_if(chapter, [&](const Planted& planted) { return planted.file == file; });
    }

    std::vector<ContentMistake> Check() const {
        // Edits stay in memory until this point, so a row must finish its changes before the
        // check.
        for (const Planted& planted : chapter) files.Write(planted.file, planted.text);
        return quenby::CheckContent(quenby::CheckStages);
    }

private:
    // The engine's resources are set to this folder, and the destructor deletes it, so the check
    // has to run while the object lives.
    TempFolder files;
    std::vector<Planted> chapter;
};

// Gives an empty string for no mistakes, so a failed comparison prints the mistakes themselves.
std::string Listed(const std::vector<ContentMistake>& mistakes) {
    std::string listed;
    for (const ContentMistake& mistake : mistakes) listed += quenby::ToString(mistake) + "\n";
    return listed;
}

// The baseline for the table below: if the untouched chapter had a mistake, the rows would find
// one too many.
TEST(ContentMistakes, NoneInTheStoryWithANewChapterOfFilesAlone) {
    EXPECT_EQ(Listed(NewChapter().Check()), "");
}

/// Plants a mistake by replacing the first `from` of the file, and expects it at that line.
std::function<ContentMistake(NewChapter&)> Replacing(std::string file, std::string from, std::string to) {
    // Captures copies, because the function is called from the table long after the parameters are
    // gone.
    return [=](NewChapter& chapter) { return ContentMistake{file, chapter.Plant(file, from, to)}; };
}

/// Adds a command to the last line of the new chapter, and expects the mistake at that line.
std::function<ContentMistake(NewChapter&)> Commanding(std::string command) {
    // Moves the closing quote behind a further command: "Finished_4" with ParticleName_Snow_On
    // becomes "Finished_4#ParticleName_Snow_On". A # separates the commands of an action.
    return Replacing("XML/4/_usa/scene_201.xml", R"(action="Finished_4")",
                     R"(action="Finished_4#)" + command + "\"");
}

/// Leaves the file out, and expects the mistake at the line of the story index that holds `entry`.
std::function<ContentMistake(NewChapter&)> Removing(std::string file, std::string entry) {
    return [=](NewChapter& chapter) {
        chapter.Remove(file);
        // A missing file has no line to point at, so the mistake belongs to the index entry that
        // calls for it.
        return ContentMistake{"XML/StoryBook.xml", LineOf(chapter.Text("XML/StoryBook.xml"), entry)};
    };
}

// Runs every row against a chapter of its own and expects one mistake, compared by file, line and
// a part of its message.
TEST(ContentMistakes, EachPlantedMistakeIsReportedOnceWithItsFileAndLine) {
    const std::string first = "XML/4/_usa/scene_200.xml", second = "XML/4/_usa/scene_201.xml",
                      index = "XML/StoryBook.xml", interface = "XML/Language/Language_usa.xml",
                      lines = "XML/4/_usa/scene_202.txt";
    struct Row {
        // Names the row in the output of a failure.
        std::string_view mistake;
        // Makes the change and answers the expected place; the message is left out there and
        // compared through `words`.
        std::function<ContentMistake(NewChapter&)> plant;
        // A part of the message, enough to tell this mistake from another at the same line.
        std::string_view words;
    };
    const Row rows[] = {
        {"no such item type", Replacing(first, R"("Choices")", R"("Choice")"), "is no kind of item"},
        {"no such emotion", Replacing(first, R"(emotion="Smile")", R"(emotion="Smiley")"), "is no emotion"},
        {"a misspelt command", Replacing(second, "Finished_4", "Finishd_4"), "is \"Finished\" meant?"},
        {"a misspelt command in a file that the bake copies into another language",
         [&](NewChapter& t) {
             // The copy in the other language has the same misspelling, but the mistake is
             // expected once, at the _usa file.
             const int line = t.Plant(second, "Finished_4", "Finishd_4");
             t.Text("XML/4/_fr/scene_201.xml") = t.Text(second);
             return ContentMistake{second, line};
         },
         "is \"Finished\" meant?"},
        {"a chat message with a line that its text has not",
         [&](NewChapter& t) {
             t.Plant("XML/4/JSON/scene_202.json", R"("text": 2)", R"("text": 9)");
             return ContentMistake{"XML/4/JSON/scene_202.json", 0};
         },
         "there is no line 9"},
        {"a scene that does not exist", Replacing(first, "NextScene_201", "NextScene_2O1"),
         "has no scene_2O1"},
        {"a speaker who is not an actor", Replacing(first, R"(actor="Taiven")", R"(actor="Pelm")"),
         "no actor of the story"},
        {"a speaker who is not on the scene's stage",
         Replacing(first, R"(actor="Taiven")", R"(actor="Dorvik")"),
         "does not stand on the stage of scene_200"},
        {"no stage file", Removing("Stages/4.xml", R"(<chapter name="4")"), "Stages/4.xml is missing"},
        {"an interface text missing",
         [&](NewChapter& t) {
             t.Plant(interface, "<chapter>Chapter</chapter>", "");
             // An element that is gone has no line, so the mistake is expected at the element it
             // should come before.
             return ContentMistake{interface, LineOf(t.Text(interface), "<toBeContinue>")};
         },
         "<chapter> is missing before <toBeContinue>"},
        {"the chat's messages missing", Removing("XML/4/JSON/scene_202.json", R"(<scene name="scene_202"/>)"),
         "not its messages (XML/4/JSON/scene_202.json)"},
        {"a line added to a chat's text",
         [&](NewChapter& t) {
             t.Plant(lines, "Like", "Hm.\nLike");
             return ContentMistake{lines, 3};
         },
         "no message of XML/4/JSON/scene_202.json uses this line (\"Like a heart.\")"},
        // What the game's readers and builders log.
        {"a stage record naming a missing backdrop",
         Replacing("Stages/4.xml", "Backgrounds/bookshop", "Backgrounds/bookshp"),
         "bookshp.xml: the file is missing"},
        {"an emotion that the picture has not",
         Replacing("XML/1/_usa/scene_2.xml", R"(actor="Puppy" emotion="Angry")",
                   R"(actor="Puppy" emotion="Cry")"),
         "Puppy has no picture for Cry in Texture/Actors/Puppy.svg"},
        {"a chapter state that is not one",
         Replacing(index, R"(<chapter name="4" state="Lock">)", R"(<chapter name="4" state="Locked">)"),
         "is no state of a chapter"},
        {"a stage record naming a missing figure",
         Replacing("Stages/4.xml", "Templates/Figures/Taiven", "Templates/Figures/Taiwen"),
         "Templates/Figures/Taiwen.xml: the file is missing"},
        {"a stage record naming missing music",
         [&](NewChapter& t) {
             t.Plant("Stages/4.xml", "Audio/Soba", "Audio/Sobaa");
             // The audio attribute stands on the line after the tag's start, but the mistake is
             // expected at the line where the record opens.
             return ContentMistake{"Stages/4.xml",
                                   LineOf(t.Text("Stages/4.xml"), R"(<scenes name="scene_201")")};
         },
         "there is no sound \"Audio/Sobaa.ogg\""},
        // Names that an action looks up, and parameters that do not fit.
        {"a misspelt prop",
         Replacing(first, R"(emotion="Smile">A parcel)",
                   R"(emotion="Smile" action="ShowItem_Kee_On">A parcel)"),
         "holds no ShowItem_Kee"},
        {"a misspelt sound cue", Replacing(first, "SoundOn_DoorBells", "SoundOn_DoorBels"),
         "SoundOn_DoorBels: there is no such effect"},
        {"a misspelt particle", Commanding("ParticleName_Snow_On"),
         "ParticleName_Snow: the gameplay screen has no such effect"},
        {"a misspelt hairstyle", Commanding("ChangeHairstyle_Braids"),
         "ChangeHairstyle_Braids: there is no such hairstyle"},
        {"a misspelt outfit", Commanding("ChangeClothes_40"), "the heroine's wardrobe has no outfit 40"},
        {"a moment that the stage has not", Commanding("MomentAnimStay_0"),
         "the stage of scene_201 has 0 moments"},
        {"a SetTitle_ for a blog post that does not exist",
         Replacing(first, R"(<answer idResponse="0" action="NextScene_201">)",
                   R"(<answer idResponse="0" action="NextScene_201#SetTitle_9_1">)"),
         "there is no blog post 9"},
        {"a blog post beyond the pictures there are",
         [&](NewChapter& t) {
             t.Text("XML/4/_usa/Blog_4.xml") = R"(<blogs>
  <blog id="7"><titles><title ind="0" default="1">Ticking</title></titles><content>A clock.</content></blog>
</blogs>)";
             return ContentMistake{"XML/4/_usa/Blog_4.xml", 2};
         },
         "blog post 6 has no picture: BlogTextures/Blog_7.svg is missing"},
        {"a ChoiceBuy_ for an answer that the choice has not",
         Replacing(first, "ChoiceBuy_1_10", "ChoiceBuy_2_10"), "has no answer 2"},
        // What plays, but not as written.
        {"a choice without answers",
         [&](NewChapter& t) {
             // The expected place is the choice itself, which stays when both answers are taken
             // out. The two Response items also stay and must not add mistakes of their own.
             const int line = LineOf(t.Text(first), R"(<storyItem type="Choices">)");
             t.Plant(first, R"(<answer idResponse="0" action="NextScene_201">Sign for it.</answer>)", "");
             t.Plant(first, R"(<answer idResponse="1" action="NextScene_201">Ask him in for tea.</answer>)",
                     "");
             return ContentMistake{first, line};
         },
         "has no <answer>"},
        {"an empty scene",
         [&](NewChapter& t) {
             t.Text(second) = "<scene>\n</scene>\n";
             // With no item to point at, the mistake is at the root element.
             return ContentMistake{second, 1};
         },
         "has no <storyItem>"},
        {"a scene listed twice", Replacing(index, R"(<scene name="scene_202"/>)", R"(<scene name="scene_200"/>
    <scene name="scene_202"/>)"),
         "scene_200 is listed already"},
        {"two stage records sharing a background number",
         Replacing("Stages/4.xml", R"(<scenes name="scene_201" selectedBackground="4")",
                   R"(<scenes name="scene_201" selectedBackground="3")"),
         "is the number of scene_200's background"},
        {"a scene in two chapters",
         [&](NewChapter& t) {
             // The message also names the line where the index lists scene_2 first. That 29
             // belongs to the game's own index, so lines added or removed above the entry there
             // change the expected text.
             const int line = t.Plant(index, R"(<scene name="scene_202"/>)", R"(<scene name="scene_202"/>
    <scene name="scene_2"/>)");
             // `line` is where the kept scene_202 stands; the repeated scene_2 is on the line
             // below it.
             return ContentMistake{index, line + 1};
         },
         "scene_2 is listed already, at line 29"},
        // One mistake that every line of a speaker or a stage would otherwise repeat.
        {"a misspelt element of a stage file",
         Replacing("Stages/4.xml", R"(<actors name="Taiven")", R"(<actor name="Taiven")"),
         R"(has no field "actor")"},
        {"a misspelt attribute of a stage record",
         Replacing("Stages/4.xml", R"(<actors name="Taiven")", R"(<actors nmae="Taiven")"),
         R"(has no field "nmae")"},
        {"a misspelt attribute of an actor in the index",
         Replacing(index, R"(isSkeletal="1")", R"(isSkeletel="1")"), R"(lacks the attribute "isSkeletal")"},
        {"an actor's name misspelt in the index",
         [&](NewChapter& t) {
             t.Plant(index, R"(<actor name="Taiven")", R"(<actor name="Taivem")");
             // The index entry is still well formed, so the mistake shows where the name is used:
             // at Taiven's first line in scene_2 of chapter 1. The new chapter uses the name as
             // well, but one report must cover them all.
             return ContentMistake{"XML/1/_usa/scene_2.xml",
                                   LineOf(t.Text("XML/1/_usa/scene_2.xml"), R"(actor="Taiven")")};
         },
         R"(Taiven is no actor of the story (XML/StoryBook.xml), so their lines would play with no change of speaker (is "Taivem" meant?))"},
        {"a scene that no route reaches",
         [&](NewChapter& t) {
             // The scenes now run 200, 202, 201. Both answers of scene_200 jump to scene_201 and
             // pass over scene_202. The swap puts scene_202 on the line where scene_201 was, which
             // is the line answered here.
             const int line = t.Plant(index, "<scene name=\"scene_201\"/>\n    <scene name=\"scene_202\"/>",
                                      "<scene name=\"scene_202\"/>\n    <scene name=\"scene_201\"/>");
             return ContentMistake{index, line};
         },
         "no route reaches scene_202"},
        {"canvas actors and their numbers that do not match in count",
         [&](NewChapter& t) {
             t.Plant("Stages/4.xml", R"(selectedCanvasActors="0")", R"(selectedCanvasActors="0, 1")");
             // The numbers are on the record's second line, but the expected place is again the
             // line where the record opens.
             return ContentMistake{"Stages/4.xml",
                                   LineOf(t.Text("Stages/4.xml"), R"(<scenes name="scene_200")")};
         },
         "2 numbers in selectedCanvasActors for 1 canvasActorObjects"},
        {"a chat question whose answers and branches do not match in number",
         [&](NewChapter& t) {
             t.Plant(
                 "XML/4/JSON/scene_202.json", R"({"actor": "Me", "text": 2})",
                 R"({"actor": "Me", "text": 2, "answersText": [1, 2], "answer": [{"chat": [{"actor": "Taiven", "text": 1}]}]})");
             return ContentMistake{"XML/4/JSON/scene_202.json", 0};
         },
         "each answer needs one branch"},
        // Text that the readers take differently.
        {"a file in Latin-1 that says UTF-8",
         [&](NewChapter& t) {
             // The declaration goes in first, so that the line answered by Plant includes the one
             // it adds.
             t.Text(first).insert(0, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
             // The byte e9 is an accented e in Latin-1, but before a full stop it is no valid
             // UTF-8. The full stop also ends the escape in the literal; a letter from a to f
             // there would be read as part of the number.
             return ContentMistake{first, t.Plant(first, "Two sugars.", "Two sugars, caf\xe9.")};
         },
         "not UTF-8, though the file says it is"},
        {"a misspelt element",
         Replacing(second, "<line actor=\"Me\" emotion=\"Laugh\" action=\"Finished_4\">It's a clock.</line>",
                   "<lines actor=\"Me\" emotion=\"Laugh\" action=\"Finished_4\">It's a clock.</lines>"),
         "<lines> is no element of a scene file, so it would be left out (is \"line\" meant?)"},
        {"an attribute spelt the way a writer would correct it",
         Replacing(first, "idResponse=\"0\"", "idresponse=\"0\""), "(is \"idResponse\" meant?)"},
        {"a misspelt attribute of an English file that has translations, in a copy of the whole folder",
         [&](NewChapter& t) {
             // Asking for the text is enough to have the file written by the check, so the folder
             // holds unchanged translations beside the altered English file. They must not lead to
             // reports of their own.
             for (const char* language : {"_ar", "_ja", "_pt"})
                 t.Text(fmt::format("XML/1/{}/scene_2.xml", language));
             return ContentMistake{"XML/1/_usa/scene_2.xml",
                                   t.Plant("XML/1/_usa/scene_2.xml", R"(emotion="Smile">Lantern week.)",
                                           R"(emotin="Smile">Lantern week.)")};
         },
         R"(emotin="Smile" is no attribute of <line>, so it would be left out (is "emotion" meant?))"},
        {"a line with no text", Replacing(second, "It's a clock.", ""), "has no text"},
        {"a thought without its closing #", Replacing(first, "#It's ticking.#", "#It's ticking."),
         "thought is not closed"},
        // A new chapter with one step of the authoring guide left out.
        {"no blog file", Removing("XML/4/_usa/Blog_4.xml", R"(<chapter name="4")"),
         "XML/4/_usa/Blog_4.xml is missing"},
        {"no scene file", Removing(second, R"(<scene name="scene_201"/>)"),
         "has no file XML/4/_usa/scene_201.xml"},
        {"no entry in the voice download's map",
         [&](NewChapter& t) {
             // Turns the entry into one for chapter 40, which leaves chapter 4 without any. The
             // mistake is expected at the chapter in the index, not in the map.
             t.Plant("XML/Paths.xml", R"(<chapter id="4">)", R"(<chapter id="40">)");
             return ContentMistake{index, LineOf(t.Text(index), R"(<chapter name="4")")};
         },
         "XML/Paths.xml needs a <chapter id=\"4\">"},
        {"a scene given twice in the voice download's map",
         Replacing("XML/Paths.xml", R"(<scene id="scene_201"/>)",
                   R"(<scene id="scene_201"/><scene id="scene_2"/>)"),
         R"("scene_2" is given twice)"},
        {"no cover",
         [&](NewChapter& t) {
             // Takes back the fifth picture that the constructor added to this menu. The End entry
             // is then the one without a cover, so its line in the index is expected.
             t.Plant("Templates/Menus/ChapterPreview.xml", ", Texture/Chapters/chapter_preview_5", "");
             return ContentMistake{index, LineOf(t.Text(index), R"(<chapter name="5")")};
         },
         "needs Texture/Chapters/chapter_preview_5.svg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mistake);
        // A new chapter for each row, with a folder of its own, keeps the mistakes of earlier rows
        // out of this check.
        NewChapter planted;
        const ContentMistake expected = row.plant(planted);
        const std::vector<ContentMistake> found = planted.Check();
        // Lists what was found and leaves the whole test on a wrong count, since found[0] is read
        // next. The checks after it let the remaining rows run even when they fail.
        ASSERT_EQ(found.size(), 1u) << Listed(found);
        // File and line are compared as one string, so a failure shows both places in full.
        EXPECT_EQ(fmt::format("{}:{}", found[0].file, found[0].line),
                  fmt::format("{}:{}", expected.file, expected.line));
        EXPECT_THAT(found[0].message, testing::HasSubstr(std::string(row.words)));
    }
}

}  // namespace
}  // namespace tests
