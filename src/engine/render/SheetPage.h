#pragma once

#include "engine/render/PixelFile.h"
#include "engine/render/Texture.h"

namespace engine {

class Sheet;
class SheetLoad;

/// One picture of a sheet. It is loaded when it is first drawn or requested, no larger than the window needs,
/// and is kept only by the graphics device.
class SheetPage final : public Texture {
public:
    SheetPage(Asset<Sheet> sheet, PixelFile::Source source);
    ~SheetPage() override;

    /// Does one frame's share of the loading that was requested and is not needed yet.
    static void LoadAhead();

    Picture ReadPixels() override;
    void Request(float detail) override;
    void Upload() override;
    bool IsPresentable() const override { return gpu.Exists(); }

private:
    /// Answers the work that it took, in pixels.
    int LoadStrip();
    static void MakeRoom(int pixels);

    Asset<Sheet> sheet;
    PixelFile::Source source;
    float keptDetail = 0;
    bool isAwaited = false;
    std::unique_ptr<SheetLoad> load;
    /// The frame in which it was last drawn, or on its way.
    std::uint64_t lastUse = 0;
};

}  // namespace engine
