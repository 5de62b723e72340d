#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Xml.h"
#include "tools/model/ContentCheck.h"

namespace quenby {

/// The mistakes found so far, each once.
class ContentReport {
public:
    /// A mistake of the scene's files, when it is named.
    void Add(engine::Place place, std::string message, std::string_view scene = {});
    void Add(std::string file, int line, std::string message, std::string_view scene = {});
    /// Whether a mistake was found in the scene's own files, which then explains whatever goes wrong after
    /// it.
    bool Concerns(std::string_view scene) const { return scenes.contains(std::string(scene)); }
    bool ConcernsAny() const { return !scenes.empty(); }
    bool HasMistakeIn(std::string_view file) const {
        return std::ranges::any_of(mistakes,
                                   [&](const ContentMistake& mistake) { return mistake.file == file; });
    }

    /// A mistake that follows from the file `cause`, and is told only while that file has none of its own.
    void AddFollowing(engine::Place place, std::string message, std::string cause,
                      std::string_view scene = {});
    /// A fault that a reader threw while the check read `file`: at the place that it names in front, or else
    /// at the file.
    void AddFault(std::string_view text, std::string_view file, std::string_view scene = {});
    /// A line that a reader, a builder or an action logged: at the place that it names in front, or else at
    /// the place that the log was told of.
    void AddLogged(std::string_view text, std::string_view place);

    /// Whether this is the first time that the check asks about `what`: a name that is wrong everywhere is
    /// told where it is first met.
    bool IsFirst(std::string what) { return asked.insert(std::move(what)).second; }

    std::vector<ContentMistake> Mistakes() const;

private:
    void Keep(ContentMistake mistake, bool isLogged);

    std::vector<ContentMistake> mistakes;
    /// Whether each of `mistakes` is a line of the log.
    std::vector<bool> logged;
    /// Each with the file that it follows from.
    std::vector<std::pair<ContentMistake, std::string>> following;
    std::set<std::string> scenes;
    std::set<std::string> asked;
};

/// While it lives, every warning and error of the log, and every fault that the engine catches, is a mistake
/// of the report.
class LoggedMistakes {
public:
    explicit LoggedMistakes(ContentReport& report);

private:
    engine::Log::Subscription subscription;
};

/// The path of a resource under the resource folders, without the project's name in front.
std::string ResourceName(std::string_view path);

}  // namespace quenby
