/*
 * Keeps each profile text in a global string and under a saved key at once. A `ProfileEntry` ties
 * the two together, the setters write through it, and `RestoreProfile` fills the strings from the
 * save.
 */
#include "story/model/PlayerProfile.h"

#include "engine/core/Log.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryProgress.h"

namespace quenby::GlobalVariables {
namespace {

struct ProfileEntry {
    std::string& field;
    std::string_view key;
    bool savesAtOnce = true;

    // Const although it writes the text, because `field` refers to a string outside the entry. An
    // empty value is refused before either copy changes.
    bool Set(std::string_view value) const {
        if (value.empty()) {
            engine::Log::Error("Invalid Format - prazan string");
            return false;
        }
        field = value;
        SaveManager::SetString(key, field);
        if (savesAtOnce) SaveManager::Save();
        return true;
    }

    void Restore(std::string_view fallback) const {
        if (SaveManager::HasKey(key)) {
            field = SaveManager::GetString(key);
        } else {
            // Goes through `Set`, so the default is stored under the key as well and is found
            // there next time.
            Set(fallback);
        }
    }
};

constexpr ProfileEntry myName{strMyName, "myname"};
constexpr ProfileEntry dogName{strDogName, "dogname"};
constexpr ProfileEntry blogName{strBlogName, "blogname", false};
constexpr ProfileEntry clothes{strMyChlothes, "myclothes"};
constexpr ProfileEntry bow{strWeponBowOnMe, "WeponBowOnMe"};

}  // namespace

bool StoreMyName(std::string_view name) {
    return myName.Set(name);
}

void SetDogName(std::string_view name) {
    dogName.Set(name);
}

void SetBlogName(std::string_view name) {
    blogName.Set(name);
}

void SetMyClothes(std::string_view name) {
    clothes.Set(name);
}

void SetWeponBowOnMe(std::string_view onOrOff) {
    bow.Set(onOrOff);
}

void RestoreProfile() {
    myName.Restore("Player");
    dogName.Restore("Windrake");
    blogName.Restore("Windrake");
    clothes.Restore("SchoolUniform");
    // Whether "4" is finished matters only while no value is saved; later it does not change the
    // stored one.
    bow.Restore(IsFinished("4") ? "On" : "Off");
}

}  // namespace quenby::GlobalVariables
