/*
 * Holds the interface strings in one ordered list, in which a string's position ties it to an
 * entry of the language file. Each public reference is bound by Add, which appends the key and the
 * English text, so the order of the declarations is the order of the list. RefreshTexts later
 * replaces the texts in place, and the references show the new language without being bound again.
 * Text that was copied out before, such as a label's, has to be fetched anew. The fields are
 * inline, so each is registered once, however many source files include the header.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Xml.h"

namespace quenby {

/// The interface strings of the chosen language, as they are shown. They stand here in the order of the
/// interface text files, each with its value before any file is loaded.
class InterfaceTexts {
    // Appends an entry and returns its text, to which the field stays bound for the whole run. The
    // English text is copied, but the key is kept as a view, so it must be a string literal or
    // something that lives as long. Being private, it can't be used to append strings from outside
    // the class.
    static std::string& Add(std::string_view key, std::string_view english);

public:
    /// Loads the file of the chosen language; without one the strings stay. Malformed XML is a `Fault`.
    static void RefreshTexts();
    /// The string of that name, or else the notice of that key. Anything else is a `Fault`.
    static std::string Text(std::string_view key);
    /// The names of the strings, in order. A file names its entries so too.
    static std::vector<std::string_view> Keys();
    /// The position at which a file's entries leave that order: that of the first entry of another name, or
    /// the number of entries when the file is short. Nothing when the file holds every entry in its place.
    static std::optional<std::size_t> FirstMisplacedEntry(const engine::XmlElement& root);

    // Position 0, which takes the text of the file's first entry whatever that is named, since
    // RefreshTexts goes by position and not by key. A declaration inserted here would move every
    // later string by one, against the language files and against the fixed positions in
    // InterfaceTexts.cpp.
    static inline std::string& soundOn = Add("soundOn", "Sound ON");
    static inline std::string& soundOff = Add("soundOff", "Sound OFF");
    static inline std::string& languages = Add("languages", "Languages");
    static inline std::string& rate = Add("rate", "Rate App");
    static inline std::string& setName = Add("setName", "Set name");
    static inline std::string& ok = Add("ok", "OK");
    static inline std::string& cancel = Add("cancel", "Cancel");
    static inline std::string& chooseLanguage = Add("chooseLanguage", "Choose story language:");
    static inline std::string& insertName = Add("insertName", "Insert name:");
    static inline std::string& end = Add("end", "THE END");
    static inline std::string& moreGames = Add("moreGames", "MORE GAMES");
    static inline std::string& watchVideo = Add("watchVideo", "WATCH VIDEO");
    static inline std::string& chapter = Add("chapter", "Chapter");
    static inline std::string& toBeContinue = Add("toBeContinue", "To be continue...");
    static inline std::string& chapterUnlocked = Add("chapterUnlocked", "Chapter unlocked.");
    static inline std::string& updatePopUp = Add("updatePopUp", "New chapter available");
    static inline std::string& back = Add("back", "Back");
    // The key is compared letter by letter with the names in the files, so its spelling can't be
    // changed here alone. With a different spelling, FirstMisplacedEntry would report position 17
    // for files that still use this one, and Text would no longer find the string under the old
    // key.
    static inline std::string& completPrevious = Add("completPrevious", "Complete all previous chapters!");
    static inline std::string& settings = Add("settings", "Settings");
    static inline std::string& hairStyles = Add("hairStyles", "Hairstyles");
    static inline std::string& hairColours = Add("hairColours", "Hair colours");
    static inline std::string& hairAccessories = Add("hairAccessories", "Hair accessories");
    static inline std::string& eyeColours = Add("eyeColours", "Eye colours");
    static inline std::string& outfits = Add("outfits", "Outfits");
    static inline std::string& chooseChapter = Add("chooseChapter", "CHOOSE A CHAPTER");
    // Has the same English text as chooseChapter but is an entry of its own, at position 25. A
    // file must hold both, or all the texts after it land one place too early.
    static inline std::string& contentText = Add("contentText", "CHOOSE A CHAPTER");
    // This and the next string are the two states of one caption: Language_Options shows the
    // string of one name or the other, depending on SoundManager::vibrateOn.
    static inline std::string& vibrateOn = Add("vibrateOn", "Vibration ON");
    static inline std::string& vibrateOff = Add("vibrateOff", "Vibration OFF");
    static inline std::string& bugFixed = Add("bugFixed", "Bug fixed");
    static inline std::string& reportProblem = Add("reportProblem", "Report a problem");
    static inline std::string& trailer = Add("trailer", "TRAILER");
    static inline std::string& play = Add("play", "PLAY");
    // From here to newChapter stand the six questions, positions 32 to 37. Language_Options writes
    // the strings of these names in FAQOpened and not in OnLanguageChange.
    static inline std::string& changeLang = Add("changeLang", "How to Change Language");
    static inline std::string& autoUpdate = Add("autoUpdate", "How to Auto Update Games");
    static inline std::string& clearCache = Add("clearCache", "How to clear cache memory to download update");
    static inline std::string& manualUpdate = Add("manualUpdate", "How to manually update apps");
    static inline std::string& missingUpdate = Add("missingUpdate", "How to fix the missing update button");
    static inline std::string& newChapter = Add("newChapter", "How to see new chapter release date");
    static inline std::string& topComments = Add("topComments", "Top Comments");
    static inline std::string& post = Add("post", "Post");
    static inline std::string& classic = Add("classic", "Classic");
    static inline std::string& ombre = Add("ombre", "Ombre");
    // The five strings from here to exit, positions 42 to 46, are stored exactly as the file gives
    // them. They are never shaped, even when the chosen language is right to left.
    static inline std::string& adsQuestion = Add("adsQuestion", "Do you want to turn on Ad Personalization?");
    static inline std::string& yesContinue = Add("yesContinue", "Yes, continue playing");
    static inline std::string& noExit = Add("noExit", "No, exit the app");
    // The line break belongs to the English text. Position 45 isn't one of those where a
    // spelled-out \n is converted, so in a file's text those two characters would stay as they
    // are.
    static inline std::string& noInternet =
        Add("noInternet", "No Internet connection!\nPlease turn on your data or WiFi.");
    static inline std::string& exit = Add("exit", "Exit the app");
    // Position 47, the first after the unshaped group, so from here on texts are shaped again for
    // a right-to-left language.
    static inline std::string& shop = Add("shop", "SHOP");
    static inline std::string& coins = Add("coins", "Coins");
    static inline std::string& close = Add("close", "Close");
    static inline std::string& yes = Add("yes", "Yes");
    static inline std::string& no = Add("no", "No");
    static inline std::string& privacy = Add("privacy", "Privacy");
    static inline std::string& help = Add("help", "Help");
    static inline std::string& dogName = Add("dogName", "Your dog's name");
    static inline std::string& unlockItem = Add("unlockItem", "UNLOCK ITEM");
    static inline std::string& fastPass = Add("fastPass", "Read chapter instantly by purchasing a fast pass");
    static inline std::string& buy = Add("buy", "BUY");
    static inline std::string& freeIn = Add("freeIn", "Free in");
    static inline std::string& rewardText =
        Add("rewardText", "Thanks for updating the game! Here's your reward!");
    static inline std::string& loyalty = Add("loyalty", "Loyalty Award");
    static inline std::string& days = Add("days", "day(s)");
    static inline std::string& serverError =
        Add("serverError", "Unable to connect to server, please check your system time.");
    static inline std::string& dailyTaskHeader = Add("dailyTaskHeader", "TODAY'S TASK");
    static inline std::string& dailyTaskReset = Add("dailyTaskReset", "resets in");
    static inline std::string& dailyTaskTip = Add("dailyTaskTip", "COMPLETE DAILY TASKS TO EARN FREE COINS");
    // Position 66, one of the two at which a backslash followed by n in the file becomes a real
    // line break.
    static inline std::string& blog = Add("blog", "Blog");
    static inline std::string& promotionTopLine = Add("promotionTopLine", "MORE COINS FOR THE SAME PRICE");
    static inline std::string& promotionBottomLine =
        Add("promotionBottomLine", "Win the VIP DRESS with any purchase");
    static inline std::string& shopnow = Add("shopnow", "SHOP NOW");
    static inline std::string& limitedEdition = Add("limitedEdition", "Limited Edition");
    // Position 71, the other string whose spelled-out line breaks are converted. The English text
    // needs no conversion, as the compiler has already turned its \n into a line break. The
    // conversion replaces only those two characters, so spaces around them in a file remain.
    static inline std::string& storyItemNotPurchase =
        Add("storyItemNotPurchase", "Story Item \n Can't buy here");
    static inline std::string& resetStoryFromChapter =
        Add("resetStoryFromChapter", "Reset story from this chapter");
    static inline std::string& resetAndPlay = Add("resetAndPlay", "Reset & Play");
    static inline std::string& answerBuy = Add("answerBuy", "Buy for");
    static inline std::string& dailyReward = Add("dailyReward", "Daily Reward");
    static inline std::string& newYear = Add("newYear", "Happy New Year!");
    static inline std::string& welcomeBack = Add("welcomeBack", "Welcome back!");
    static inline std::string& dealClothes = Add("dealClothes", "New Year Offer");
    // The main menu shows the string of this name on its dailyReward label.
    static inline std::string& freeCoins = Add("freeCoins", "Free Coins");
    static inline std::string& collected = Add("collected", "Collected");
    static inline std::string& watchAd = Add("watchAd", "Watch Ad");
    static inline std::string& locked = Add("locked", "Locked");
    // The line breaks are those of the English text only. A file's entry at position 83 is taken
    // without converting a spelled-out \n.
    static inline std::string& specialAwardTop =
        Add("specialAwardTop",
            "Thanks for updating the game! \n You gained 100 coins! \n The error has been fixed.");
    static inline std::string& specialAwardBottom =
        Add("specialAwardBottom",
            "If you have problem unlocking new chpater, you need to re-play the chapter you last unlocked.");
    // NoAdPanelLanguageManager asks for the string of this name each time its panel is enabled, so
    // a new text shows at the next opening.
    static inline std::string& noAdsExcuse =
        Add("noAdsExcuse", "WE'RE SORRY, VIDEO AD IS CURRENTLY UNAVAILABLE, PLEASE TRY AGAIN LATER.");
    static inline std::string& crossPromoTitle = Add("crossPromoTitle", "The Snow Post");
    // Position 87, while crossPromoInfo, which the end menu shows along with it, stands five
    // places later at 92. Bringing the two together would break the match with the files.
    static inline std::string& crossPromoDownloadButton = Add("crossPromoDownloadButton", "DOWNLOAD NOW");
    static inline std::string& startAdLine1 =
        Add("startAdLine1", "Everything is blurry, I can't see a thing.");
    static inline std::string& startAdLine2 = Add("startAdLine2", "Let me help you...");
    static inline std::string& startAdChoice1 = Add("startAdChoice1", "Give in to his touch...");
    static inline std::string& startAdChoice2 = Add("startAdChoice2", "What are you doing?!");
    static inline std::string& crossPromoInfo =
        Add("crossPromoInfo", "A mountain post office, and a letter fifty years late.");
    static inline std::string& voiceOverPromptStart =
        Add("voiceOverPromptStart", "Do you want to play the game with the characters' voices?");
    static inline std::string& voiceOverPromptEnd =
        Add("voiceOverPromptEnd", "Do you want to continue the game with the voice-over?");
    static inline std::string& voiceOverTooltip =
        Add("voiceOverTooltip",
            "*Additional content required Don't worry, you can change this any time in the Settings menu.");
    // This string and the next two, positions 96 to 98, caption the three sound channels in the
    // settings.
    static inline std::string& soundEffects = Add("soundEffects", "Effects");
    static inline std::string& music = Add("music", "Music");
    static inline std::string& voiceOver = Add("voiceOver", "Voice Over");
    static inline std::string& downloadingContent =
        Add("downloadingContent", "Downloading additional content");
    static inline std::string& mainMenu = Add("mainMenu", "Main Menu");
    static inline std::string& next = Add("next", "Next");
    static inline std::string& skip = Add("skip", "Skip");
    static inline std::string& dresser = Add("dresser", "Dresser");
    static inline std::string& home = Add("home", "Home");
    static inline std::string& updateText =
        Add("updateText", "Get the latest version to continue the game and try out the cool new features!");
    // The last entry, position 106, so a complete file has at least 107. A new string is best
    // added after this one, which leaves all earlier positions as they are. A file without the new
    // entry then counts as short: RefreshTexts logs it, the new string keeps its English text, and
    // the shaping step is not reached. The files therefore have to gain the entry together with
    // the declaration.
    static inline std::string& updateButton = Add("updateButton", "Update");
};

}  // namespace quenby
