#pragma once

/// The loads and unloads that `Screens` was asked for.
namespace engine::ScreenQueue {

/// Carries out those that are not held.
void Serve();
/// Forgets them, and every loaded screen.
void Clear();

}  // namespace engine::ScreenQueue
