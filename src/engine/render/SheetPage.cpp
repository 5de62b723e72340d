#include "engine/render/SheetPage.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/render/Pixels.h"
#include "engine/render/Sheet.h"
#include "engine/render/SheetLoad.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Below this the gaps between sprites would close.
constexpr float leastDetail = 0.5f;
/// Above this, shrinking would blur more than it saves.
constexpr float nearlyFullDetail = 0.85f;
/// How much larger a page must be wanted before it is loaded again.
constexpr float reloadGrowth = 1.3f;
/// About two milliseconds of work.
constexpr int pixelsAheadPerFrame = 600'000;
/// Pages that are out of sight are kept while all together have fewer pixels than this many screens.
constexpr int screensKept = 9;

/// Never destroyed, since a page may outlive the program's statics.
std::vector<SheetPage*>& pages = *new std::vector<SheetPage*>;
std::uint64_t frameCount = 0;

}  // namespace

SheetPage::SheetPage(Asset<Sheet> sheet, PixelFile::Source source)
    : Texture(source.size.x, source.size.y), sheet(std::move(sheet)), source(std::move(source)) {
    pages.push_back(this);
}

SheetPage::~SheetPage() {
    std::erase(pages, this);
}

Picture SheetPage::ReadPixels() {
    Picture picture(width, height);
    PixelFile file(source);
    for (int y = 0; y < height; ++y) std::copy_n(file.Row(y), 4 * width, picture.Data() + 4 * width * y);
    Pixels::Unpremultiply(picture);
    return picture;
}

void SheetPage::Request(float detail) {
    lastUse = frameCount;
    float wanted = std::max({detail, Window::Current().Density() / sheet->Scale(), leastDetail});
    if ((gpu.Exists() || isAwaited) && std::min(wanted, 1.0f) <= keptDetail * reloadGrowth) return;
    // What has begun to grow goes on growing: load it a second time, but not a third.
    if (wanted > nearlyFullDetail || gpu.Exists()) wanted = 1;
    keptDetail = wanted;
    isAwaited = true;
    load = nullptr;
}

void SheetPage::Upload() {
    while (isAwaited) LoadStrip();
}

void SheetPage::LoadAhead() {
    ++frameCount;
    if (Window::ContextNumber() == 0) return;
    int work = 0;
    for (SheetPage* page : pages) {
        while (page->isAwaited && work < pixelsAheadPerFrame) work += page->LoadStrip();
    }
}

int SheetPage::LoadStrip() {
    lastUse = frameCount;
    if (!load || !load->Image().Exists()) {
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Size() * keptDetail)), 1);
        MakeRoom(size.x * size.y);
        load = std::make_unique<SheetLoad>(source, size);
        return size.x * size.y;
    }
    int work = 0;
    try {
        work = load->AddStrip();
        if (!load->IsDone()) return work;
        if (gpu.Exists()) RequestRedraw();
        gpu = std::move(load->Image());
    } catch (const Fault& fault) {
        Faults::Report("Drawing", fault.what());
        gpu.Create(1, 1, GpuImage::Format::Rgba);
        gpu.Write({0, 0, 1, 1}, Picture(1, 1).Data(), false);
        keptDetail = 1;
    }
    load = nullptr;
    isAwaited = false;
    return work;
}

void SheetPage::MakeRoom(int pixels) {
    const PixelRect screen = Window::Current().Viewport();
    long excess = pixels - long{screensKept} * screen.width * screen.height;
    for (const SheetPage* page : pages) excess += page->gpu.PixelCount();
    std::vector<SheetPage*> byAge = pages;
    std::ranges::stable_sort(byAge, {}, &SheetPage::lastUse);
    for (SheetPage* page : byAge) {
        if (excess <= 0 || page->lastUse + 1 >= frameCount) return;
        excess -= page->gpu.PixelCount();
        page->gpu.Release();
    }
}

}  // namespace engine
