#pragma once

#include <memory>
#include <vector>

namespace engine {

class Voice;

/// Where the mix goes. Until it is opened, and where there is no sound device, sounds run their course
/// unheard and nothing is decoded.
namespace AudioDevice {

inline constexpr int sampleRate = 44100;

/// Opens the real output in the background.
void Open();
/// Silences everything and gives the output back.
void Close();
/// Once a frame, after the world's update.
void Update();
/// Holds the real output while the app is paused.
void SetPaused(bool paused);

/// Loopback, for a run without a real output: from now on `Update` renders each frame's share of the mix.
void StartListening();
/// What was rendered since the last call, as pairs of left and right samples.
std::vector<float> TakeHeard();
void StopListening();

/// Mixes the voice until it ends or is stopped.
void Add(std::shared_ptr<Voice> voice);

}  // namespace AudioDevice
}  // namespace engine
