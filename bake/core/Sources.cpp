/*
 * Loads a folder tree into memory and looks files up by name.
 */
#include "core/Sources.h"

namespace bake {

Sources::Sources(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string file = entry.path().filename();
        if (!entry.is_regular_file() || file.starts_with('.') || file.ends_with('~')) continue;
        // For the folder "res", the file "res/Texture/Icons.svg" is named "Texture/Icons.svg".
        const std::string name = entry.path().lexically_relative(folder);
        // The map never moves its elements, so the pointers from Find and Matching hold while this
        // object lives, and sorting hides the directory's own order.
        files[name] = {name, entry.path(), ReadFile(entry.path())};
    }
}

const Source* Sources::Find(const std::string& name) const {
    const auto found = files.find(name);
    return found == files.end() ? nullptr : &found->second;
}

std::vector<const Source*> Sources::Matching(std::string_view prefix, std::string_view suffix) const {
    std::vector<const Source*> matches;
    for (const auto& [name, source] : files) {
        if (name.starts_with(prefix) && name.ends_with(suffix)) matches.push_back(&source);
    }
    return matches;
}

}  // namespace bake
