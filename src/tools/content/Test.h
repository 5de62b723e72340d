#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stage/builder/SceneContainer.h"

namespace quenby {

/// Checks a chapter's scene files against its stage records. The findings go to the log, and whatever is
/// missing fails the check.
class Test final : public engine::Component {
public:
    using Languages = std::vector<std::string>;

    struct Chapter {
        static void Describe(engine::Type<Chapter>& type);

        /// "Chapter" and its number.
        std::string name;
        /// The path of the file whose `ChapterHolder` has the records.
        std::string stage;
    };

    static void Describe(engine::Type<Test>& type);

    /// Chapters count from 1. One that is not listed, or cannot be read, is logged and gives null.
    engine::Asset<SceneContainer> GetChapterFromChapterList(int chapter) const;
    /// Whether everyone who speaks is on the scene's stage.
    bool CheckActorsIntegrationForChapter(int chapter, const std::optional<Languages>& languages = {}) const;
    /// Whether each stage has the moments that its scene starts, and they are named for it.
    bool CheckMomentIntegrationForChapter(int chapter, const std::optional<Languages>& languages = {}) const;

    void Start() override;

    std::vector<Chapter> chapters;
};

}  // namespace quenby
