#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/render/Picture.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine {

class Codecs;
class Texture;

/// Reads the frames of an mp4 file in order.
class VideoDecoder {
public:
    /// A file that cannot be played is a `Fault`.
    explicit VideoDecoder(const std::filesystem::path& file);

    int Width() const;
    int Height() const;
    int FrameCount() const { return frameCount; }
    double FrameRate() const { return frameRate; }

    /// A frame that cannot be decoded is a `Fault`.
    void NextFrame();
    Picture FramePicture();
    /// Puts the latest frame into a texture of the video's size.
    void CopyFrameTo(Texture& texture);

private:
    template <class T>
    using Owned = std::unique_ptr<T, std::function<void(T*)>>;

    void OpenStream();
    void MakeCanvas();
    void SendPacket();
    void Convert();

    const Codecs& codecs;
    Owned<AVFormatContext> input;
    Owned<AVCodecContext> decoder;
    Owned<AVPacket> packet;
    Owned<AVFrame> frame, canvas;
    Owned<SwsContext> converter;
    int streamIndex = 0;
    int frameCount = 0;
    double frameRate = 0;
};

}  // namespace engine
