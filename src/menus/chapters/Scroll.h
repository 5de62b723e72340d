#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "story/model/StoryChapter.h"

namespace quenby {

/// Builds the row of chapter tiles, on the content of a scroll view, from its child "ButtonEmpty".
class Scroll final : public engine::Component {
public:
    using Tile = engine::Ref<engine::Object>;
    static constexpr std::string_view chapterTile = "Quenby.ScrolItemChapter";

    static void Describe(engine::Type<Scroll>& type);

    /// Replaces all tiles.
    std::vector<Tile> AddList(std::string_view componentName,
                              const std::vector<std::shared_ptr<StoryChapter>>& records);
    /// A bare copy of the template.
    Tile AddButton(int i);
    Tile AddButton(std::string_view componentName, const std::shared_ptr<StoryChapter>& record, int i);
    void ClearScroll();
    /// Shows the last chapter that can be played or waited for in the preview, and scrolls to it.
    void ScrollToLast(const std::vector<Tile>& tiles);
    void ScrollToPosition();
    void Test(int num);

    void OnScrolling() { inScrollFunction = true; }
    void ClearFlag() { onClear = isCalled = inScrollFunction = false; }
    void ScrollingFromUpdate() {}

    void SetUp() override;
    void LateUpdate() override;

private:
    Tile buttonEmpty;
    engine::Asset<engine::Material> lockedMaterial, unlockedMaterial;
    std::string tempNameScrollTo;
    bool refreshLaguage = false, refreshPrice = false;
    bool onClear = false, isCalled = false, inScrollFunction = false;
};

}  // namespace quenby
