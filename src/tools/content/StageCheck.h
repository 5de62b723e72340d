#pragma once

namespace quenby {

class ContentReport;

/// Builds what the loaded story names, with the game's own builders and lookups, for the content check:
/// each chapter's stage file, and on it every scene's record with its background, prolog, canvas actors,
/// moments and figures; and for each line of each scene, the face of its speaker and the props that it holds
/// out. What the builders throw or log is the report's, at the place that they name, or else at the stage
/// record or the line that was being built.
void CheckStages(ContentReport& report);

}  // namespace quenby
