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

inline constexpr std::size_t stream_chunk_size = 64 * 1024;

// Reads a text to its end through one fixed buffer, read_some(buffer, size) giving what read(2)
// gives, and hands each piece to on_piece as it arrives; answered() is called before each wait
// for more text, so a live capture is answered as it comes while a file is answered a buffer at
// a time. Either gives false to stop. STREAM_FAILED leaves errno as read_some set it.
template <typename ReadSome, typename OnPiece, typename Answered>
stream_end read_pieces(ReadSome&& read_some, OnPiece&& on_piece, Answered&& answered) {
    char chunk[stream_chunk_size];
    for (;;) {
        const ssize_t n = read_some(chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return STREAM_FAILED;
        if (n == 0) return STREAM_ENDED;
        if (!on_piece(std::string_view(chunk, static_cast<std::size_t>(n))) || !answered()) return STREAM_STOPPED;
    }
}

// Reads durations to their end: frames are handed to on_frame as soon as the text that ends
// them arrives. Only the unfinished word and the current frame are kept between reads, so
// memory does not grow with the input.
template <typename ReadSome, typename OnFrame, typename Answered>
stream_end read_stream(ReadSome&& read_some, raw_reader& reader, OnFrame&& on_frame, Answered&& answered) {
    const stream_end end = read_pieces(read_some, [&](std::string_view piece) { return feed_frames(reader, piece, on_frame); }, answered);
    if (end != STREAM_ENDED) return end;
    return finish_frames(reader, on_frame) && answered() ? STREAM_ENDED : STREAM_STOPPED;
}

// read_stream over a file descriptor.
template <typename OnFrame, typename Answered>
stream_end read_stream(int fd, raw_reader& reader, OnFrame&& on_frame, Answered&& answered) {
    return read_stream([fd](char* buffer, std::size_t size) { return read(fd, buffer, size); }, reader, on_frame, answered);
}

}  // namespace vexlo
