/*
 * Decodes the video stream of an mp4 file, one frame after another. The constructor opens the
 * file, starts a decoder for the best stream and allocates an RGBA canvas of fixed size.
 * `NextFrame` then feeds packets until a frame comes out, and must succeed once before
 * `FramePicture` or `CopyFrameTo`, which convert that frame into the canvas and copy it on.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <climits>

#include "engine/core/Fault.h"
#include "engine/render/Texture.h"
#include "engine/video/Codecs.h"

namespace engine {
namespace {

// Keeps the RGBA pixels of one picture within 4096 * 4096 * 4 bytes, which is 64 MiB.
constexpr int maxSide = 4096;

void Require(bool holds, const char* otherwise) {
    if (!holds) throw Fault(otherwise);
}

// The library's release functions take the address of a pointer and null it, while a deleter gets
// the pointer itself. The lambda passes the address of its own copy.
template <class T>
std::unique_ptr<T, std::function<void(T*)>> Own(T* made, void (*release)(T**)) {
    Require(made, "out of memory");
    return {made, [release](T* owned) { release(&owned); }};
}

}  // namespace

VideoDecoder::VideoDecoder(const std::filesystem::path& file)
    : codecs(Codecs::Get()),
      packet(Own(codecs.av_packet_alloc(), codecs.av_packet_free)),
      frame(Own(codecs.av_frame_alloc(), codecs.av_frame_free)),
      converter(nullptr, codecs.sws_freeContext) {
    codecs.av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* opened = nullptr;
    // The prefix names the protocol, so a colon in the file's name is not taken for one.
    const std::string url = "file:" + file.string();
    Require(
        codecs.avformat_open_input(&opened, url.c_str(), codecs.av_find_input_format("mp4"), nullptr) == 0,
        "it is no mp4 file");
    input = Own(opened, codecs.avformat_close_input);
    OpenStream();
    MakeCanvas();
}

void VideoDecoder::OpenStream() {
    const AVCodec* codec = nullptr;
    streamIndex = codecs.av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    Require(streamIndex >= 0, "it has no pictures that can be decoded");
    const AVStream& stream = *input->streams[streamIndex];
    // The library gives 0 for a frame count it does not know. The upper bound lets the count fit
    // `frameCount`.
    Require(stream.nb_frames > 0 && stream.nb_frames < INT_MAX && stream.duration > 0, "it has no length");
    frameCount = static_cast<int>(stream.nb_frames);
    // 300 frames over a duration of 153600 in units of 1/15360 second last 10 seconds, which gives
    // a rate of 30.
    frameRate = frameCount / (static_cast<double>(stream.duration) * av_q2d(stream.time_base));

    decoder = Own(codecs.avcodec_alloc_context3(codec), codecs.avcodec_free_context);
    Require(codecs.avcodec_parameters_to_context(decoder.get(), stream.codecpar) >= 0 &&
                codecs.avcodec_open2(decoder.get(), codec, nullptr) == 0,
            "its decoder does not start");
}

void VideoDecoder::MakeCanvas() {
    canvas = Own(codecs.av_frame_alloc(), codecs.av_frame_free);
    canvas->format = AV_PIX_FMT_RGBA;
    canvas->width = decoder->width;
    canvas->height = decoder->height;
    Require(Width() <= maxSide && Height() <= maxSide && codecs.av_frame_get_buffer(canvas.get(), 0) == 0,
            "its pictures have no usable size");
}

int VideoDecoder::Width() const {
    return canvas->width;
}

int VideoDecoder::Height() const {
    return canvas->height;
}

void VideoDecoder::NextFrame() {
    int result = 0;
    // EAGAIN means that the decoder needs more input. One packet need not yield one frame, as
    // decoders hold frames back to reorder them.
    while ((result = codecs.avcodec_receive_frame(decoder.get(), frame.get())) == AVERROR(EAGAIN))
        SendPacket();
    Require(result == 0, "it ends too soon");
}

void VideoDecoder::SendPacket() {
    bool isAtEnd = false;
    do {
        codecs.av_packet_unref(packet.get());
        isAtEnd = codecs.av_read_frame(input.get(), packet.get()) < 0;
    } while (!isAtEnd && packet->stream_index != streamIndex);
    // At the end of the file a null packet makes the decoder hand out the frames it still holds.
    // After those, `NextFrame` gets an end-of-file result and throws.
    Require(codecs.avcodec_send_packet(decoder.get(), isAtEnd ? nullptr : packet.get()) == 0,
            "a frame is damaged");
}

void VideoDecoder::Convert() {
    // The call either returns the old converter or frees it and makes another, so ownership has to
    // be released to it first.
    converter.reset(codecs.sws_getCachedContext(converter.release(), frame->width, frame->height,
                                                static_cast<AVPixelFormat>(frame->format), Width(), Height(),
                                                AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    Require(converter != nullptr, "its colours cannot be converted");
    codecs.sws_scale(converter.get(), frame->data, frame->linesize, 0, frame->height, canvas->data,
                     canvas->linesize);
}

Picture VideoDecoder::FramePicture() {
    Convert();
    Picture picture(Width(), Height());
    const int rowBytes = Width() * 4;
    // Canvas rows may be padded, so `linesize` can exceed `rowBytes`, while the picture's rows are
    // written without gaps.
    for (int y = 0; y < Height(); ++y)
        std::copy_n(canvas->data[0] + y * canvas->linesize[0], rowBytes, picture.Data() + y * rowBytes);
    return picture;
}

void VideoDecoder::CopyFrameTo(Texture& texture) {
    Convert();
    texture.Update({0, 0, Width(), Height()}, canvas->data[0], canvas->linesize[0]);
}

}  // namespace engine
