#pragma once

#include <fmt/format.h>
#include <zstd.h>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "support/SceneTest.h"

namespace tests {

/// Draws with real pixels. It has the sheet "Art", whose sprites are 40 pixels square in its picture:
/// "white", and "framed", which is green with a red border of 10. "limb" is the white one, drawn from (0, 0)
/// to (40, 400).
class DrawingTest : public SceneTest {
protected:
    DrawingTest() {
        engine::Picture sheet(100, 50, {1, 1, 1, 1});
        for (int y = 0; y < 50; ++y) {
            for (int x = 50; x < 100; ++x) {
                const bool isInside = x >= 65 && x < 85 && y >= 15 && y < 35;
                sheet.Set(x, y, isInside ? engine::Color{0, 1, 0} : engine::Color{1, 0, 0});
            }
        }
        std::string packed(ZSTD_compressBound(4 * 100 * 50), 0);
        packed.resize(ZSTD_compress(packed.data(), packed.size(), sheet.Data(), 4 * 100 * 50, 1));
        files.Write("Art.pixels", packed);
        files.Write("Art.sheet", R"({"scale": 1, "single": false, "pages": [{"size": [100, 50], "offset": 0}],
            "sprites": [
            {"name": "white", "page": 0, "pixels": [5, 5, 40, 40], "box": [0, 0, 40, 40],
             "border": [0, 0, 0, 0]},
            {"name": "limb", "page": 0, "pixels": [5, 5, 40, 40], "box": [0, 0, 40, 400],
             "border": [0, 0, 0, 0]},
            {"name": "framed", "page": 0, "pixels": [55, 5, 40, 40], "box": [0, 0, 40, 40],
             "border": [10, 10, 10, 10]}]})");
    }

    void LoadCanvas(std::string_view objects) {
        LoadScreen(fmt::format(R"(<object name="Canvas"><Canvas/>{}</object>)", objects));
    }

    /// The colour at a point of the interface, measured from the centre with y up.
    static std::string Seen(float x, float y) {
        const engine::Picture screen = engine::Renderer::Capture();
        const float density = engine::Window::Current().Density();
        return screen
            .At(screen.Width() / 2 + static_cast<int>(x * density),
                screen.Height() / 2 - static_cast<int>(y * density))
            .ToHex();
    }

    static std::string Hex(std::string_view color) { return engine::Color::FromHex(color)->ToHex(); }

    const std::string black = Hex("#000"), white = Hex("#fff");
    const std::string red = Hex("#f00"), green = Hex("#0f0"), blue = Hex("#00f");
};

}  // namespace tests
