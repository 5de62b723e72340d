#pragma once

#include <string>
#include <vector>

namespace quenby {

/// What the last check of a chapter found missing from the cache of voice-over packages.
struct DownloadData {
    int numOfScenesToDownload = 0;
    std::vector<std::string> scenesToDownload;
    /// Counted from 1.
    int chapterToDownload = 1;
};

/// These chapters, counted from 1, bring their voices with the app.
inline bool HasPackedVoices(int chapter) {
    return chapter == 1 || chapter == 25;
}

}  // namespace quenby
