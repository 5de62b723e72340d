#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"

namespace driver {

/// The whole game on a virtual clock, steered by the commands of docs/driver.md.
class Driver {
public:
    /// `now` is where the device's and the embedded server's clocks start.
    Driver(const app::Options& options, engine::DateTime now);
    ~Driver();

    /// Carries out one command line, and answers it.
    nlohmann::json Run(std::string_view line);
    bool HasQuit() const { return !game; }

private:
    using Json = nlohmann::json;

    // The commands. Each takes the rest of its line, adds to the answer, and throws when it cannot be done.
    void Wait(std::string_view rest, Json& answer);
    void See(std::string_view rest, Json& answer);
    void ListLayers(std::string_view rest, Json& answer);
    void Tap(std::string_view rest, Json& answer);
    void Drag(std::string_view rest, Json& answer);
    void Type(std::string_view rest, Json& answer);
    void Back(std::string_view rest, Json& answer);
    void Pause(std::string_view rest, Json& answer);
    void Resume(std::string_view rest, Json& answer);
    void TellGame(std::string_view rest, Json& answer);
    void ReadCalls(std::string_view rest, Json& answer);
    void AdvanceClock(std::string_view rest, Json& answer);
    void SwitchNetwork(std::string_view rest, Json& answer);
    void ReadLog(std::string_view rest, Json& answer);
    void Shot(std::string_view rest, Json& answer);
    void Listen(std::string_view rest, Json& answer);
    void ComparePainting(std::string_view rest, Json& answer);
    void Quit(std::string_view rest, Json& answer);

    void RunFrames(long count);
    /// Paints the frame as the window would, over the last, and checks it against the whole frame painted
    /// afresh in an image of its own, so that what builds up over frames painted in part is seen.
    void CheckPainting();

    /// The largest difference of a channel met in some of the frames, and where it was met.
    struct Largest {
        int difference = 0;
        Json worst;
    };
    /// Of the frames painted while `paint` is on.
    struct Painting {
        int frames = 0, shown = 0;
        double painted = 0;
        /// In every frame, and in those where nothing that was laid from the front's own layer still shows.
        Largest all, unlayered;
        /// Since the last frame painted whole.
        bool isLayerShown = false;
        /// Where the two images of the frame of each largest difference are written, if anywhere.
        std::string folder;
        /// The place in the story given last (`paint at`).
        std::string at;
    };
    /// Notes where `largest` grew, in the images written as `name`-shown.png and `name`-whole.png.
    void NoteWorst(Largest& largest, std::string_view name, const engine::Picture& changed,
                   const engine::Picture& whole, std::size_t byte);

    bool hasOwnServer;
    Json hostCalls = Json::array();
    std::mutex logMutex;
    std::vector<std::string> logLines;
    engine::Log::Subscription logListener;
    std::unique_ptr<app::Game> game;
    std::optional<Painting> painting;
};

}  // namespace driver
