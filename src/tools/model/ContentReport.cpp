#include "tools/model/ContentReport.h"

#include <algorithm>

#include <fmt/format.h>

#include "story/model/Project.h"

namespace quenby {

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

std::vector<ContentMistake> ContentReport::Mistakes() const {
    std::vector<ContentMistake> sorted = mistakes;
    std::ranges::stable_sort(sorted, [](const ContentMistake& a, const ContentMistake& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return sorted;
}

}  // namespace quenby
