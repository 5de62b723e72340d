/*
 * Keeps the language and the push topic in the saved settings, and saves at once on each change.
 * SetStoryShop brings the language back and replaces some saved codes by others.
 */
#include "story/model/GeneralGlobalVariables.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "story/model/SaveManager.h"

namespace quenby::GeneralGlobalVariables {
namespace {

// A code is looked for as a piece of this one text, which is why each carries its leading
// underscore.
constexpr std::string_view languages =
    "_usa_eng_srb_ru_fr_de_es_pt_ita_tr_pl_el_hols_br_ar_ir_ja_id_ko_ch_hi";
constexpr std::string_view languageKey = "choosenLanguage";
constexpr std::string_view pushTopicKey = "PushStoryTopic";

}  // namespace

void SetStoryShop() {
    if (!SaveManager::HasKey(languageKey)) return SetMyLanguge("_usa");
    strMyLanguage = SaveManager::GetString(languageKey);
    // The list would let both of these through, "_hol" as the beginning of "_hols", so they are
    // replaced by name.
    if (strMyLanguage == "_hol" || strMyLanguage == "_el") SetMyLanguge("_usa");
    if (strMyLanguage == "_ir") SetMyLanguge("_ar");
}

void SetMyLanguge(std::string code) {
    // A refused code leaves both the current language and the saved one as they were.
    if (!engine::Contains(languages, code)) {
        return engine::Log::Error("Jezik --" + code + "-- ne postoji u listi jezika!!!");
    }
    strMyLanguage = std::move(code);
    SaveManager::SetString(languageKey, strMyLanguage);
    SaveManager::Save();
}

const std::filesystem::path& GetDataPath() {
    return engine::DataFolder::Path();
}

std::string GetPushTopic() {
    // The default is only returned, not saved.
    return SaveManager::HasKey(pushTopicKey) ? SaveManager::GetString(pushTopicKey) : "Veilnote_gp_usa";
}

void SetPushTopic(std::string_view topic) {
    SaveManager::SetString(pushTopicKey, topic);
    SaveManager::Save();
}

}  // namespace quenby::GeneralGlobalVariables
