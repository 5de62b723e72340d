/*
 * Checks the two sides of the blog: the posts, read from one XML file for each chapter and
 * language, and the saved state with its counts and chosen titles. The tests write files or keys
 * into the fixture's storage and read them back through ReadBlogPosts and BlogState.
 */
#include "localisation_sound/model/ChosenLanguage.h"
#include "menus/model/BlogPosts.h"
#include "menus/model/BlogState.h"
#include "story/model/PlayerProfile.h"
#include "story/model/SaveManager.h"
#include "support/StoryTest.h"

using namespace quenby;
using namespace testing;

namespace {

using BlogFiles = tests::StoryTest;

// The four asterisks stand where the player's name is filled in, in titles, content and comments
// alike.
constexpr std::string_view onePost = R"(<blogs><blog id="0">
    <titles><title ind="0" default="0">**** first</title><title ind="1" default="1">Default</title>
            <title ind="2" default="0">Third</title></titles>
    <content>By ****</content><comments><comment>Hi ****</comment></comments></blog></blogs>)";

TEST_F(BlogFiles, TheSavedKeyChoosesTheTitleAndTheNameIsFilledIn) {
    chosenLanguage = "_usa";
    GlobalVariables::strMyName = "Robin";
    WriteXml("1/_usa/Blog_1.xml", onePost);
    const BlogData post = ReadBlogPosts().at(0);
    EXPECT_EQ(post.title, "Default");
    EXPECT_EQ(post.content, "By Robin");
    EXPECT_EQ(post.comments.at(0).commentContent, "Hi Robin");
    // The saved key is not the title's index: 3 picks the title with ind 2, while 0 picks the one
    // with ind 0. Before any key is planted, the title marked as default is shown.
    for (const auto& [key, title] : {std::pair{3, "Third"}, {0, "Robin first"}}) {
        SaveManager::SetInt("Blog_0", key);
        EXPECT_EQ(ReadBlogPosts().at(0).title, title);
    }
}

TEST_F(BlogFiles, ChaptersAreReadUpToTheCurrentOneAndAMissingFileTakesNoNumbers) {
    chosenLanguage = "_usa";
    for (const char* file : {"1/_usa/Blog_1.xml", "3/_usa/Blog_3.xml", "4/_usa/Blog_4.xml"})
        WriteXml(file, onePost);
    // A current chapter of 2 takes in the file of chapter 3 but not that of chapter 4.
    SaveManager::SetInt("currentChapter", 2);
    const std::vector<BlogData> posts = ReadBlogPosts();
    ASSERT_EQ(posts.size(), 2u);
    // The post of chapter 3 is the second one found, so its picture is number 2: the gap at
    // chapter 2 uses up no number.
    EXPECT_EQ(posts[1].imageLoc, "Quenby/BlogTextures/Blog_2");
    EXPECT_THAT(log.lines, Contains("NO FILE: Quenby/XML/2/_usa/Blog_2"));
}

TEST_F(BlogFiles, TheCountsGrowOnceForEachChapter) {
    BlogState::Renew(4);
    EXPECT_EQ(BlogState::Load().at(0).likes, 250);

    SaveManager::SetInt("currentChapter", 2);
    BlogState::Renew(5);
    const BlogState::Entry second = BlogState::Load().at(1);
    EXPECT_THAT(second.likes, AllOf(Ge(800), Le(849)));
    // For 800 likes this allows 480 to 799 comments.
    EXPECT_THAT(second.comments, AllOf(Ge(second.likes * 60 / 100), Lt(second.likes)));

    BlogState::NoteVisit();
    BlogState::Append();
    BlogState::Renew(6);
    // The chapter has not changed since the last renewal, so the likes stay, and the entry just
    // appended keeps its 0.
    EXPECT_EQ(BlogState::Load().at(1).likes, second.likes);
    EXPECT_EQ(BlogState::Load().at(3).likes, 0);
}

TEST_F(BlogFiles, ADamagedStateIsKeptAsideAndTheChosenTitlesStay) {
    SaveManager::SetInt("Blog_2", 3);
    // Text that breaks off, a wrong root and a count that is no number all lead back to a state of
    // three entries.
    for (const char* damaged :
         {"<Blogs><blog>", "<Other/>", "<Blogs><blog><likes>x</likes></blog></Blogs>"}) {
        data.Write("BlogState.xml", damaged);
        EXPECT_EQ(BlogState::Load().size(), 3u) << damaged;
        // remove() is true only if the file was there, and it clears the way for the next round.
        EXPECT_TRUE(std::filesystem::remove(data.Path() / "BlogState.xml.damaged"));
    }
    EXPECT_EQ(SaveManager::GetInt("Blog_1"), 1);
    EXPECT_EQ(SaveManager::GetInt("Blog_2"), 3);
}

}  // namespace
