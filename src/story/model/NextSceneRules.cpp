/*
 * Turns the branches saved by earlier scenes into the index of the next scene, or of a chapter's
 * first. The current branch selects a block, the scene's name a rule in it, and the rule's reader
 * a position among its results. A value that no block settles is taken for a scene's id. Start
 * scenes use the same rules, named by chapter. Readers change the one `Probe` that passes through,
 * so the order of reads matters.
 */
#include "story/model/NextSceneRules.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "story/model/StoryProgress.h"
#include "story/model/StoryState.h"

namespace quenby::GlobalVariables {
namespace {

/// The scene and the value that the rules are tested against. A rule that gives no result leaves them as its
/// reads did, and the following rules see that.
struct Probe {
    std::string scene, value;

    std::optional<std::string> Visit(std::string_view name) {
        scene = name;
        return GetBranch(name);
    }
};

/// Which of a rule's results holds; nothing when a decision that it needs was never made.
using Outcome = std::optional<int>;

// `read` gives a position in `results`. Six places are enough, since the highest position that a
// reader gives is 5, from `By24Then79Then138`.
struct Rule {
    std::string_view name;
    Outcome (*read)(Probe&);
    std::array<int, 6> results;
};

void Trace(std::string_view message) {
    engine::Log::Info(fmt::format("GlobalVariables: GetNextScene: {}", message));
}

/// The branches that the rules tell apart, by the scene that saves them.
struct Decision {
    std::string_view scene;
    std::span<const std::string_view> values;
};

// The order is part of the rules: a value's position here selects the result, so reordering a list
// changes where the story goes.
constexpr std::string_view after6[] = {"7a", "7b", "7c"}, after24[] = {"25a", "25b"},
                           after70[] = {"71-0", "71-1"}, after79[] = {"80a"},
                           after138[] = {"CheckTemaru", "CheckShivano"}, after143[] = {"Check1"};

constexpr Decision decisions[] = {
    {"scene_6", after6},    {"scene_24", after24},   {"scene_70", after70},   {"scene_79a", after79},
    {"scene_79b", after79}, {"scene_138", after138}, {"scene_143", after143},
};

/// The position of the scene's branch among `values`; their number for any other.
Outcome Match(Probe& probe, std::string_view scene, std::span<const std::string_view> values) {
    const auto branch = probe.Visit(scene);
    if (!branch) return std::nullopt;
    // With `after6`, "7c" gives 2 and an unlisted value gives 3, so a rule needs one result more
    // than the list has values.
    return static_cast<int>(std::ranges::find(values, *branch) - values.begin());
}

Outcome Always(Probe&) {
    return 0;
}

Outcome By6(Probe& probe) {
    return Match(probe, "scene_6", after6);
}

Outcome By24(Probe& probe) {
    // Only "25a" is looked for: it gives 0, and any other branch, "25b" included, gives 1.
    return Match(probe, "scene_24", std::span(after24).first(1));
}

Outcome By24Logged(Probe& probe) {
    if (const auto branch = GetBranch("scene_24")) engine::Log::Info("Sledeca scena je: " + *branch);
    return By24(probe);
}

// Unlike `By24`, this keeps "25b" (1) apart from an unlisted branch (2).
Outcome By24Exactly(Probe& probe) {
    return Match(probe, "scene_24", after24);
}

Outcome By70(Probe& probe) {
    return Match(probe, "scene_70", after70);
}

// The branch of scene_24 decides which scene is read next. In either one, "80a" gives 0 and
// another branch gives 1.
Outcome By24Then79(Probe& probe) {
    const auto branch = probe.Visit("scene_24");
    if (!branch) return std::nullopt;
    // Kept in the probe, so when the second read finds nothing, `GetNextScene` goes on with this
    // value in place of the one it began with.
    probe.value = *branch;
    if (probe.value == after24[0]) return Match(probe, "scene_79a", after79);
    if (probe.value == after24[1]) return Match(probe, "scene_79b", after79);
    return std::nullopt;
}

Outcome By138(Probe& probe) {
    return Match(probe, "scene_138", after138);
}

Outcome By143Then138(Probe& probe) {
    // A missing branch does not end the rule: scene_138 then decides, as it does for any value but
    // "Check1".
    if (const auto branch = probe.Visit("scene_143")) {
        probe.value = *branch;
        if (probe.value == after143[0]) return 0;
    }
    const Outcome outcome = By138(probe);
    // Position 0 is taken by "Check1", so the others move up: "CheckShivano" is 1 in `By138` but 2
    // here, which selects 13 for scene_144.
    return outcome ? Outcome(1 + *outcome) : std::nullopt;
}

Outcome By24Then79Then138(Probe& probe) {
    const Outcome first = By24Then79(probe);
    // Read even when the first outcome is empty, which leaves the probe at scene_138.
    const Outcome second = By138(probe);
    // Each first outcome spans three second ones: 1 and 0 make position 3, which selects scene 2
    // in chapter "21".
    return first && second ? Outcome(*first * 3 + *second) : std::nullopt;
}

// clang-format off
constexpr Rule afterCheck[] = {
    {"scene_27-1",  By24,         {4, 5}},
    {"scene_27",    By24,         {4, 5}},
    {"scene_30",    By24,         {8, 9}},
    {"scene_34",    By24,         {2, 3}},
    {"scene_41",    By24,         {1, 2}},
    {"scene_44",    By24,         {5, 6}},
    {"scene_60",    By24,         {1, 2}},
    {"scene_63",    By24,         {6, 7}},
    {"scene_74",    By24Logged,   {4, 5}},
    {"scene_78",    By24,         {11, 12}},
    {"scene_82",    By24Then79,   {5, 6}},
    {"scene_89",    By24Then79,   {9, 10}},
    {"scene_94",    By24Then79,   {1, 2}},
    {"scene_97-0",  By24Then79,   {6, 7}},
    {"scene_97-1",  By24Then79,   {6, 7}},
    {"scene_104",   By24Then79,   {4, 5}},
    {"scene_106",   By24Then79,   {7, 8}},
    {"scene_114",   By24Then79,   {8, 9}},
    {"scene_119",   By24Then79,   {4, 5}},
    {"scene_122-0", By24Then79,   {9, 11}},
    {"scene_122-1", By24Then79,   {10, 12}},
    {"scene_126",   By24Then79,   {7, 8}},
    {"scene_128",   By24Then79,   {11, 12}},
    {"scene_131",   By24Then79,   {1, 2}},
    {"scene_144",   By143Then138, {11, 12, 13, 14}},
    {"scene_145-0", By138,        {15, 16, 17}},
    {"scene_149",   By138,        {4, 5, 6}},
    {"scene_156",   By138,        {4, 5, 6}},
    {"scene_158",   By138,        {8, 9, 10}},
    {"scene_163",   By138,        {5, 6, 7}},
    {"scene_165",   By138,        {9, 11, 13}},
    {"scene_171",   By138,        {3, 4, 5}},
};
// Scene_143 leads to the same index after "Check1" and "Check2"; the difference counts later, in
// `By143Then138`.
constexpr Rule afterCheck1[] = {
    {"scene_48",    By24,         {2, 4}},
    {"scene_111",   By24Then79,   {2, 4}},
    {"scene_143",   Always,       {10}},
    {"scene_174",   By138,        {10, 12, 14}},
};
constexpr Rule afterCheck2[] = {
    {"scene_48",    By24,         {3, 5}},
    {"scene_111",   By24Then79,   {3, 5}},
    {"scene_143",   Always,       {10}},
    {"scene_174",   By138,        {11, 13, 15}},
};
constexpr Rule afterCheckTemaru[] = {
    {"scene_138",   By24Then79,   {15, 17}},
};
constexpr Rule afterCheckShivano[] = {
    {"scene_138",   By24Then79,   {16, 18}},
};

/// By the chapter's name.
constexpr Rule startRules[] = {
    {"2",  By6,               {0, 2, 3, 0}},
    {"5",  By24Exactly,       {0, 1, 0}},
    {"9",  By24Exactly,       {0, 1, 0}},
    {"11", By24Exactly,       {0, 1, 0}},
    {"12", By70,              {0, 1, 0}},
    {"13", By24Then79,        {0, 1}},
    {"14", By24Then79,        {0, 2}},
    {"18", By24Then79,        {0, 1}},
    {"19", By24Then79,        {0, 1}},
    {"21", By24Then79Then138, {0, 1, 4, 2, 3, 4}},
    {"22", By138,             {0, 1, 2}},
    {"24", By138,             {0, 1, 2}},
};
// clang-format on

struct Block {
    std::string_view value;
    std::span<const Rule> rules;
    std::string_view trace;
};

constexpr Block blocks[] = {
    {"Check", afterCheck, "Postoji Check"}, {"Check1", afterCheck1, "Check1"},
    {"Check2", afterCheck2, "Check2"},      {"CheckTemaru", afterCheckTemaru},
    {"CheckShivano", afterCheckShivano},
};

std::optional<int> Apply(std::span<const Rule> rules, Probe& probe) {
    for (const Rule& rule : rules) {
        // Compared with the probe as it is now. A reader that gave nothing may have moved it to
        // another scene, and the remaining rules are matched against that one.
        if (rule.name != probe.scene) continue;
        // From scene_30 with "Check", a "25b" saved by scene_24 is outcome 1 and gives index 9.
        if (const Outcome outcome = rule.read(probe)) return rule.results[*outcome];
    }
    return std::nullopt;
}

/// A branch that names no scene is logged with the place where it was written, when that is known.
int FindScene(const StoryChapter& chapter, const Probe& probe) {
    // The value "30" looks for "scene_30". An index not below the number of scenes means that none
    // was found, and it is still returned.
    const int index = chapter.IndexOfScene("scene_" + probe.value);
    if (index < std::ssize(chapter.listStoryScene)) {
        Trace("Nasao " + probe.value);
    } else {
        const auto place = PlaceOfBranch(probe.scene, probe.value);
        Trace(place ? fmt::format("Nije nasao scenu ({})", place->ToString()) : "Nije nasao scenu");
    }
    return index;
}

}  // namespace

int GetNextScene() {
    const int current = Book().GetCurrentNumOfScene();
    const auto scene = Book().GetCurrentScene();
    const auto branch = scene ? GetBranch(scene->nameScene) : std::nullopt;
    if (!branch) return current + 1;

    Trace("Scena sadrzi NextScene_");
    Probe probe{scene->nameScene, *branch};
    for (const Block& block : blocks) {
        // After a block without a result the loop goes on, testing later blocks against the value
        // that the readers left.
        if (block.value != probe.value) continue;
        if (!block.trace.empty()) Trace(block.trace);
        if (const auto result = Apply(block.rules, probe)) return *result;
    }
    return FindScene(*Book().GetCurrentChapter(), probe);
}

int GetStartScene() {
    const auto chapter = Book().GetCurrentChapter();
    if (!chapter) return 0;
    Probe probe{chapter->name};
    // A chapter without a rule, or one whose needed branch was never saved, starts at scene 0.
    return Apply(startRules, probe).value_or(0);
}

bool IsReadByRules(std::string_view nameScene, std::string_view value) {
    // These values count as read by the rules whichever scene saved them.
    if (std::ranges::find(blocks, value, &Block::value) != std::end(blocks)) return true;
    const auto decision = std::ranges::find(decisions, nameScene, &Decision::scene);
    return decision != std::end(decisions) &&
           std::ranges::find(decision->values, value) != decision->values.end();
}

std::vector<std::string> GetNextActionsForScene(std::string_view nameScene) {
    throw engine::Fault(fmt::format("listing the next actions of {} is not implemented", nameScene));
}

}  // namespace quenby::GlobalVariables
