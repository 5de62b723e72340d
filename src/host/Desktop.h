#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// A folder: `below` under `root`. The root is taken as it is, and no link below it is followed.
struct Place {
    std::filesystem::path root, below;
};

/// What the game does outside its own window and data folder.
class Desktop {
public:
    /// One that is not present opens and shows nothing, and keeps its pictures in the data folder.
    explicit Desktop(bool isPresent) : isPresent(isPresent) {}

    /// Only web and mail links are opened.
    void OpenLink(const std::string& link) const;
    void Notify(const std::string& text) const;
    Place PicturesFolder() const;

private:
    bool isPresent;
};

/// A web or mail link with its blanks and control characters escaped; nothing for any other text.
std::optional<std::string> SafeLink(std::string_view link);

}  // namespace host
