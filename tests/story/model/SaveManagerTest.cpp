/*
 * Covers the move of saved values from bare keys to prefixed ones, and the choice and restoring of
 * the language.
 */
#include "engine/core/Preferences.h"
#include "story/model/GeneralGlobalVariables.h"
#include "story/model/SaveManager.h"
#include "support/StoryTest.h"

namespace quenby {
namespace {

using namespace testing;
using SaveStore = tests::StoryTest;
namespace Preferences = engine::Preferences;

TEST_F(SaveStore, AReadMovesALegacyKeyOverThePrefixedOneAndSaves) {
    Preferences::SetInt("SoundOn", 1);
    EXPECT_FALSE(SaveManager::HasKey("SoundOn"));
    SaveManager::DeleteKey("SoundOn");
    // This writes 5 under Quenby_SoundOn while the bare key still holds 1. The read then returns
    // 1, puts it over the 5 and drops the bare key.
    SaveManager::SetInt("SoundOn", 5);
    EXPECT_EQ(SaveManager::GetInt("SoundOn"), 1);
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("Quenby_SoundOn"), 1);
    EXPECT_FALSE(Preferences::HasKey("SoundOn"));
}

TEST_F(SaveStore, LanguagesAreCheckedBySubstringAndSomeAreReplacedAtStart) {
    using namespace GeneralGlobalVariables;
    // "_us" passes as a part of "_usa", while "_xx" is refused and leaves the language as it was.
    SetMyLanguge("_us");
    SetMyLanguge("_xx");
    EXPECT_EQ(strMyLanguage, "_us");
    EXPECT_THAT(log.lines, ElementsAre("Jezik --_xx-- ne postoji u listi jezika!!!"));

    for (const auto& [saved, restored] :
         {std::pair{"_el", "_usa"}, {"_hol", "_usa"}, {"_ir", "_ar"}, {"_xx", "_xx"}}) {
        SaveManager::SetString("choosenLanguage", saved);
        SetStoryShop();
        EXPECT_EQ(strMyLanguage, restored);
        EXPECT_EQ(SaveManager::GetString("choosenLanguage"), restored);
    }
}

}  // namespace
}  // namespace quenby
