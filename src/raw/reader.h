#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "faults/fault.h"
#include "frame.h"
#include "model.h"

namespace vexlo {

// Raw durations arrive as the list format of ir-ctl and of board arrays ("+6674 -3324 +844",
// "{9000, 4500, 560}", "[4088, -1542]": "+" a pulse, "-" a space, unsigned numbers alternating,
// separated by white space, commas, semicolons, brackets or braces; a sign may stand apart from
// its number, "+ 900"; a number may have a decimal part, "6674.3", rounded to the nearest
// microsecond) or as mode2 lines ("pulse 844", "space 844", "timeout 125000", "carrier 38000");
// "#" starts a comment to the end of the line, and a comment that reads "timeout N" or
// "carrier N" (as ir-ctl writes them into its list output) counts as that line.
// The dumps that tools print around their durations are read too, a line at a time as told by
// its first line_head_size characters: "//" and "/* */" comments, and a label before the
// durations on their line, everything up to the last ":" or "=" before any comment ("data:",
// "Received Raw:" after a log prefix, "uint16_t rawData[17] =", Tasmota's "RawData":[...] up to
// its "]"), whose numbers are no durations; a label ending "frequency:" gives the carrier instead
// ("frequency: 38000", "carrier_frequency: 39105Hz", "38kHz"), one ending "duty_cycle:" is passed
// over. A capture on a labelled line begins and ends with it unless a comma ends the line before
// or the line itself; a label alone ends the capture before it (the Flipper CLI's "RAW, N
// samples:" makes the next line a capture that ends with it). A line is passed over, neither
// ending, joining nor spoiling the capture around it, when it holds no digit and is no mode2
// line or comment, when its first word after the label cannot begin durations (a decoder's
// report, a banner, another component's log line), when it is a label and one number (a time
// stamp, a count), a sentence with more words than numbers or Pronto words, and inside
// IRremote's listing in ticks; one of digits and separators alone gets a note.
// Adjacent durations of one kind add up, and spaces before a frame's first pulse are skipped.
// A frame ends at a space of frame_gap_us or more, at a timeout, at the end of a labelled line,
// at a blank line and at the end of the text; the space that ends it is not part of it. The
// reader counts lines at LF; the line assembler (lines.h) before it ends them at a lone CR too
// and refuses those too long for it (refuse_line).
inline constexpr std::size_t line_head_size = 256;

// A carrier stated beside durations ("carrier 38000", "frequency: 38kHz") is at most this.
inline constexpr std::uint32_t max_carrier_hz = 1000000;

enum raw_keyword { KEYWORD_NONE, KEYWORD_PULSE, KEYWORD_SPACE, KEYWORD_TIMEOUT, KEYWORD_CARRIER };

// A word may continue in the next piece of text, so the reader keeps it.
struct raw_word {
    char text[raw_word_kept];
    std::size_t length = 0;
    std::size_t digits = 0;   // before a decimal point
    std::uint32_t value = 0;  // of the digits, held at max_duration_us + 1 once beyond it
    char sign = 0;            // '+', '-' or 0
    bool other = false;       // holds a character that is neither the leading sign, a digit nor one decimal point
    bool point = false;       // a decimal point after the digits
    std::size_t decimals = 0; // digits after it
    bool round_up = false;    // the first of them is 5 or more
};

// What the reader keeps between pieces of text: the unfinished word, the frame being read and
// the run of pulse or space being added up. Its size does not depend on the text. A reader
// as constructed (raw_reader reader;) stands at the start of a text.
struct raw_reader {
    frame_area frame;
    bool frame_ready = false;  // a frame has ended and stands in frame until the next feed_raw
    bool in_frame = false;
    std::uint32_t frames = 0;  // frames ended so far
    bool run_is_pulse = false;
    std::uint32_t run_us = 0;
    bool last_was_pulse = false;  // the kind of the last number, for the next unsigned one
    std::uint32_t carrier_hz = 0;
    raw_word word;
    raw_keyword keyword = KEYWORD_NONE;  // a mode2 keyword waiting for its number
    bool in_comment = false;
    bool comment_reads = false;  // a "#" comment, whose first words may be a timeout or carrier
    int comment_words = 0;
    raw_keyword comment_keyword = KEYWORD_NONE;
    bool in_block_comment = false;
    bool slash = false;          // a "/" that may begin a comment
    bool star = false;           // a "*" in a block comment, which may end it
    char sign = 0;               // a sign that stood apart, for the next number
    bool line_start = true;
    bool line_carrier = false;   // the line's label asks for a carrier
    char head[line_head_size];   // the start of a line not yet told, or being read again
    std::size_t head_size = 0;
    std::size_t head_at = 0;     // the next of head's characters to read again
    bool replaying = false;
    std::uint32_t line = 1;      // the line being read
    bool line_blank = true;      // nothing but white space on it so far
    bool line_labelled = false;  // it has a label, so its end ends a capture
    bool last_comma = false;     // its last character so far, white space and comments aside, is a comma
    bool continued = false;      // the line before ended with a comma: it goes on here
    bool skip_line = false;      // the rest of a long line passed over is skipped
    bool in_ticks = false;       // in IRremote's listing of ticks, which is passed over
    bool next_labelled = false;  // the next line is a capture that ends with it
    bool until_bracket = false;  // the capture ends at the line's next "]", the rest of the line skipped
    bool note_ready = false;     // a line was passed over that looks like durations: note stands until the next feed_raw
    raw_fault note;              // that line, its first characters (word) and number (line)
    char name[line_head_size];   // the name a list's comment gives the capture after it
    std::size_t name_size = 0;
    bool named = false;          // a name stands for the next capture
};

// The comment a list of durations names its signal by, on a line of its own before it, as the
// list writer writes it and the reader reads it back: "# name: Power".
inline constexpr std::string_view list_name_comment = "# name: ";

// Reads from the text until it ends, a frame ends or a note is due; gives the characters taken.
// When a frame has ended, reader.frame_ready is set and reader.frame holds it (frame_of(frame)) until the next
// call; when a line was passed over that could be a mistyped line of durations, note_ready is
// set and passed_over(reader) says so.
[[nodiscard]] std::size_t feed_raw(raw_reader& reader, std::string_view text);

// Ends the text: the last word, then the last frame. Call it until reader.frame_ready stays
// unset, as the last word may end one frame and leave another open:
// for (finish_raw(reader); reader.frame_ready; finish_raw(reader)) use(reader.frame);
void finish_raw(raw_reader& reader);

// Refuses the line that stands next in the text unread, as the line assembler found it too
// long: the frame it would join (or a frame of its own) ends refused, "vexlo: line 4: longer
// than 65536 characters", and reading goes on at the next line.
void refuse_line(raw_reader& reader);

// Whether a text holds a digit, as durations do: what -auto takes for durations when the text
// has none of the other forms.
[[nodiscard]] bool has_digit(std::string_view text);

// The note of a line passed over, its word in the reader until its next feed_raw:
// passed_over(reader) -> "vexlo: line 3: \"Sum: 1355\" is passed over as no durations"
[[nodiscard]] fault passed_over(const raw_reader& reader);

}  // namespace vexlo
