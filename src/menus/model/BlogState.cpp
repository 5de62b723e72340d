/*
 * Keeps the likes, comments, notifications and date of each blog post in an XML file of the
 * player's. An entry's position is its post's index, the same one that BlogKey uses. Renew and
 * Append load all entries, change them and write the whole file back. NoteVisit records the
 * current chapter, after which Renew does nothing until the chapter changes, so new counts need
 * Renew to run before NoteVisit.
 */
#include "menus/model/BlogState.h"

#include "engine/core/DateTime.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerFile.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"
#include "menus/model/BlogData.h"
#include "story/model/SaveManager.h"

namespace quenby::BlogState {
namespace {

using engine::XmlElement;

constexpr std::string_view fileName = "BlogState.xml";
constexpr std::string_view lastVisitKey = "LastBlogEntry";

int CurrentChapter() {
    return SaveManager::GetInt("currentChapter");
}

std::vector<Entry> Parse(const std::string& text) {
    const XmlElement root = engine::ParseXml(text, fileName);
    if (root.name != "Blogs") root.place.Fail("the root is not <Blogs>");
    std::vector<Entry> entries;
    for (const XmlElement* blog : root.Children("blog")) {
        const auto count = [blog](std::string_view name) { return engine::ParseInt(blog->Child(name).text); };
        // The values fill Entry by position, so their order must follow its fields.
        entries.push_back({count("likes"), count("comments"), count("notif"), blog->Child("date").text});
    }
    return entries;
}

void Save(const std::vector<Entry>& entries) {
    XmlElement root;
    root.name = "Blogs";
    for (const Entry& entry : entries) {
        XmlElement& blog = root.AddChild("blog");
        blog.AddChild("likes", std::to_string(entry.likes));
        blog.AddChild("comments", std::to_string(entry.comments));
        blog.AddChild("notif", std::to_string(entry.notif));
        blog.AddChild("date", entry.date);
    }
    engine::PlayerFile(fileName).Write(engine::WriteXml(root));
}

}  // namespace

bool Exists() {
    return engine::PlayerFile(fileName).Exists();
}

std::vector<Entry> Generate() {
    const std::vector<Entry> entries{
        {250, 200, 0, "22.4.2019"}, {177, 150, 0, "29.4.2019"}, {150, 122, 0, "4.5.2019"}};
    for (int post = 0; post < std::ssize(entries); ++post) {
        // A title that is already saved is kept; otherwise the post's index is used. Writing it
        // back creates the key that makes the post visible.
        const int title = SaveManager::GetInt(BlogKey(post), post);
        SaveManager::SetInt(BlogKey(post), title);
        engine::Log::Info("Postavljanje SaveManager " + std::to_string(title));
    }
    // The keys go first: with the file there and the keys lost, these posts would stay hidden for good.
    SaveManager::Save();
    Save(entries);
    return entries;
}

std::vector<Entry> Load() {
    if (auto entries = engine::PlayerFile(fileName).Load(Parse)) return std::move(*entries);
    // Loading can therefore also write: without readable entries, the starting posts and their
    // keys are created.
    return Generate();
}

void Renew(int postCount) {
    const int chapter = CurrentChapter();
    if (SaveManager::GetInt(lastVisitKey) == chapter) return;
    std::vector<Entry> entries = Load();
    engine::Random::Generator chance = engine::Random::Fresh();
    for (int post = 0; post < std::ssize(entries); ++post) {
        Entry& entry = entries[post];
        // Earlier posts get more likes. With 3 posts, chapter 2 and a draw of 200, post 0 gets 5 *
        // 100 + 200 = 700 and post 2 gets 500.
        entry.likes = (postCount - post + chapter) * 100 + chance.Range(200, 250);
        // A draw of 10 makes it 60 percent: 700 likes give 420 comments. Multiplying before
        // dividing keeps the whole-number division from dropping the percentage to 0.
        entry.comments = entry.likes * (50 + chance.Range(10, 50)) / 100;
    }
    Save(entries);
}

void Append() {
    std::vector<Entry> entries = Load();
    // Adds only the entry; the post's BlogKey is not set here.
    entries.push_back({.date = engine::DateTime::Now().Date().ToStored()});
    Save(entries);
}

void NoteVisit() {
    SaveManager::SetInt(lastVisitKey, CurrentChapter());
}

}  // namespace quenby::BlogState
