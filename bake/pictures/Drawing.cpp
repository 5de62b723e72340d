/*
 * Takes an SVG file apart into sprites, each with markup that draws it alone. Outline walks the
 * tree once to collect sprites, ids and styles, and Isolate then rebuilds a sprite within its
 * parent groups, along with the definitions it refers to. A file without sprites becomes a single
 * one, named after the file. Nodes are mere handles into the parsed document, so the XmlFile must
 * outlive the Outline, while finished sprites hold plain strings and numbers.
 */
#include "pictures/Drawing.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "core/Text.h"
#include "core/XmlFile.h"

namespace bake {
namespace {

using Node = pugi::xml_node;

bool IsSprite(Node node) {
    // The class is a list of words: "sprite big" counts, "sprites" does not.
    return std::ranges::count(Split(node.attribute("class").value()), "sprite") > 0;
}

std::string Markup(Node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

std::string Attributes(Node node, const std::set<std::string_view>& without = {}) {
    pugi::xml_document document;
    // The attributes are printed on a bare element and cut out of its tag. The blank before the
    // first one stays, so that callers can paste the result right behind a tag's name.
    Node copy = document.append_child("g");
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (!without.contains(attribute.name())) copy.append_copy(attribute);
    }
    const std::string tag = Markup(copy);
    return tag.substr(2, tag.size() - std::string_view("<g/>").size());
}

Box ReadBox(const XmlFile& file, Node node, const char* attribute) {
    const std::vector<double> numbers = file.Numbers(node, attribute, 4);
    if (numbers[2] <= 0 || numbers[3] <= 0) file.Fail(node, fmt::format("\"{}\" is empty", attribute));
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Box ReadViewBox(const XmlFile& file) {
    const Node root = file.Root();
    const Box size{0, 0, root.attribute("width").as_double(), root.attribute("height").as_double()};
    // A viewBox wins over width and height. With neither usable, ReadBox reports the missing
    // viewBox.
    const bool onlySized = !root.attribute("viewBox") && size.width > 0 && size.height > 0;
    return onlySized ? size : ReadBox(file, root, "viewBox");
}

/// Lifts sprites out of a file together with just what they refer to, so that a sprite's markup, and with it
/// its place in the cache, stays the same while the rest of the file is edited.
class Outline {
public:
    explicit Outline(const XmlFile& file) : file(file) { Visit(file.Root(), false); }

    const std::vector<Node>& Sprites() const { return sprites; }

    std::string Isolate(Node sprite) const {
        std::string body = Markup(sprite);
        // Parents are wrapped around from the inside out, because their transforms and paint apply
        // to the sprite. Visit never lists the root as a sprite, so the climb always ends there.
        // The ids are dropped, so that a reference to a parent finds its definition and not this
        // wrapper.
        for (Node parent = sprite.parent(); parent != file.Root(); parent = parent.parent()) {
            body = fmt::format("<{0}{1}>{2}</{0}>", parent.name(), Attributes(parent, {"id"}), body);
        }
        std::set<Node> used;
        FindReferences(styles + body, used);
        std::string definitions;
        // Going through `byId` gives the order of the ids. The set compares handles, whose order
        // may change from run to run and with it the markup.
        for (const auto& [id, node] : byId) {
            // What lies within the sprite is already in the body.
            if (used.contains(node) && !IsWithin(node, sprite)) definitions += Markup(node);
        }
        return fmt::format("{}<defs>{}</defs>{}", styles, definitions, body);
    }

private:
    static bool IsWithin(Node node, Node ancestor) {
        while (node && node != ancestor) node = node.parent();
        return node == ancestor;
    }

    void Visit(Node parent, bool withinSprite) {
        for (const Node node : parent.children()) {
            // Should an id occur twice, the first element keeps it.
            if (const pugi::xml_attribute id = node.attribute("id")) byId.emplace(id.value(), node);
            if (node.name() == std::string_view("style")) styles += Markup(node);
            const bool isSprite = IsSprite(node);
            if (isSprite && withinSprite) file.Fail(node, "sprites may not nest");
            if (isSprite) sprites.push_back(node);
            Visit(node, withinSprite || isSprite);
        }
    }

    void FindReferences(const std::string& markup, std::set<Node>& used) const {
        // In "url(#glow)" the # is at 4 and the bracket at 9, which leaves the 4 letters of
        // "glow". The & ends a name because quotes inside attributes are printed as entities.
        // Colours such as "#fff" are looked up too, and dropped unless an id has that name.
        for (size_t at = markup.find('#'); at != markup.npos; at = markup.find('#', at + 1)) {
            const size_t end = markup.find_first_of("\"')& ", at);
            const auto target = byId.find(markup.substr(at + 1, end - at - 1));
            // Only a node that is new to the set is followed, so elements that refer to each other
            // do not recurse forever.
            if (target != byId.end() && used.insert(target->second).second) {
                FindReferences(Markup(target->second), used);
            }
        }
    }

    const XmlFile& file;
    std::map<std::string, Node> byId;
    std::string styles;
    std::vector<Node> sprites;
};

Sprite ReadSprite(const XmlFile& file, Node node, std::string name, std::string markup) {
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.markup = std::move(markup);
    sprite.rootAttributes =
        Attributes(file.Root(), {"xmlns", "width", "height", "viewBox", "preserveAspectRatio"});
    sprite.viewBox = ReadViewBox(file);
    if (node.attribute("data-box")) sprite.box = ReadBox(file, node, "data-box");
    if (node.attribute("data-border"))
        std::ranges::copy(file.Numbers(node, "data-border", 4), sprite.border.begin());
    return sprite;
}

Sprite ReadWhole(const XmlFile& file, std::string name) {
    std::string markup;
    for (const Node child : file.Root().children()) markup += Markup(child);
    Sprite sprite = ReadSprite(file, file.Root(), std::move(name), std::move(markup));
    // A whole file keeps its full view box, margins included, unless it has a data-box.
    sprite.box = sprite.box.value_or(sprite.viewBox);
    return sprite;
}

}  // namespace

Drawing::Drawing(const Source& source) {
    // By default pugixml drops text made only of blanks, which would run together words in
    // neighbouring elements.
    const XmlFile file(source, pugi::parse_default | pugi::parse_ws_pcdata);
    scale = file.Number(file.Root(), "data-scale", 1);
    if (scale <= 0) file.Fail(file.Root(), "\"data-scale\" must be above 0");

    const Outline outline(file);
    std::set<std::string> names;
    for (const Node node : outline.Sprites()) {
        // The id serves as the name, so a sprite without one fails here.
        const std::string name = file.Text(node, "id");
        if (!names.insert(name).second) file.Fail(node, fmt::format("a second sprite is named \"{}\"", name));
        sprites.push_back(ReadSprite(file, node, name, outline.Isolate(node)));
    }
    single = sprites.empty();
    if (single) sprites.push_back(ReadWhole(file, source.Stem()));
}

}  // namespace bake
