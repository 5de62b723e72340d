/*
 * Treats the children of an object as a list of items, and finds, adds and unmarks them. Nothing
 * is cached: each query walks the children anew, so copies just added are seen.
 */
#include "avatar/editor/ItemList.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace quenby::ItemList {
namespace {

// Returns the first match in child order, or an empty reference that the caller has to test.
Item FirstThat(const engine::Object& list, const auto& fits) {
    const std::vector<Item> items = Items(list);
    const auto found = std::ranges::find_if(items, fits);
    return found == items.end() ? Item() : *found;
}

}  // namespace

std::vector<Item> Items(const engine::Object& list) {
    std::vector<Item> items;
    for (const auto& child : list.Children()) {
        // Names double as ids, so an id containing "Item" would hide its item from every function
        // here.
        if (!engine::Contains(child->Name(), "Item"))
            items.push_back(child->GetComponent<EditorScrollItem>());
    }
    return items;
}

Item Find(const engine::Object& list, std::string_view id) {
    return FirstThat(list, [id](const Item& item) { return item->Id() == id; });
}

Item FirstUnlocked(const engine::Object& list) {
    return FirstThat(list, [](const Item& item) { return !item->IsLocked(); });
}

Item AddCopy(engine::Object& pattern, const std::string& id) {
    const auto copy = pattern.Clone(pattern.Parent());
    // Naming the copy also matters for Items, which skips a child that bears a template's name.
    copy->SetName(id);
    copy->SetActive(true);
    return copy->GetComponent<EditorScrollItem>();
}

void UnmarkAll(const engine::Object& list) {
    for (const Item& item : Items(list)) item->Deselect();
}

}  // namespace quenby::ItemList
