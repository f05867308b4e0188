#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "lines.h"
#include "reader.h"

namespace vexlo {

// Takes no note: the default for callers that want the frames alone.
struct no_notes {
    bool operator()(const fault&) const { return true; }
};

// Hands every frame that ends in a piece of text to on_frame and the fault of every note of a
// line passed over to on_note; either gives false to stop.
template <typename OnFrame, typename OnNote = no_notes>
bool feed_frames(raw_reader& reader, std::string_view text, OnFrame&& on_frame, OnNote&& on_note = {}) {
    while (!text.empty()) {
        text.remove_prefix(feed_raw(reader, text));
        if (reader.frame_ready && !on_frame(frame_of(reader.frame))) return false;
        if (reader.note_ready && !on_note(passed_over(reader))) return false;
    }
    return true;
}

// Ends the text and hands over the frames that end with it.
template <typename OnFrame, typename OnNote = no_notes>
bool finish_frames(raw_reader& reader, OnFrame&& on_frame, OnNote&& on_note = {}) {
    for (finish_raw(reader); reader.frame_ready || reader.note_ready; finish_raw(reader)) {
        if (reader.frame_ready && !on_frame(frame_of(reader.frame))) return false;
        if (reader.note_ready && !on_note(passed_over(reader))) return false;
    }
    return true;
}

// Durations read a line at a time through the line assembler, as every line-reading source
// reads: a line too long for it is refused (refuse_line) where it stands among the frames.
struct raw_lines {
    line_assembler lines;
    raw_reader reader;
};

// How much of a piece is whole lines that the reader may take at once, as it reads their ends
// itself: up to the last LF, before any lone CR, each line no longer than the assembler holds.
inline std::size_t whole_lines(std::string_view piece) {
    std::size_t size = piece.size();
    for (std::size_t cr = piece.find('\r'); cr < size; cr = piece.find('\r', cr + 1))
        if (cr + 1 == piece.size() || piece[cr + 1] != '\n') size = cr;
    const std::size_t last = size == 0 ? std::string_view::npos : piece.rfind('\n', size - 1);
    if (last == std::string_view::npos) return 0;
    if (last < line_capacity) return last + 1;  // no line in it can be longer
    std::size_t run = 0;
    for (std::size_t end; (end = piece.find('\n', run)) <= last;) {
        const std::size_t length = end - run - (end > run && piece[end - 1] == '\r' ? 1 : 0);
        if (length > line_capacity) break;
        run = end + 1;
    }
    return run;
}

template <typename OnFrame, typename OnNote = no_notes>
bool feed_raw_lines(raw_lines& s, std::string_view piece, OnFrame&& on_frame, OnNote&& on_note = {}) {
    auto on_line = [&](const text_line& line) {
        if (!line.with_lf.empty()) return feed_frames(s.reader, line.with_lf, on_frame, on_note);
        return feed_frames(s.reader, line.text, on_frame, on_note) && feed_frames(s.reader, "\n", on_frame, on_note);
    };
    auto on_long = [&](long_line) {
        refuse_line(s.reader);
        return !s.reader.frame_ready || on_frame(frame_of(s.reader.frame));
    };
    while (!piece.empty()) {
        const std::size_t lf = piece.find('\n'), cr = lf == std::string_view::npos ? piece.find('\r') : 0;
        if (lf == std::string_view::npos && cr == std::string_view::npos && !s.lines.after_cr) {
            hold_line(s.lines, piece);  // no line ends here: all of it runs on
            return true;
        }
        if (lf != std::string_view::npos && !s.lines.open && !s.lines.after_cr) {
            if (const std::size_t run = whole_lines(piece); run != 0) {
                if (!feed_frames(s.reader, piece.substr(0, run), on_frame, on_note)) return false;
                piece.remove_prefix(run);
                continue;
            }
        }
        // One line through the assembler: one begun in an earlier piece, one with a lone CR,
        // one too long, or the start of one that runs on into the next piece.
        std::size_t end = std::min({piece.find('\n'), piece.find('\r'), piece.size()});
        if (end < piece.size()) end += piece[end] == '\r' && end + 1 < piece.size() && piece[end + 1] == '\n' ? 2 : 1;
        if (!feed_lines(s.lines, piece.substr(0, end), on_line, on_long)) return false;
        piece.remove_prefix(end);
    }
    return true;
}

template <typename OnFrame, typename OnNote = no_notes>
bool finish_raw_lines(raw_lines& s, OnFrame&& on_frame, OnNote&& on_note = {}) {
    return finish_lines(
               s.lines, [&](const text_line& line) { return feed_frames(s.reader, line.text, on_frame, on_note); },
               [&](long_line) {
                   refuse_line(s.reader);
                   return !s.reader.frame_ready || on_frame(frame_of(s.reader.frame));
               }) &&
           finish_frames(s.reader, on_frame, on_note);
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

// Reads durations to their end: frames are handed to on_frame as soon as the line that ends
// them arrives. Only the line being assembled, the unfinished word and the current frame are
// kept between reads, so memory does not grow with the input.
template <typename ReadSome, typename OnFrame, typename Answered>
stream_end read_stream(ReadSome&& read_some, raw_lines& lines, OnFrame&& on_frame, Answered&& answered) {
    const stream_end end = read_pieces(read_some, [&](std::string_view piece) { return feed_raw_lines(lines, piece, on_frame); }, answered);
    if (end != STREAM_ENDED) return end;
    return finish_raw_lines(lines, on_frame) && answered() ? STREAM_ENDED : STREAM_STOPPED;
}

}  // namespace vexlo
