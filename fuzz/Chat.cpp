// A chat scene: its JSON file, then a zero byte, then its text lines. It is read and checked as a chat
// starts, and every line is shown, from left to right and from right to left.

#include "Input.h"
#include "chat_content/model/ChatFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "story/model/GeneralGlobalVariables.h"
#include "story/model/Project.h"

namespace {

void ShowEvery(const quenby::ChatLines& lines) {
    for (int number = 1; number <= lines.Count(); ++number) {
        lines.ShownText(number, {"smile"});
        lines.PictureName(number);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEnabled(false);
    engine::Resources::Configure({fuzz::Folder().Path()}, quenby::GlobalVariables::projectName);
    quenby::GeneralGlobalVariables::strMyLanguage = "_usa";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [json, lines] = fuzz::SplitAtZero(fuzz::Bytes(data, size));
    const std::string_view text = lines;
    fuzz::Folder().Write("XML/1/JSON/scene_1.json", json);
    fuzz::Folder().Write("XML/1/_usa/scene_1.txt", text);
    fuzz::Refusing([] { ShowEvery(quenby::ChatScript::Load("1", "scene_1", "Robin").lines); });
    fuzz::Refusing([text] { ShowEvery(quenby::ChatLines(text, "Robin", true)); });
    return 0;
}
