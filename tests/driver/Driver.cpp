/*
 * Plays a game by text commands: Run looks up the first word of a line in a table, calls the
 * member behind it with the rest, and returns a JSON answer that also names the active screen and
 * the faults gathered. The engine steps only in RunFrames, at a fixed frame length, so commands
 * that give input run frames to let it act. Log lines and host calls pile up until `log` and
 * `calls` hand them over. While `paint` is on, RunFrames also compares every frame with one
 * painted whole.
 */
#include "driver/Driver.h"

#include <cmath>
#include <fstream>
#include <map>

#include <fmt/format.h>

#include "driver/Sight.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Fault.h"
#include "engine/core/Strings.h"
#include "engine/device/Application.h"
#include "engine/device/Keys.h"
#include "engine/net/Http.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMesh.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextInput.h"
#include "host/DesktopHost.h"

using namespace engine;

namespace driver {
namespace {

constexpr int framesPerSecond = 60;

std::vector<float> Numbers(std::string_view text, std::size_t count) {
    std::vector<float> numbers;
    for (const std::string_view word : Words(text)) numbers.push_back(ParseFloat(word));
    if (numbers.size() != count) throw Fault("expected " + std::to_string(count) + " number(s)");
    return numbers;
}

// Whole numbers are read as int first because Numbers holds floats, which have 24 bits of
// precision: 16777217 would come back as 16777216. Negative times pass here; Frames is where they
// are refused.
double ReadSeconds(std::string_view text) {
    constexpr double longest = 1e10;
    const std::optional<int> whole = TryParseInt(text);
    const double seconds = whole ? static_cast<double>(*whole) : Numbers(text, 1)[0];
    if (std::abs(seconds) > longest) throw Fault("that is too long a time");
    return seconds;
}

long Frames(std::string_view text) {
    const double seconds = ReadSeconds(text);
    if (seconds < 0) throw Fault("time only runs forwards");
    return std::lround(seconds * framesPerSecond);
}

Vec2 TapPoint(std::string_view target) {
    if (const auto words = Words(target); words.size() == 2 && TryParseFloat(words[0])) {
        return {ParseFloat(words[0]), ParseFloat(words[1])};
    }
    if (const auto point = FindTap(target)) return *point;
    throw Fault("no control \"" + std::string(target) + "\" can be reached");
}

nlohmann::json ToJson(const HostValue& value) {
    if (const auto* map = std::get_if<HostMap>(&value)) return std::map(map->begin(), map->end());
    return std::visit([](const auto& plain) { return nlohmann::json(plain); }, value);
}

}  // namespace

// The clock and the log listener are set before the game is made, so that the game already starts
// on virtual time and its first log lines are kept. The host can be observed only once the game
// exists. The clock moves in whole seconds: 90 frames after the start it reads `now` plus 1.
Driver::Driver(const app::Options& options, DateTime now) : hasOwnServer(options.server.empty()) {
    // By frames, which go on while the game is paused and its own time stands still.
    DateTime::SetClock(
        [now] { return now.AddSeconds(static_cast<std::int64_t>(Time::Frame() / framesPerSecond)); });
    logListener = Log::Listen([this](Log::Kind, std::string_view text) {
        const std::lock_guard lock(logMutex);
        logLines.emplace_back(text);
    });
    game = std::make_unique<app::Game>(options, app::Game::Player::Program);
    game->GetHost().GetActivity().Observe([this](std::string_view method, const HostArguments& arguments) {
        Json values = Json::array();
        for (const HostValue& argument : arguments) values.push_back(ToJson(argument));
        hostCalls.push_back({{"method", method}, {"args", std::move(values)}});
    });
}

Driver::~Driver() = default;

// Splits `wait 0.5` into the name `wait` and the rest `0.5`, which becomes 30 frames. An empty
// line has an empty name and is answered as an unknown command. Must not be called once HasQuit is
// true, since the commands use the game without checking for it.
nlohmann::json Driver::Run(std::string_view line) {
    static const std::map<std::string_view, void (Driver::*)(std::string_view, Json&)> commands{
        {"wait", &Driver::Wait},         {"see", &Driver::See},           {"tap", &Driver::Tap},
        {"drag", &Driver::Drag},         {"type", &Driver::Type},         {"back", &Driver::Back},
        {"pause", &Driver::Pause},       {"resume", &Driver::Resume},     {"log", &Driver::ReadLog},
        {"shot", &Driver::Shot},         {"listen", &Driver::Listen},     {"quit", &Driver::Quit},
        {"host", &Driver::TellGame},     {"calls", &Driver::ReadCalls},   {"clock", &Driver::AdvanceClock},
        {"net", &Driver::SwitchNetwork}, {"layers", &Driver::ListLayers}, {"paint", &Driver::ComparePainting},
    };
    line = Trim(line);
    const std::string_view name = line.substr(0, line.find(' '));
    Json answer{{"ok", true}};
    try {
        if (!commands.contains(name)) throw Fault("unknown command \"" + std::string(name) + "\"");
        (this->*commands.at(name))(Trim(line.substr(name.size())), answer);
    } catch (const std::exception& failure) {
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    answer["screen"] = Screens::Active().name;
    // The screen's name is read before the game goes, and the faults after, so that the last
    // answer also carries those met while closing.
    if (Application::IsQuitting()) game.reset();
    if (!game) answer["ended"] = true;
    answer["faults"] = Faults::Take();
    return answer;
}

void Driver::RunFrames(long count) {
    // The embedded server answers in no time at all. For any other, a frame takes as long as a real one.
    const int patience = hasOwnServer ? 2000 : 1000 / framesPerSecond;
    for (; count > 0 && !Application::IsQuitting(); --count) {
        // With the embedded server, waiting before the step keeps the frame at which an answer
        // arrives from depending on the machine's speed.
        if (Http::Pending() > 0) Http::Wait(patience);
        game->GetEngine().Step(1.0 / framesPerSecond);
        if (painting) CheckPainting();
    }
}

void Driver::CheckPainting() {
    UpdateLayout();
    painting->shown += Renderer::Draw();
    painting->painted += Renderer::LastStats().painted;
    ++painting->frames;
    const Picture changed = Renderer::Shown();
    const Picture whole = Renderer::DrawApart();
    // Four bytes a pixel; the size_t factor makes the whole product a size_t, so it is not
    // computed in int.
    const std::span a(changed.Data(), 4 * std::size_t{1} * changed.Width() * changed.Height());
    int largest = 0;
    std::size_t worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int difference = std::abs(a[i] - whole.Data()[i]);
        if (difference <= largest) continue;
        largest = difference;
        worst = i;
    }
    if (largest > painting->all.difference) NoteWorst(painting->all, "worst", changed, whole, worst);
    const Renderer::Stats& stats = Renderer::LastStats();
    // A partly painted frame without layers leaves the flag as it was, since pixels of an earlier
    // layered frame may still show around what it painted. After a layered frame, one with 0.3
    // painted keeps it true; one painted whole with no layer clears it.
    if (stats.isLayered || stats.painted == 1) painting->isLayerShown = stats.isLayered;
    if (largest > painting->unlayered.difference && !painting->isLayerShown) {
        NoteWorst(painting->unlayered, "unlayered", changed, whole, worst);
    }
}

// `byte` indexes the pixel data of both pictures. At a width of 720, byte 2885 lies in pixel 721,
// so x is 1, y is 1 and the channel is 1.
void Driver::NoteWorst(Largest& largest, std::string_view name, const Picture& changed, const Picture& whole,
                       std::size_t byte) {
    const int x = static_cast<int>(byte / 4 % changed.Width()),
              y = static_cast<int>(byte / 4 / changed.Width());
    const auto channels = [byte](const Picture& picture) {
        const std::uint8_t* c = picture.Data() + (byte - byte % 4);
        return Json::array({c[0], c[1], c[2], c[3]});
    };
    const Renderer::Stats& stats = Renderer::LastStats();
    largest.difference = std::abs(changed.Data()[byte] - whole.Data()[byte]);
    largest.worst = {{"frame", painting->frames},
                     {"at", painting->at},
                     {"layered", stats.isLayered},
                     {"painted", stats.painted},
                     {"x", x},
                     {"y", y},
                     {"channel", byte % 4},
                     {"shown", channels(changed)},
                     {"whole", channels(whole)}};
    // Each larger difference overwrites the same two files, so in the end they show the frame that
    // `worst` describes.
    if (painting->folder.empty()) return;
    for (const auto& [kind, picture] : {std::pair{"shown", &changed}, std::pair{"whole", &whole}}) {
        std::ofstream(fmt::format("{}/{}-{}.png", painting->folder, name, kind), std::ios::binary)
            << picture->EncodePng();
    }
}

// Takes `on` with an optional folder, then `at` with a place as often as wanted, and `off`, which
// gives the results and ends the comparison. A second `on` starts the measures afresh.
void Driver::ComparePainting(std::string_view rest, Json& answer) {
    if (rest == "on" || rest.starts_with("on ")) {
        painting.emplace();
        painting->folder = Trim(rest.substr(2));
        // From a frame whose every pixel is known.
        UpdateLayout();
        Renderer::Draw(true);
        return;
    }
    if (rest.starts_with("at ") && painting) {
        painting->at = Trim(rest.substr(3));
        return;
    }
    if (rest != "off" || !painting) throw Fault("expected \"on\", or \"off\" after it");
    answer["painting"] = {
        {"frames", painting->frames},
        {"shown", painting->shown},
        {"painted", painting->frames ? painting->painted / painting->frames : 0},
        {"difference", painting->all.difference},
        {"worst", painting->all.worst},
        {"unlayered",
         {{"difference", painting->unlayered.difference}, {"worst", painting->unlayered.worst}}}};
    painting.reset();
}

void Driver::Wait(std::string_view rest, Json&) {
    RunFrames(Frames(rest));
}

void Driver::See(std::string_view, Json& answer) {
    UpdateLayout();
    const auto whole = [](float number) { return static_cast<int>(number); };
    Json& objects = answer["objects"] = Json::array();
    for (const auto& [path, corner, size, text, tap] : driver::See()) {
        Json object{{"path", path},
                    {"rect", {whole(corner.x), whole(corner.y), whole(size.x), whole(size.y)}}};
        if (text) object["text"] = *text;
        if (tap) object["tap"] = {whole(tap->x), whole(tap->y)};
        objects.push_back(std::move(object));
    }
}

void Driver::ListLayers(std::string_view rest, Json& answer) {
    const Ref<Object> figure = Find(rest);
    if (!figure) throw Fault("no object \"" + std::string(rest) + "\"");
    Json& layers = answer["layers"] = Json::object();
    for (const Ref<SpriteMesh>& mesh : figure->GetComponentsInChildren<SpriteMesh>()) {
        if (!mesh->IsEnabled() || !mesh->Owner().IsActive()) continue;
        const Color color = mesh->GetColor();
        // The key is the path below the figure: under `Home/Cat`, 8 characters long,
        // `Home/Cat/Tail` is cut at 9 and gives `Tail`. Of meshes with the same path, the last one
        // stands.
        layers[mesh->Owner().Path().substr(figure->Path().size() + 1)] = {color.r, color.g, color.b};
    }
}

// The point is found first, so an unreachable control throws before the pointer goes down. Press
// and release both come before the one frame that lets the game react.
void Driver::Tap(std::string_view rest, Json&) {
    const Vec2 point = FromTopLeft(TapPoint(rest));
    game->GetEngine().PointerDown(point);
    game->GetEngine().PointerUp(point);
    RunFrames(1);
}

void Driver::Drag(std::string_view rest, Json&) {
    constexpr int steps = framesPerSecond / 4;
    const std::vector<float> numbers = Numbers(rest, 4);
    const Vec2 from = FromTopLeft({numbers[0], numbers[1]}), to = FromTopLeft({numbers[2], numbers[3]});
    game->GetEngine().PointerDown(from);
    for (int step = 1; step <= steps; ++step) {
        // The cast keeps this from being an integer division, which would give 0 until the last
        // step. Step 15 of 15 gives 1 and so lands on `to`.
        game->GetEngine().PointerMove(glm::mix(from, to, static_cast<float>(step) / steps));
        RunFrames(1);
    }
    game->GetEngine().PointerUp(to);
}

// The text is a JSON string, so escapes can carry line breaks, which would otherwise end the
// command. It is parsed before the input is touched, so malformed text leaves the input as it was.
void Driver::Type(std::string_view rest, Json&) {
    const std::string text = Json::parse(rest);
    const Ref<TextInput> input = TextInput::Focused();
    if (!input) throw Fault("no input has the focus");
    input->SetText("");
    input->Insert(text);
    RunFrames(1);
}

void Driver::Back(std::string_view, Json&) {
    Keys::Set(Keys::back, true);
    RunFrames(1);
    Keys::Set(Keys::back, false);
}

void Driver::Pause(std::string_view, Json&) {
    game->GetEngine().SetInBackground(true);
}

void Driver::Resume(std::string_view, Json&) {
    game->GetEngine().SetInBackground(false);
}

void Driver::TellGame(std::string_view rest, Json&) {
    const std::string name(rest.substr(0, rest.find(' ')));
    const std::string_view text = rest.substr(name.size());
    if (!host::TellBridge(name, text.empty() ? "" : Json::parse(text).get<std::string>())) {
        throw Fault("the game has no callback \"" + name + "\"");
    }
}

void Driver::ReadCalls(std::string_view, Json& answer) {
    answer["calls"] = std::exchange(hostCalls, Json::array());
}

void Driver::AdvanceClock(std::string_view rest, Json&) {
    game->GetHost().GetEmbeddedServer().AdvanceClock(std::llround(ReadSeconds(rest)));
}

void Driver::SwitchNetwork(std::string_view rest, Json&) {
    if (rest != "on" && rest != "off") throw Fault("expected \"on\" or \"off\"");
    game->GetHost().GetEmbeddedServer().SetReachable(rest == "on");
}

void Driver::ReadLog(std::string_view, Json& answer) {
    const std::lock_guard lock(logMutex);
    answer["log"] = std::exchange(logLines, {});
}

void Driver::Shot(std::string_view rest, Json&) {
    UpdateLayout();
    const std::string png = Renderer::Capture().EncodePng();
    // Flushing before the test brings a failed write to light here; left to the destructor, it
    // would go unseen.
    if (!(std::ofstream(std::string(rest), std::ios::binary) << png << std::flush)) {
        throw Fault("cannot write \"" + std::string(rest) + "\"");
    }
}

// Gives one level for each frame, so `listen 0.5` answers with 30. The time is read before
// listening starts, so a bad one throws first.
void Driver::Listen(std::string_view rest, Json& answer) {
    const long frames = Frames(rest);
    AudioDevice::StartListening();
    Json& levels = answer["levels"] = Json::array();
    for (long frame = 0; frame < frames; ++frame) {
        RunFrames(1);
        const std::vector<float> samples = AudioDevice::TakeHeard();
        double energy = 0;
        for (const float sample : samples) energy += sample * sample;
        // The root mean square: samples 0.6 and -0.8 give (0.36 + 0.64) / 2 = 0.5 and a level near
        // 0.71. Dividing by at least 1 gives a frame without samples the level 0.
        levels.push_back(std::sqrt(energy / static_cast<double>(std::max<std::size_t>(samples.size(), 1))));
    }
    AudioDevice::StopListening();
}

void Driver::Quit(std::string_view, Json&) {
    Application::Quit();
}

}  // namespace driver
