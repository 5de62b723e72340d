#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Files.h"

namespace bake {

struct Source {
    /// The path below the resources folder, such as "Texture/Icons.svg".
    std::string name;
    /// The path as errors show it.
    std::string location;
    Bytes bytes;

    std::string Stem() const { return fs::path(name).stem(); }
    std::string WithExtension(const char* extension) const {
        return fs::path(name).replace_extension(extension);
    }
};

/// Every file of the resources folder, but for hidden files and editors' backups.
class Sources {
public:
    explicit Sources(const fs::path& folder);

    const Source* Find(const std::string& name) const;
    /// The files whose names begin and end so, in the order of their names.
    std::vector<const Source*> Matching(std::string_view prefix, std::string_view suffix = "") const;

private:
    std::map<std::string, Source> files;
};

}  // namespace bake
