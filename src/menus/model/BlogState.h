#pragma once

#include <string>
#include <vector>

/// "BlogState.xml": the made-up counts of the blog's posts, by post index.
namespace quenby::BlogState {

struct Entry {
    int likes = 0, comments = 0, notif = 0;
    std::string date;
};

bool Exists();
/// Writes the first entries and makes their posts visible. A title that the player chose stays.
std::vector<Entry> Generate();
/// A damaged file is kept aside and made anew.
std::vector<Entry> Load();
/// Lets the counts grow, when the story has moved to another chapter since the last visit.
void Renew(int postCount);
/// Adds an entry for a post of today.
void Append();
void NoteVisit();

}  // namespace quenby::BlogState
