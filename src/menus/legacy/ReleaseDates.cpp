/*
 * Saves one date per chapter under "Chapter_" and its number, and the count of dated chapters
 * under "ChapterCount". Plan dates all chapters when that count is missing, otherwise only the
 * added ones, and then writes the save.
 */
#include "menus/legacy/ReleaseDates.h"

#include "engine/core/Log.h"
#include "story/model/SaveManager.h"

namespace quenby::ReleaseDates {
namespace {

using engine::DateTime;

void Store(int chapter, DateTime date) {
    SaveManager::SetString("Chapter_" + std::to_string(chapter), date.ToStored());
}

void PlanFromStart(int chapterCount, DateTime now) {
    engine::Log::Info("Postavljam datume za chaptere");
    Store(1, LongAgo());
    Store(2, LongAgo());
    for (int n = 3; n <= chapterCount; ++n) {
        engine::Log::Info("Postavljam za chapter: " + std::to_string(n));
        // Chapter 3 opens 7 days from now, chapter 4 after 14 and chapter 5 after 21.
        Store(n, now.AddDays(7 * (n - 2)));
    }
    SaveManager::SetInt("ChapterCount", chapterCount);
}

void PlanOnward(int chapterCount, DateTime now) {
    const int dated = SaveManager::GetInt("ChapterCount");
    const DateTime last = Of(std::to_string(dated));
    // An unreadable last date comes back as LongAgo and so lands here too.
    const bool isForged = last < DateTime::FromLocal({2019, 6, 20});
    engine::Log::Info(isForged ? "Korisnik je varao" : "Datumi vec postoje");
    const DateTime base = isForged ? now.AddDays(14) : last;
    // With 5 chapters dated and 7 in the book, chapter 6 gets the base plus 7 days and chapter 7
    // the base plus 14.
    for (int n = dated + 1; n <= chapterCount; ++n) Store(n, base.AddDays(7 * (n - dated)));
    if (isForged || dated < chapterCount) SaveManager::SetInt("ChapterCount", chapterCount);
}

}  // namespace

DateTime LongAgo() {
    return DateTime::FromLocal({2010, 1, 1});
}

DateTime Of(const std::string& chapterName) {
    return DateTime::ParseStored(SaveManager::GetString("Chapter_" + chapterName)).value_or(LongAgo());
}

void Plan(int chapterCount, DateTime now) {
    if (SaveManager::HasKey("ChapterCount"))
        PlanOnward(chapterCount, now);
    else
        PlanFromStart(chapterCount, now);
    SaveManager::Save();
}

}  // namespace quenby::ReleaseDates
