/*
 * Turns a set of file changes into one text and back. {"a.txt": "hi", "b.txt": nothing} becomes
 * "step", "write 2 a.txt", "hi", "remove b.txt" and "end", each with a line's end. `Read` stops
 * only when exactly the ending is left, so a text cut short throws a `Fault` instead of giving
 * half a step.
 */
#include "engine/core/Journal.h"

#include <fmt/format.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Fault.h"
#include "engine/core/Strings.h"

namespace engine::Journal {
namespace {

constexpr std::string_view heading = "step\n", ending = "end\n";

/// Takes one line off the front of `text`.
std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    if (end == text.npos) throw Fault("it ends in the middle of a line");
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

std::string CheckedName(std::string_view name) {
    // The path is dropped; the call is there to refuse a name outside the data folder.
    DataFolder::File(name);
    return std::string(name);
}

/// "write SIZE NAME", then that many bytes and a line's end; or "remove NAME".
void ReadChange(std::string_view line, std::string_view& text, Changes& changes) {
    if (line.starts_with("remove ")) {
        changes[CheckedName(line.substr(7))] = std::nullopt;
        return;
    }
    if (!line.starts_with("write ")) throw Fault(fmt::format("\"{}\" is no change", line));
    line.remove_prefix(6);
    const std::size_t space = line.find(' ');
    const std::optional<int> size = TryParseInt(line.substr(0, space));
    // The size must leave a byte for the line's end: "hi" needs 3 bytes, so a size of 2 fails when
    // only 2 are left.
    if (space == line.npos || !size || *size < 0 || static_cast<std::size_t>(*size) >= text.size() ||
        text[*size] != '\n')
        throw Fault(fmt::format("the content of {} is not whole", line.substr(space + 1)));
    // Taken by size, so the content may itself hold line breaks or "end".
    changes[CheckedName(line.substr(space + 1))] = std::string(text.substr(0, *size));
    text.remove_prefix(*size + 1);
}

}  // namespace

std::string Write(const Changes& changes) {
    std::string text(heading);
    for (const auto& [name, content] : changes) {
        text += content ? fmt::format("write {} {}\n{}\n", content->size(), name, *content)
                        : fmt::format("remove {}\n", name);
    }
    return text += ending;
}

Changes Read(std::string_view text) {
    if (!text.starts_with(heading)) throw Fault("it is no journal");
    text.remove_prefix(heading.size());
    Changes changes;
    while (text != ending) ReadChange(TakeLine(text), text, changes);
    return changes;
}

}  // namespace engine::Journal
