/*
 * Builds the list of blog posts from one translated XML file per chapter, and takes each post's
 * title choice and date from the save. Posts are numbered on through all the files, and that
 * running index forms their save keys and picture names, so the order of reading matters.
 */
#include "menus/model/BlogPosts.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"
#include "localisation_sound/model/ChosenLanguage.h"
#include "story/model/PlayerProfile.h"
#include "story/model/Project.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryPaths.h"

namespace quenby {
namespace {

using engine::XmlElement;

std::string TextOf(const XmlElement& element) {
    // Without the mark, a Latin name that begins a paragraph would turn all of it left to right.
    const std::string directionMark = IsRightToLeft() ? "\u200f" : "";
    return engine::ReplaceAll(element.text, "****", directionMark + GlobalVariables::strMyName);
}

bool IsChosen(const XmlElement& title, const std::string& key) {
    if (!SaveManager::HasKey(key)) return title.IntAttribute("default") == 1;
    // The saved value is one above the title's "ind": 2 picks ind 1. A saved 0 fits no ind from 0
    // up.
    return title.IntAttribute("ind") + 1 == SaveManager::GetInt(key);
}

std::string ChooseTitle(const XmlElement& titles, int index) {
    // The first title stands when none is chosen, and the last one wins when several are.
    const XmlElement* chosen = &titles.Child("title");
    for (const XmlElement* title : titles.Children("title")) {
        if (IsChosen(*title, BlogKey(index))) chosen = title;
    }
    return TextOf(*chosen);
}

BlogData ReadPost(const XmlElement& blog, int index) {
    BlogData post;
    post.num = std::to_string(blog.IntAttribute("id"));
    post.title = ChooseTitle(blog.Child("titles"), index);
    post.content = TextOf(blog.Child("content"));
    // Pictures count from 1 and date keys from 0: the first post uses Blog_1 and BlogDate_0.
    post.imageLoc = fmt::format("{}/BlogTextures/Blog_{}", GlobalVariables::projectName, index + 1);
    post.dateCreated = SaveManager::GetString(fmt::format("BlogDate_{}", index), "1.1.2019");
    if (const XmlElement* comments = blog.FindChild("comments")) {
        for (const XmlElement* comment : comments->Children("comment"))
            post.AddComment({"", TextOf(*comment)});
    }
    return post;
}

void ReadChapter(int chapter, std::vector<BlogData>& posts) {
    const std::string path =
        TranslatedFilePath(std::to_string(chapter), fmt::format("Blog_{}", chapter), chosenLanguage);
    if (!engine::Resources::FindText(path)) return engine::Log::Error("NO FILE: " + path);
    engine::Log::Info(path);
    try {
        const XmlElement root = engine::LoadXml(path);
        // The index is the number of posts read so far. After three posts from chapter 1, the
        // first of chapter 2 gets index 3.
        for (const XmlElement* blog : root.Children("blog"))
            posts.push_back(ReadPost(*blog, static_cast<int>(posts.size())));
    } catch (const engine::Fault& fault) {
        // Posts added before the fault stay in the list.
        engine::Log::Error(fault.what());
    }
}

}  // namespace

std::vector<BlogData> ReadBlogPosts() {
    const int currentChapter = SaveManager::GetInt("currentChapter");
    engine::Log::Info(std::to_string(currentChapter));
    std::vector<BlogData> posts;
    // The saved chapter counts from 0 and the files from 1, so a value of 2 reads the files of
    // chapters 1 to 3.
    for (int chapter = 0; chapter <= currentChapter; ++chapter) ReadChapter(chapter + 1, posts);
    return posts;
}

}  // namespace quenby
