/*
 * Builds the blog screen and opens posts from it. Start makes sure a stored state exists, creates
 * the tiles, renews the state for their number, copies it back into them, and then hides the
 * locked posts and announces the new one. The story names that post through the shared newBlogId,
 * which SetOpened clears once it is taken. The popup and a click on a tile both end in
 * OpenPreview, after setting the tile to show.
 */
#include "menus/blog/BlogManager.h"

#include "engine/core/Log.h"
#include "menus/blog/BlogFiles.h"
#include "menus/blog/BlogPreview.h"
#include "menus/blog/NewBlogDisplay.h"
#include "menus/model/BlogState.h"
#include "menus/panels/MenuManager.h"
#include "story/model/PlayerProfile.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryState.h"
#include "story/navigation/ScenaControler.h"

namespace quenby {

using GlobalVariables::newBlogId;

ENGINE_COMPONENT(BlogManager);

void BlogManager::Describe(engine::Type<BlogManager>& type) {
    type.Field("blogList", &BlogManager::blogList)
        .Field("blogTemplate", &BlogManager::blogTemplate)
        .Field("nbd", &BlogManager::nbd)
        .Field("newPostPopUp", &BlogManager::newPostPopUp)
        .Field("transitionCover", &BlogManager::transitionCover)
        .Field("preview", &BlogManager::preview)
        .Field("blogName", &BlogManager::blogName)
        .Field("blogAuthor", &BlogManager::blogAuthor)
        .Operation("SetOpened", &BlogManager::SetOpened)
        .Operation("GoBack", &BlogManager::GoBack);
}

void BlogManager::SetUp() {
    // A second manager removes itself and leaves instance pointing at the first.
    if (instance) return Owner().DestroyNow();
    instance = this;
}

void BlogManager::Start() {
    transitionCover->SetBool("IsOpen", true);
    blogName->SetText(GlobalVariables::strBlogName);
    blogAuthor->SetText(GlobalVariables::strMyName);
    // The state has to exist before UpdateBlog renews it and ReadState loads it.
    if (!BlogState::Exists()) {
        engine::Log::Info("Generisem BlogState");
        Parser::GenerateState();
    }
    // The order matters: UpdateBlog needs the number of tiles, and ReadState overwrites the counts
    // that SetPost has just shown with those of the renewed state.
    Parser::ReadXMLBlog();
    Parser::UpdateBlog();
    Parser::ReadState();
    RefreshBlog();
    Announce();
}

void BlogManager::OnDisable() {
    BlogState::NoteVisit();
}

void BlogManager::AddBlog(const BlogData& post, std::string name) {
    const auto tile = blogTemplate->Clone(blogList);
    tile->SetName(std::move(name));
    // On screen a later post goes in front, while blogs keeps adding at the back. With three
    // posts, blogs[2] is the tile shown first.
    tile->SetAsFirstSibling();
    blogs.push_back(tile->GetComponent<BlogListItem>());
    blogs.back()->SetPost(post);
}

void BlogManager::RefreshBlog() const {
    // Locked tiles are hidden but stay in blogs, so post indices remain valid. The save key comes
    // from the post's own number, not from its place in the list.
    for (const auto& tile : blogs) tile->Owner().SetActive(SaveManager::HasKey(BlogKey(tile->num)));
}

engine::Ref<BlogListItem> BlogManager::Announced() const {
    // 0 means that nothing is announced, so the first post never can be. With 4 tiles, the ids 1
    // to 3 give a tile and any other gives none.
    return newBlogId >= 1 && newBlogId < std::ssize(blogs) ? blogs[newBlogId] : nullptr;
}

void BlogManager::Announce() const {
    const auto tile = Announced();
    if (!tile) return;
    MenuManager::OfScreen()->PlayOpenAnimation(newPostPopUp->GetComponent<engine::Animator>());
    nbd->title->SetText(tile->title->Text());
    nbd->content->SetText(tile->wholeText);
}

void BlogManager::SetOpened() {
    const auto tile = Announced();
    if (!tile) return;
    preview->opened = tile;
    // Cleared after the tile has been fetched, because Announced reads it; another call then finds
    // nothing and returns.
    newBlogId = 0;
    Parser::UpdateBlog();
    Parser::AddNewState(tile);
    StartRoutine(OpenWithDelay());
}

engine::Routine BlogManager::OpenWithDelay() const {
    co_await engine::Seconds(0.5);
    OpenPreview();
}

void BlogManager::BlogClicked(engine::Ref<BlogListItem> tile) const {
    preview->opened = tile;
    OpenPreview();
}

// The caller must have set preview->opened. A preview that is not running is not filled here, but
// by its own OnEnable.
void BlogManager::OpenPreview() const {
    // A preview that is open, or still closing, is not enabled again.
    if (preview->IsRunning()) preview->ShowPost();
    const auto panel = preview->GetComponent<engine::Animator>();
    const auto menus = MenuManager::OfScreen();
    // The animation is not played again for a panel that is already the open one.
    if (menus->openObject != panel) menus->PlayOpenAnimation(panel);
}

void BlogManager::GoBack() {
    if (GlobalVariables::isBlogOpenedByStory) return ScenaControler::OfScreen()->GoToNextScene();
    ScenaControler::OfScreen()->GoToHome();
}

}  // namespace quenby
