#pragma once

#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "reader.h"

namespace vexlo {

// Hands every frame that ends in a piece of text to on_frame, which gives false to stop.
template <typename OnFrame>
bool feed_frames(raw_reader& reader, std::string_view text, OnFrame&& on_frame) {
    while (!text.empty()) {
        text.remove_prefix(feed_raw(reader, text));
        if (reader.frame_ready && !on_frame(reader.frame)) return false;
    }
    return true;
}

// Ends the text and hands over the frames that end with it.
template <typename OnFrame>
bool finish_frames(raw_reader& reader, OnFrame&& on_frame) {
    for (finish_raw(reader); reader.frame_ready; finish_raw(reader))
        if (!on_frame(reader.frame)) return false;
    return true;
}

enum stream_end { STREAM_ENDED, STREAM_STOPPED, STREAM_FAILED };

// Reads a file to its end through one fixed buffer. Frames are handed over as soon as the text
// that ends them arrives; only the unfinished word and the current frame are kept between
// reads, so memory does not grow with the input. STREAM_FAILED leaves errno as read set it.
template <typename OnFrame>
stream_end read_stream(int fd, raw_reader& reader, OnFrame&& on_frame) {
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return STREAM_FAILED;
        if (n == 0) break;
        if (!feed_frames(reader, std::string_view(chunk, static_cast<std::size_t>(n)), on_frame)) return STREAM_STOPPED;
    }
    return finish_frames(reader, on_frame) ? STREAM_ENDED : STREAM_STOPPED;
}

}  // namespace vexlo
