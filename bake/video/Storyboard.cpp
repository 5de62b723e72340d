/*
 * Turns a storyboard's XML into a Storyboard. The constructor looks up the score, then reads the
 * shots in file order, each with its picture, framings, insets and caption. Anything missing or
 * out of range goes to XmlFile::Fail at the node concerned. The result points into the given
 * sources, which must outlive it.
 */
#include "video/Storyboard.h"

#include <fmt/core.h>

#include "core/XmlFile.h"

namespace bake {
namespace {

// For "town/square", town/square.svg is tried first and then town.svg; the sprite is "square"
// either way.
PictureName ReadPicture(const XmlFile& file, pugi::xml_node node, const Sources& sources) {
    const fs::path path = file.Text(node, "picture");
    const Source* drawing = sources.Find(path.string() + ".svg");
    if (!drawing) drawing = sources.Find(path.parent_path().string() + ".svg");
    if (!drawing) file.Fail(node, fmt::format("there is no picture \"{}\"", path.string()));
    return {drawing, path.filename()};
}

// Without the attribute the default framing stands: centred, at zoom 1.
Framing ReadFraming(const XmlFile& file, pugi::xml_node node, const char* attribute) {
    if (!node.attribute(attribute)) return {};
    const std::vector<double> numbers = file.Numbers(node, attribute, 3);
    if (numbers[2] < 1) file.Fail(node, "a zoom is at least 1");
    return {numbers[0], numbers[1], numbers[2]};
}

Shot ReadShot(const XmlFile& file, pugi::xml_node node, const Sources& sources) {
    Shot shot{ReadPicture(file, node, sources),
              file.Numbers(node, "seconds", 1)[0],
              ReadFraming(file, node, "from"),
              ReadFraming(file, node, "to"),
              {},
              {}};
    // The two fades take 0.8 seconds together: a shot of 0.7 seconds is refused, and one of 0.8
    // passes.
    if (shot.seconds < 2 * Storyboard::fadeSeconds)
        file.Fail(node, "the shot is too short to fade in and out");
    for (const pugi::xml_node inset : node.children("inset")) {
        const std::vector<double> box = file.Numbers(inset, "box", 4);
        shot.insets.push_back({ReadPicture(file, inset, sources), {box[0], box[1], box[2], box[3]}});
    }
    for (const pugi::xml_node line : node.children("caption")) shot.caption.emplace_back(line.text().get());
    return shot;
}

}  // namespace

Storyboard::Storyboard(const Source& source, const Sources& sources) {
    const XmlFile file(source);
    const std::string musicName = file.Text(file.Root(), "music");
    music = sources.Find(musicName + ".abc");
    if (!music) file.Fail(file.Root(), fmt::format("there is no score \"{}\"", musicName));
    musicFrom = file.Number(file.Root(), "music-from", 0);

    // A drawing that several shots or insets use is listed once for each use.
    inputs = {&source, music};
    for (const pugi::xml_node node : file.Root().children("shot")) {
        const Shot& shot = shots.emplace_back(ReadShot(file, node, sources));
        inputs.push_back(shot.picture.file);
        for (const Inset& inset : shot.insets) inputs.push_back(inset.picture.file);
    }
    if (shots.empty()) file.Fail(file.Root(), "a video needs a <shot>");
}

double Storyboard::Seconds() const {
    double seconds = 0;
    for (const Shot& shot : shots) seconds += shot.seconds;
    return seconds;
}

}  // namespace bake
