#pragma once

namespace engine {

/// Lays out the groups whose content has changed. Each frame does so before it is drawn; code that needs the
/// new sizes at once may call it earlier.
void UpdateLayout();

}  // namespace engine
