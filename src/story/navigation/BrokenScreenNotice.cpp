/*
 * Decides where a failed screen load leads, and runs the built-in notice for the cases where going
 * home is not possible. LeadOnFromBrokenScreens registers the handler, which either sends the
 * player home with a message or calls Show. Show leaves the failure in a variable of this file,
 * and SetUp picks it up when the notice's screen is built.
 */
#include "story/navigation/BrokenScreenNotice.h"

#include "engine/core/Fault.h"
#include "engine/device/Application.h"
#include "engine/text/Label.h"
#include "localisation_sound/LanguageBase.h"
#include "localisation_sound/model/Notices.h"
#include "platform/bridge/Input.h"
#include "story/navigation/ScenaControler.h"

namespace quenby {
namespace {

constexpr std::string_view home = "MainMenu", first = "Loading", noticeScreen = "BrokenScreen";

/// Colours are written out, since the palette is a file too.
constexpr std::string_view layout = R"(<screen>
  <object name="Canvas">
    <Canvas order="10"/>
    <BrokenScreenNotice message="Card/Message"/>
    <object name="Backdrop" anchor="fill"><Image color="#1c1636"/></object>
    <object name="Card" size="920 1000">
      <Image color="#fffaf6"/>
      <object name="Message" anchor="fill" inset="64 72 64 400">
        <Label fontSize="44" color="#33284f" align="center" wrap="true"/>
      </object>
      <object name="ButtonTryAgain" anchor="bottom" pivot="bottom" at="0 220" size="680 120">
        <Image color="#e04c7c"/>
        <Button><click target="/Canvas" call="BrokenScreenNotice.TryAgain"/></Button>
        <object name="Text" anchor="fill"><Label fontSize="46" bold="true" color="#ffffff"/>
          <LocalisedText key="tryAgain"/></object>
      </object>
      <object name="ButtonQuit" anchor="bottom" pivot="bottom" at="0 72" size="680 120">
        <Image color="#efe6f0"/>
        <Button><click target="/Canvas" call="BrokenScreenNotice.Leave"/></Button>
        <object name="Text" anchor="fill"><Label fontSize="44" color="#33284f"/>
          <LocalisedText key="exit"/></object>
      </object>
    </object>
  </object>
</screen>)";

struct Failure {
    std::string screen, error;
};
// Carries the failure from Show to SetUp, as the component is created from the layout and takes no
// arguments. A later failure overwrites it.
Failure shown;

/// The notices are a file of their own, which may be damaged as well.
std::string Explain(const std::string& error) {
    try {
        return Notice("homeBroken", error);
    } catch (const engine::Fault&) {
        // The bare error is shown when the wording for it cannot be had.
        return error;
    }
}

void OnBrokenScreen(const std::string& screen, const std::string& error) {
    // A failure of the notice itself ends here, since showing it again could fail in the same way
    // without end.
    if (screen == noticeScreen) return;
    // Going home needs a screen with navigation and its black cover, and is no way out when home
    // or the first screen is what failed. In those cases the plain notice takes over.
    const engine::Ref<ScenaControler> navigation = ScenaControler::OfScreen();
    if (screen != home && screen != first && navigation && navigation->blackCover)
        return navigation->GoToHomeWithNotice(Notice("screenBroken"));
    BrokenScreenNotice::Show(screen, error);
}

}  // namespace

ENGINE_COMPONENT(BrokenScreenNotice);

// These names are what the layout refers to, in its message attribute and its two click calls, so
// a renaming has to be made in both places.
void BrokenScreenNotice::Describe(engine::Type<BrokenScreenNotice>& type) {
    type.Field("message", &BrokenScreenNotice::message)
        .Operation("TryAgain", &BrokenScreenNotice::TryAgain)
        .Operation("Leave", &BrokenScreenNotice::Leave);
}

void BrokenScreenNotice::Show(std::string screen, std::string error) {
    // Must be filled before the screen is shown, because SetUp reads it.
    shown = {std::move(screen), std::move(error)};
    engine::Screens::Show(noticeScreen, engine::ParseXml(layout, noticeScreen));
}

void BrokenScreenNotice::SetUp() {
    // Copied into the component, so TryAgain loads this screen even if `shown` changes later.
    screen = shown.screen;
    TextSturuktua(message).SetFont();
    message->SetText(Explain(shown.error));
}

void BrokenScreenNotice::Update() {
    if (Input::GetKeyDown(engine::Keys::back)) Leave();
}

void BrokenScreenNotice::TryAgain() {
    // If the load fails again, the registered handler decides anew where to lead.
    engine::Screens::Load(screen);
}

void BrokenScreenNotice::Leave() {
    engine::Application::Quit();
}

void LeadOnFromBrokenScreens() {
    engine::Screens::OnFailure(OnBrokenScreen);
}

}  // namespace quenby
