/*
 * Offers functions of the video libraries as members under their own names and types, so that
 * callers write `codecs.av_read_frame(...)` much as if it were linked. Constructing the one
 * instance opens the libraries and then finds each function, and the first failure ends it with a
 * `Fault`.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine {

/// The functions of the video libraries. These pull in some hundred others, so they are not linked, but
/// loaded when the first video is opened.
class Codecs {
public:
    /// Missing libraries are a `Fault`.
    static const Codecs& Get();

private:
    Codecs() = default;
    static void* Load(const char* library);
    static void* Find(void* library, const char* function);

    // Members are initialized in the order of declaration, so these handles must stay above the
    // functions found through them. The major version comes from the headers compiled against,
    // because struct layouts may differ between major versions.
    void* util = Load("libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR));
    void* codec = Load("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR));
    void* format = Load("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR));
    void* scale = Load("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR));

public:
// `decltype` does not evaluate its operand, so naming the global function here makes no link
// dependency. The `::` tells it from the member of the same name.
#define CODECS_FUNCTION(library, name) \
    decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(library, #name))
    CODECS_FUNCTION(util, av_log_set_level);
    CODECS_FUNCTION(util, av_frame_alloc);
    CODECS_FUNCTION(util, av_frame_free);
    CODECS_FUNCTION(util, av_frame_get_buffer);
    CODECS_FUNCTION(codec, av_packet_alloc);
    CODECS_FUNCTION(codec, av_packet_free);
    CODECS_FUNCTION(codec, av_packet_unref);
    CODECS_FUNCTION(codec, avcodec_alloc_context3);
    CODECS_FUNCTION(codec, avcodec_free_context);
    CODECS_FUNCTION(codec, avcodec_parameters_to_context);
    CODECS_FUNCTION(codec, avcodec_open2);
    CODECS_FUNCTION(codec, avcodec_send_packet);
    CODECS_FUNCTION(codec, avcodec_receive_frame);
    CODECS_FUNCTION(format, av_find_input_format);
    CODECS_FUNCTION(format, av_find_best_stream);
    CODECS_FUNCTION(format, av_read_frame);
    CODECS_FUNCTION(format, avformat_open_input);
    CODECS_FUNCTION(format, avformat_close_input);
    CODECS_FUNCTION(scale, sws_getCachedContext);
    CODECS_FUNCTION(scale, sws_freeContext);
    CODECS_FUNCTION(scale, sws_scale);
#undef CODECS_FUNCTION
};

}  // namespace engine
