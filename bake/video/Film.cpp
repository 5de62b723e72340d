/*
 * Makes a video from a storyboard's pictures and music. For each shot, Edit paints the pictures,
 * writes them out as numbered ffmpeg inputs and adds filters to one graph; Shoot joins the shots
 * by crossfades, cuts the music to length and runs ffmpeg once over it all. Streams are passed
 * about as labels such as "[s3]", and each operation takes the labels it reads and returns the one
 * it made.
 */
#include "video/Film.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/Process.h"
#include "core/Text.h"
#include "pictures/Painter.h"
#include "sound/Score.h"

namespace bake {
namespace {

constexpr Box screen{0, 0, 1080, 1920};
constexpr double videoScale = 0.5;
/// Backdrops are painted larger than the video, so that they stay sharp under the zoom.
constexpr double backdropScale = 0.6;
constexpr int framesPerSecond = 30;
constexpr double fade = Storyboard::fadeSeconds;

Sprite FindSprite(const PictureName& name) {
    // The loop keeps the temporary Drawing alive, and nobody else sees it, so the sprite can be
    // moved out.
    for (Sprite& sprite : Drawing(*name.file).sprites) {
        if (sprite.name == name.sprite) return std::move(sprite);
    }
    throw std::runtime_error(fmt::format("{} has no sprite \"{}\"", name.file->name, name.sprite));
}

enum class Fit { Within, Cover };

Picture PaintToFit(const PictureName& name, Fit fit, double width, double height, const Cache& cache) {
    const Sprite sprite = FindSprite(name);
    // A sprite without a box is painted once at scale 1, just to learn its size.
    const Box box = sprite.box ? *sprite.box : Paint(sprite, 1, cache).box;
    // A box of 100 by 50 to fit 648 by 1152 gives 6.48 and 23.04: Within takes the first, Cover
    // the second. The braces matter, as minmax of two plain arguments would return references to
    // temporaries.
    const auto [smaller, larger] = std::minmax({width / box.width, height / box.height});
    return Paint(sprite, fit == Fit::Cover ? larger : smaller, cache).picture;
}

// Enough for text between tags, but not for attribute values, since quotes stay as they are.
std::string EscapeXml(const std::string& text) {
    std::string escaped;
    for (const char character : text) {
        escaped += character == '&' ? "&amp;" : character == '<' ? "&lt;" : std::string(1, character);
    }
    return escaped;
}

/// A band across the upper screen, clear of the story's text box.
Sprite Caption(const std::vector<std::string>& lines) {
    constexpr double top = 260, lineHeight = 92, padding = 44;
    Sprite caption;
    caption.viewBox = screen;
    caption.box = screen;
    caption.markup =
        fmt::format(R"(<rect x="56" y="{}" width="968" height="{}" rx="48" fill="#1c1636" opacity=".72"/>)",
                    top, lineHeight * static_cast<double>(lines.size()) + 2 * padding);
    // The loop adds the line height before drawing, so the first baseline is at 260 + 44 - 22 + 92
    // = 374.
    double baseline = top + padding - 22;
    for (const std::string& line : lines) {
        caption.markup += fmt::format(R"(<text x="540" y="{}" text-anchor="middle" font-family="Comfortaa" )"
                                      R"(font-weight="bold" font-size="64" fill="#fffaf6">{}</text>)",
                                      baseline += lineHeight, EscapeXml(line));
    }
    return caption;
}

/// A perspective filter moves by fractions of a pixel, where cropping would judder.
std::string CameraMove(const Shot& shot, int frames) {
    // Goes evenly from one value to the other as the frame count "in" grows. The brackets keep the
    // sum whole where it is pasted into a larger formula.
    const auto moving = [&](double Framing::*value) {
        return fmt::format("({}+{}*in/{})", shot.from.*value, shot.to.*value - shot.from.*value, frames);
    };
    // The part of the picture in view: a zoom of 1.25 shows 0.8 of it. The position then shares
    // out the remaining 0.2, so 0 is the left or top edge and 0.5 the middle.
    const std::string view = "1/" + moving(&Framing::zoom);
    const std::string left = fmt::format("W*(1-{})*{}", view, moving(&Framing::x));
    const std::string top = fmt::format("H*(1-{})*{}", view, moving(&Framing::y));
    // The corners go top left, top right, bottom left, bottom right. Without eval=frame the
    // formulas would be worked out once, and the camera would stand still.
    return fmt::format("perspective={0}:{1}:{0}+W*{2}:{1}:{0}:{1}+H*{2}:{0}+W*{2}:{1}+H*{2}:eval=frame", left,
                       top, view);
}

/// Builds ffmpeg's inputs and filter graph. Each operation gives the label of the stream that it adds.
class Edit {
public:
    Edit(const Scratch& scratch, const Cache& cache) : scratch(scratch), cache(cache) {}

    std::string Filter(const std::string& streams, const std::string& filters) {
        const std::string label = fmt::format("[s{}]", ++streamCount);
        graph += (graph.empty() ? "" : ";") + streams + filters + label;
        return label;
    }

    // Order is depth: backdrop, insets, then the caption on top. The picture is a single frame, so
    // it is looped frames - 1 times; 0.8 seconds are 24 frames, 23 of them repeats. The crop
    // removes what Cover leaves over on one side.
    std::string AddShot(const Shot& shot, double seconds) {
        const double width = screen.width * backdropScale, height = screen.height * backdropScale;
        const int frames = static_cast<int>(std::lround(seconds * framesPerSecond));
        std::string stream = Filter(Input(PaintToFit(shot.picture, Fit::Cover, width, height, cache)),
                                    fmt::format("crop={:.0f}:{:.0f},format=yuv420p,loop={}:1,{},scale={}:{}",
                                                width, height, frames - 1, CameraMove(shot, frames),
                                                screen.width * videoScale, screen.height * videoScale));
        for (const auto& [name, box] : shot.insets) {
            const Picture inset =
                PaintToFit(name, Fit::Within, box.width * videoScale, box.height * videoScale, cache);
            stream = Overlay(stream, inset, box);
        }
        if (shot.caption.empty()) return stream;
        return Overlay(stream, Paint(Caption(shot.caption), videoScale, cache).picture, screen);
    }

    Command Arguments() const { return inputs + Command{"-filter_complex", graph}; }
    int InputCount() const { return inputCount; }

private:
    // The number in the label must match the place of the -i among ffmpeg's inputs, so inputs may
    // only be added here, in step with the count.
    std::string Input(const Picture& picture) {
        const std::string file = scratch.Write(fmt::format("{}.png", inputCount), picture.ToPng());
        inputs = inputs + Command{"-framerate", std::to_string(framesPerSecond), "-i", file};
        return fmt::format("[{}]", inputCount++);
    }

    // Centres the picture on the box, since a picture fitted within it may be smaller. For the
    // whole screen this gives 270-w/2 and 480-h/2.
    std::string Overlay(const std::string& stream, const Picture& picture, const Box& box) {
        return Filter(stream + Input(picture),
                      fmt::format("overlay={}-w/2:{}-h/2", (box.x + box.width / 2) * videoScale,
                                  (box.y + box.height / 2) * videoScale));
    }

    const Scratch& scratch;
    const Cache& cache;
    Command inputs;
    std::string graph;
    int inputCount = 0;
    int streamCount = 0;
};

/// Nobody speaks over a video, so its music is raised.
void WriteSoundTrack(const Storyboard& storyboard, const std::string& path, const Scratch& scratch,
                     const Cache& cache) {
    const std::string music = scratch.Write("music.ogg", PlayScore(*storyboard.music, cache));
    // "repeat 1" plays the loop twice, so that a cut starting late can run on over the end. The
    // fade out takes the last second, and "gain -l" raises by 3 dB with a limiter against
    // clipping.
    Run(Command{"sox", "-R", music, path} +
        Split(fmt::format("repeat 1 trim {0} {1} fade h 0.05 {1} 1 gain -l 3", storyboard.musicFrom,
                          storyboard.Seconds())));
}

}  // namespace

Film Shoot(const Storyboard& storyboard, const Cache& cache) {
    const Scratch scratch;
    Edit edit(scratch, cache);
    std::string stream;
    double start = 0;
    for (const Shot& shot : storyboard.shots) {
        const bool isFirst = stream.empty();
        // Each later shot is made longer by the fade, which the overlap then takes back. Shots of
        // 0.8 and 1 second: the fade starts at 0.8 - fade, the second runs for 1 + fade, and the
        // film lasts 1.8.
        const std::string next = edit.AddShot(shot, shot.seconds + (isFirst ? 0 : fade));
        stream = isFirst ? next
                         : edit.Filter(stream + next,
                                       fmt::format("xfade=duration={}:offset={}", fade, start - fade));
        start += shot.seconds;
    }

    const std::string sound = scratch.Path("film.ogg");
    WriteSoundTrack(storyboard, sound, scratch, cache);
    // The sound comes after all the pictures, so its input number is the count of them.
    Run(Command{"ffmpeg", "-v", "error"} + edit.Arguments() +
        Command{"-i", sound, "-map", stream, "-map", fmt::format("{}:a", edit.InputCount())} +
        Split("-c:v libx264 -preset veryfast -tune fastdecode -crf 22 -pix_fmt yuv420p -c:a aac -b:a 96k "
              "-movflags +faststart") +
        Command{scratch.Path("film.mp4")});
    return {scratch.Read("film.mp4"), scratch.Read("film.ogg")};
}

}  // namespace bake
