#pragma once

#include <cstdint>

/// The frame clock. Game time runs at `Scale` times real time.
namespace engine::Time {

/// Seconds of game time since the last frame, and since the start.
float Delta();
double Now();
/// The same in real time.
float RealDelta();
double RealNow();
std::uint64_t Frame();

float Scale();
void SetScale(float scale);

/// Begins a frame.
void Advance(double realSeconds);

}  // namespace engine::Time
