/*
 * Stores the interface strings as one ordered list and fills it from the chosen language's file.
 * Add builds the list, RefreshTexts overwrites the texts by position, and the other methods search
 * it or compare it with a file.
 */
#include "localisation_sound/model/InterfaceTexts.h"

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"
#include "localisation_sound/model/ChosenLanguage.h"
#include "localisation_sound/model/Notices.h"
#include "story/model/Project.h"

namespace quenby {
namespace {

struct Entry {
    std::string_view key;
    std::string text;
};

// The list is created on first use, because Add runs while static fields are still being
// initialised. A deque keeps references to its elements valid when more are appended, which the
// fields bound by Add depend on.
std::deque<Entry>& Entries() {
    static std::deque<Entry> entries;
    return entries;
}

// Counted from 0, 66 is blog and 71 is storyItemNotPurchase, so both numbers must follow if the
// declarations shift.
bool SpellsOutLineBreaks(std::size_t position) {
    return position == 66 || position == 71;
}

bool IsNeverShaped(std::size_t position) {
    return position >= 42 && position <= 46;
}

/// Where the entry at that position is written, or the last one when the file is shorter.
std::string PlaceOfEntry(const engine::XmlElement& root, std::size_t position) {
    // With no children, size() - 1 below would wrap around to a huge index.
    if (root.children.empty()) return root.place.ToString();
    return root.children[std::min(position, root.children.size() - 1)].place.ToString();
}

}  // namespace

std::string& InterfaceTexts::Add(std::string_view key, std::string_view english) {
    return Entries().emplace_back(Entry{key, std::string(english)}).text;
}

void InterfaceTexts::RefreshTexts() {
    const std::string path = GlobalVariables::projectName + "/XML/Language/Language" + chosenLanguage;
    if (!engine::Resources::FindText(path)) return;
    const engine::XmlElement root = engine::LoadXml(path);

    std::deque<Entry>& entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The file ran out. With 100 entries, texts 0 to 99 are already replaced and the rest keep
        // what they had. The place logged is that of the first misplaced entry: if only "back" is
        // left out, that is position 16, not the end of the file. A short file always has one, so
        // the result can be dereferenced.
        if (i == root.children.size()) {
            return engine::Log::Info("Error XML parssing.... (" +
                                     PlaceOfEntry(root, *FirstMisplacedEntry(root)) + ")");
        }
        const std::string& text = root.children[i].text;
        entries[i].text = SpellsOutLineBreaks(i) ? engine::ReplaceAll(text, "\\n", "\n") : text;
    }
    // Reached only when every text was freshly read, so none is shaped twice.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!IsNeverShaped(i)) entries[i].text = ShapeForLanguage(entries[i].text);
    }
}

std::vector<std::string_view> InterfaceTexts::Keys() {
    std::vector<std::string_view> keys;
    for (const Entry& entry : Entries()) keys.push_back(entry.key);
    return keys;
}

std::optional<std::size_t> InterfaceTexts::FirstMisplacedEntry(const engine::XmlElement& root) {
    const std::deque<Entry>& entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The size is tested first, so a short file is never read past its end. Surplus entries at
        // the end are not reported.
        if (i == root.children.size() || root.children[i].name != entries[i].key) return i;
    }
    return std::nullopt;
}

// Interface strings are searched before notices, so a key found in both gives the interface
// string.
std::string InterfaceTexts::Text(std::string_view key) {
    for (const Entry& entry : Entries()) {
        if (entry.key == key) return entry.text;
    }
    return Notice(key);
}

}  // namespace quenby
