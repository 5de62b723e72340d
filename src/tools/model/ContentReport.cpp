/*
 * Gathers what the content check finds into one sorted list without repeats. Direct findings and
 * thrown faults go through Add, logged lines through AddLogged, and both meet in Keep, which
 * settles who speaks for a place. Mistakes that may be mere consequences wait in `following` until
 * Mistakes() can see whether their cause has a mistake of its own. Files are stored under their
 * ResourceName, so names given to HasMistakeIn or as a cause must have that form too.
 */
#include "tools/model/ContentReport.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "story/model/Project.h"

namespace quenby {
namespace {

/// A file and line that a logged line names, such as "Quenby/Stages/1.xml:12", and where the words after it
/// begin when it stands in front.
struct NamedPlace {
    std::string file;
    int line = 0;
    std::size_t rest = 0;
};

std::optional<NamedPlace> PlaceIn(std::string_view text) {
    for (const std::string_view extension : {".xml", ".json", ".txt", ".svg", ".abc", ".sox"}) {
        const std::size_t at = text.find(extension);
        if (at == std::string_view::npos) continue;
        const std::size_t start = text.find_last_of(" (\"", at) + 1;
        std::size_t end = at + extension.size();
        NamedPlace place{std::string(text.substr(start, end - start))};
        if (text.substr(end).starts_with(':')) {
            const std::size_t digits = std::min(text.find_first_not_of("0123456789", end + 1), text.size());
            if (const auto line = engine::TryParseInt(text.substr(end + 1, digits - end - 1))) {
                place.line = *line;
                end = digits;
            }
        }
        // A bracket before the name means that the place is only mentioned within the sentence, so
        // rest stays 0 and the text is kept whole.
        if (text.substr(end).starts_with(": ") && text.substr(0, start).find('(') == std::string_view::npos)
            place.rest = end + 2;
        return place;
    }
    return std::nullopt;
}

}  // namespace

std::string ToString(const ContentMistake& mistake) {
    if (mistake.file.empty()) return mistake.message;
    if (mistake.line == 0) return fmt::format("{}: {}", mistake.file, mistake.message);
    return fmt::format("{}:{}: {}", mistake.file, mistake.line, mistake.message);
}

std::string ResourceName(std::string_view path) {
    const std::string project = GlobalVariables::projectName + "/";
    if (path.starts_with(project)) path.remove_prefix(project.size());
    return std::string(path);
}

void ContentReport::Add(engine::Place place, std::string message, std::string_view scene) {
    Add(ResourceName(place.file), place.line, std::move(message), scene);
}

void ContentReport::Add(std::string file, int line, std::string message, std::string_view scene) {
    Keep(ContentMistake{ResourceName(file), line, std::move(message)}, false);
    if (!scene.empty()) scenes.emplace(scene);
}

/// One mistake at a place: the check's own words go before what a reader logged there, and what follows at
/// the same line would only repeat it.
void ContentReport::Keep(ContentMistake mistake, bool isLogged) {
    const auto here = std::ranges::find_if(mistakes, [&](const ContentMistake& other) {
        return other.file == mistake.file && other.line == mistake.line &&
               (mistake.line > 0 || other.message == mistake.message);
    });
    if (here == mistakes.end()) {
        mistakes.push_back(std::move(mistake));
        // `logged` runs parallel to `mistakes`: an entry added to one needs its partner in the
        // other.
        logged.push_back(isLogged);
    } else if (!isLogged && logged[here - mistakes.begin()]) {
        *here = std::move(mistake);
        logged[here - mistakes.begin()] = false;
    }
}

// This goes through Add, so a thrown fault counts as the check's own words and replaces a line
// logged at the same place.
void ContentReport::AddFault(std::string_view text, std::string_view file, std::string_view scene) {
    const auto named = PlaceIn(text);
    if (!named) return Add(std::string(file), 0, std::string(text), scene);
    Add(named->file, named->line, std::string(text.substr(named->rest)), scene);
}

void ContentReport::AddLogged(std::string_view text, std::string_view place) {
    NamedPlace at{std::string(place)};
    if (const auto named = PlaceIn(text)) {
        at = *named;
    } else if (const auto given = PlaceIn(std::string(place) + ": ")) {
        // The rest found here counts within `place`, not within `text`, so it is dropped and the
        // whole text is kept.
        at = NamedPlace{given->file, given->line};
    }
    Keep(ContentMistake{ResourceName(at.file), at.line, std::string(text.substr(at.rest))}, true);
}

// The listener keeps a reference to the report, which must outlive this object.
LoggedMistakes::LoggedMistakes(ContentReport& report)
    : subscription(engine::Log::Listen([&report](engine::Log::Kind kind, std::string_view text) {
          if (kind != engine::Log::Kind::Info) report.AddLogged(text, engine::Log::CurrentPlace());
      })) {}

void ContentReport::AddFollowing(engine::Place place, std::string message, std::string cause,
                                 std::string_view scene) {
    following.emplace_back(ContentMistake{ResourceName(place.file), place.line, std::move(message)},
                           std::move(cause));
    if (!scene.empty()) scenes.emplace(scene);
}

std::vector<ContentMistake> ContentReport::Mistakes() const {
    std::vector<ContentMistake> sorted = mistakes;
    for (const auto& [mistake, cause] : following) {
        const auto explains = [&](const ContentMistake& other) {
            return other.file == cause || (other.file == mistake.file && other.line == mistake.line);
        };
        // The test runs against the growing list, so of two following mistakes at one line only
        // the first added is told.
        if (std::ranges::none_of(sorted, explains)) sorted.push_back(mistake);
    }
    // The stable sort keeps mistakes at one file and line in the order in which they were added.
    std::ranges::stable_sort(sorted, [](const ContentMistake& a, const ContentMistake& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return sorted;
}

}  // namespace quenby
