#pragma once

#include <string_view>
#include <vector>

#include "avatar/items/EditorScrollItem.h"

/// A list of the editor is an object whose children are its items. One with "Item" in its name is the
/// template that the others were copied from, and no item.
namespace quenby::ItemList {

using Item = engine::Ref<EditorScrollItem>;

std::vector<Item> Items(const engine::Object& list);
/// Empty when the list has no such item.
Item Find(const engine::Object& list, std::string_view id);
Item FirstUnlocked(const engine::Object& list);
/// Appends a copy of the template, shown and named by the id.
Item AddCopy(engine::Object& pattern, const std::string& id);
void UnmarkAll(const engine::Object& list);

}  // namespace quenby::ItemList
