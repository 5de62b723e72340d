#pragma once

#include <string>

/// The marks and names of the chat's files.
namespace quenby::ChatApp::GlobalVariables {

inline constexpr char newLine = '\n';
inline constexpr char returnLine = '\r';
inline constexpr char emptyChar = ' ';
/// Separates the parts of a chat action.
inline constexpr char underscore = '_';

/// What marks a sticker line and a photo line.
inline const std::string sticker = "sticker_";
inline const std::string image = "image_";
/// Suffixes: a photo's thumbnail, a sticker's two frames, the key of a finished chat, the progress file.
inline const std::string thumb = "_thumb";
inline const std::string one = "1";
inline const std::string two = "2";
inline const std::string ended = "_ended";
inline const std::string jsonExt = ".json";

inline const std::string spriteStart = "<sprite name=\"";
inline const std::string spriteEnd = "\">";
/// The prefix of a chapter's chat package, and the name of the sticker package.
inline const std::string chapter = "chapter";
inline const std::string emotions = "emotions";
inline const std::string stringEscape = "/";
inline const std::string empty;
inline const std::string space = " ";
/// The flag of a sticker bubble's animation.
inline const std::string animationBoolStart = "Start";

}  // namespace quenby::ChatApp::GlobalVariables
