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
    for (const std::string_view extension : {".xml:", ".json:", ".txt:", ".svg:", ".abc:", ".sox:"}) {
        const std::size_t at = text.find(extension);
        if (at == std::string_view::npos) continue;
        const std::size_t start = text.find_last_of(" (\"", at) + 1;
        std::size_t end = at + extension.size();
        const std::size_t digits = text.find_first_not_of("0123456789", end);
        const auto line = engine::TryParseInt(text.substr(end, digits - end));
        NamedPlace place{std::string(text.substr(start, at + extension.size() - 1 - start)), line.value_or(0)};
        end = line ? digits : end;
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
    ContentMistake mistake{ResourceName(file), line, std::move(message)};
    const auto same = [&](const ContentMistake& other) {
        return other.file == mistake.file && other.line == mistake.line && other.message == mistake.message;
    };
    if (std::ranges::none_of(mistakes, same)) mistakes.push_back(std::move(mistake));
    if (!scene.empty()) scenes.emplace(scene);
}

void ContentReport::AddLogged(std::string_view text, std::string_view place) {
    NamedPlace at{std::string(place)};
    if (const auto named = PlaceIn(text)) {
        at = *named;
    } else if (const auto given = PlaceIn(std::string(place) + ": ")) {
        at = NamedPlace{given->file, given->line};
    }
    // What follows from a mistake that is reported already would only repeat it.
    const std::string file = ResourceName(at.file);
    const auto here = [&](const ContentMistake& other) { return other.file == file && other.line == at.line; };
    if (std::ranges::any_of(mistakes, here)) return;
    Add(file, at.line, std::string(text.substr(at.rest)));
}

LoggedMistakes::LoggedMistakes(ContentReport& report)
    : subscription(engine::Log::Listen([&report](engine::Log::Kind kind, std::string_view text) {
          if (kind != engine::Log::Kind::Info) report.AddLogged(text, engine::Log::CurrentPlace());
      })) {}

std::vector<ContentMistake> ContentReport::Mistakes() const {
    std::vector<ContentMistake> sorted = mistakes;
    std::ranges::stable_sort(sorted, [](const ContentMistake& a, const ContentMistake& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return sorted;
}

}  // namespace quenby
