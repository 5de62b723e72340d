/*
 * Brings the editor's locks in line with what the player owns, and records new unlocks. Two stores
 * are involved: the unlock file, for the lists in LockableLists, and single saved keys for
 * everything else, outfits of clothesContent included. On start the file's state is loaded or
 * generated, then extended to the present lists, and only then applied to the items.
 */
#include "avatar/editor/EditorChapterManager.h"
#include "avatar/editor/ItemList.h"
#include "engine/core/Strings.h"
#include "story/model/SaveManager.h"

namespace quenby {

void EditorChapterManager::UnlockItems() {
    if (auto saved = UnlockFile::Load()) {
        unlocks = std::move(*saved);
    } else {
        // Without a loadable state the free items are worked out afresh and saved.
        GenerateUnlocksState();
    }
    UpdateUnlocksIfNeeded();
    ReadUnlockState();
    UnlockClothes();
}

void EditorChapterManager::GenerateUnlocksState() {
    unlocks = {};
    for (const LockableList& row : LockableLists()) {
        const engine::Object& list = *(this->*row.list);
        const int freeCount = std::min(list.ChildCount(), row.freeLimit);
        for (const Item& item : ItemList::Items(list)) {
            // The id is the number in the object's name, not its position, so reordering the
            // children does not change which items are free.
            const int id = engine::ParseInt(item->Id());
            unlocks.AddUnit(row.place, id, id < freeCount);
        }
    }
    unlocks.Save();
}

void EditorChapterManager::UpdateUnlocksIfNeeded() {
    for (const LockableList& row : LockableLists()) {
        const engine::Object& list = *(this->*row.list);
        // ChildCount includes the template, Items does not, so the two counts differ by one for a
        // list with a single template.
        const bool countsTemplate = row.place.category == "Clothes";
        unlocks.Extend(row.place,
                       countsTemplate ? list.ChildCount() : static_cast<int>(ItemList::Items(list).size()));
    }
    unlocks.Save();
}

void EditorChapterManager::ReadUnlockState() {
    for (const LockableList& row : LockableLists()) {
        const std::vector<Item> items = ItemList::Items(*(this->*row.list));
        const std::vector<int> states = ReadType(unlocks.Section(row.place), row.place.unit);
        for (std::size_t i = 0; i < std::min(items.size(), states.size()); ++i) items[i]->Unlock();
    }
}

// Gives one number for each child named `s`, in the order of `Children`.
std::vector<int> EditorChapterManager::ReadType(const engine::XmlElement& xe, std::string_view s) {
    std::vector<int> states;
    for (const engine::XmlElement* unit : xe.Children(s)) states.push_back(engine::ParseInt(unit->text));
    return states;
}

void EditorChapterManager::UnlockClothes() {
    using SaveManager::HasKey;
    // An outfit needs just one of three proofs: its own key, its promotion's key or its story key.
    for (const Item& outfit : ItemList::Items(*clothesContent)) {
        // The flag is tested first because promotionId is 0 by default; without it a key
        // "Promotion_0" would open every ordinary outfit.
        const bool isPromoted =
            outfit->isLimitedEditionItem && HasKey("Promotion_" + std::to_string(outfit->promotionId));
        const bool isEarned = !outfit->storyKey.empty() && HasKey(outfit->storyKey);
        if (HasKey(outfit->UnlockKey()) || isPromoted || isEarned) outfit->Unlock();
    }
}

// Both branches save at once. The key written for an item without a row is the one that
// UnlockClothes looks for.
void EditorChapterManager::UpdateUnlocks(Item esi) {
    if (const LockableList* row = LockableListOf(*esi)) {
        unlocks.Unlock(row->place, engine::ParseInt(esi->Id()));
        unlocks.Save();
    } else {
        SaveManager::SetInt(esi->UnlockKey(), 1);
        SaveManager::Save();
    }
}

}  // namespace quenby
