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

}  // namespace quenby
