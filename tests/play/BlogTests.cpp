/*
 * Checks the blog from both its entrances, the story and the main menu, by tapping through the
 * game and reading the texts on screen. The fixture skips the first run, and each test then starts
 * the game itself or lets NameTheNewPost do so. A post takes a moment to open, so the tests wait
 * for its title before they look at the rest of the page.
 */
#include <gmock/gmock.h>

#include "support/Reader.h"

namespace tests {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Blog : public testing::Test {
protected:
    Blog() { player.SkipFirstRun(); }

    /// Takes the second title for the first chapter's new post.
    void NameTheNewPost() {
        // Set before the start, so that the story opens a little ahead of the choice of titles.
        reader.PresetPosition(0, 2, 8);
        player.Start();
        reader.OpenStory();
        reader.ReadUntilChoice();
        reader.Answer(1);
        player.WaitForScreen("BlogScene");
    }

    void WaitForPost(std::string_view title) {
        player.WaitUntil(title, [&] { return player.Text("Post/Content/Words/Title") == title; });
        player.Wait(0.3);
    }

    void OpenAndScroll(std::string_view tile, std::string_view title) {
        player.Tap(tile);
        WaitForPost(title);
        player.Do("drag 540 1800 540 300");
        player.Wait(1);
    }

    // Declared before the reader, which is built from it: members are initialised in this order.
    Player player;
    Reader reader{player};
};

TEST_F(Blog, ANewPostLeadsFromTheStoryToTheBlogAndBack) {
    const std::string title = "I Have Been Kidnapped by a Baker";
    NameTheNewPost();
    player.WaitUntil("the popup", [&] { return player.Text("NewPost/Card/Title") == title; });
    player.Tap("ButtonYes");
    WaitForPost(title);
    EXPECT_EQ(player.Text("Byline/Likes/Text"), "0");
    EXPECT_FALSE(player.Sees("Comments/Heading"));

    player.Tap("ButtonBack");
    player.WaitForScreen("Gameplay");
    reader.ReadUntilLine("Let the record show it");

    player.Tap("ButtonBlog");
    player.Tap("Posts/3");
    WaitForPost(title);
}

TEST_F(Blog, FromTheMenuItShowsTheUnlockedPostsWithTheirOwnCommentsAndLeadsHome) {
    player.Start();
    player.Tap("ButtonBlog");
    OpenAndScroll("Posts/2", "The Boy Who Sank My Boat");
    EXPECT_THAT(player.Texts(), Contains("Robin, go and find that boy immediately."));
    player.Back();
    player.Wait(0.3);
    // The list stops at the second post, since no title has been chosen for the new one in this
    // game.
    EXPECT_FALSE(player.Sees("Posts/3"));
    EXPECT_EQ(player.Text("2/Words/Excerpt"), "An old picture, from a box I shouldn't have opened...");

    player.Do("drag 540 1500 540 1000");
    player.Wait(2);
    OpenAndScroll("Posts/1", "My Editor Is Asleep");
    EXPECT_THAT(player.Texts(), Contains("I would die for this dog."));
    // The page opened just before held this comment, and none of it may stay behind on the next
    // post's page.
    EXPECT_THAT(player.Texts(), Not(Contains(HasSubstr("find that boy"))));

    player.Back();
    player.Wait(0.3);
    player.Back();
    player.WaitForScreen("MainMenu");
}

TEST_F(Blog, AShortPostIsShownWholeAndAnAnnouncedOneThatIsNotLoadedIsPassedOver) {
    // The file now holds post 0 alone, so the post that the story announces isn't in it. The blog
    // then opens on the short one, with no popup to answer first.
    player.files.Write("XML/1/_usa/Blog_1.xml", R"(<blogs><blog id="0">
        <titles><title ind="0" default="1">Hello</title></titles><content>Short.</content></blog></blogs>)");
    NameTheNewPost();
    player.Wait(0.5);
    EXPECT_EQ(player.Text("Excerpt"), "Short.");
    player.Tap("ButtonBack");
    player.WaitForScreen("Gameplay");
}

}  // namespace
}  // namespace tests
