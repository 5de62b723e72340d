/*
 * Checks the bookkeeping an XmlElement does while it is read: which attributes and children were
 * looked up, and which optional ones were asked for but absent. Each row runs one way of reading
 * on the same small item, and ReadNames turns the marks into a list to compare.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Xml.h"

namespace engine {
namespace {

/// The names of an element's attributes and children that a reader has looked up, in the order written.
std::vector<std::string> ReadNames(const XmlElement& element) {
    // Goes through the fields directly, since a lookup by the element's methods would set the very
    // marks being inspected. The trailing = and the angle brackets tell attributes from children.
    std::vector<std::string> names;
    for (const XmlAttribute& attribute : element.attributes) {
        if (attribute.isRead) names.push_back(attribute.name + "=");
    }
    for (const XmlElement& child : element.children) {
        if (child.isRead) names.push_back("<" + child.name + ">");
    }
    return names;
}

TEST(Xml, NotesWhatAReaderLookedUpAndWhatItMissed) {
    struct Row {
        const char* reading;
        std::function<void(const XmlElement&)> read;
        std::vector<std::string> looked, missedAttributes, missedChildren;
    };
    // The item has no hidden attribute and no answer child, so asking for them is noted as a miss.
    // It has two line children, and asking for that name marks both.
    const Row rows[] = {
        {"nothing", [](const XmlElement&) {}, {}, {}, {}},
        {"an attribute required", [](const XmlElement& e) { e.IntAttribute("index"); }, {"index="}, {}, {}},
        {"attributes with a fallback",
         [](const XmlElement& e) {
             e.AttributeOr("type", "");
             e.BoolAttributeOr("hidden", false);
         },
         {"type="},
         {"hidden"},
         {}},
        {"one passed over", [](const XmlElement& e) { e.PassOver("type"); }, {"type="}, {}, {}},
        {"children by name",
         [](const XmlElement& e) {
             e.Children("line");
             e.FindChild("answer");
         },
         {"<line>", "<line>"},
         {},
         {"answer"}},
        {"the first child", [](const XmlElement& e) { e.Child("question"); }, {"<question>"}, {}, {}},
        {"the whole text",
         [](const XmlElement& e) { e.WholeText(); },
         {"<line>", "<line>", "<question>"},
         {},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reading);
        // Parsed anew for each row, because reading marks the element even through a const
        // reference and the marks stay.
        const XmlElement item = ParseXml(R"(<storyItem type="Choices" index="2">)"
                                         R"(<line>a</line><line>b</line><question>c</question></storyItem>)",
                                         "item.xml");
        row.read(item);
        EXPECT_EQ(ReadNames(item), row.looked);
        EXPECT_EQ(item.missedAttributes, row.missedAttributes);
        EXPECT_EQ(item.missedChildren, row.missedChildren);
    }
}

}  // namespace
}  // namespace engine
