#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "devices/broadlink.h"
#include "devices/flipper.h"
#include "devices/tuya.h"
#include "faults/lines.h"
#include "files/library.h"
#include "irtext/legacy_areas.h"
#include "irtext/pronto_lines.h"
#include "output.h"
#include "raw/frame.h"
#include "raw/lines.h"
#include "raw/signal_builder.h"
#include "raw/stream.h"
#include "svg/picture.h"

namespace vexlo {

// Who hears every fault a run says, with its place, besides the channel that shows its line: the
// library, which hands its caller the faults as values.
struct fault_listener {
    void (*heard)(void* to, const fault& f, const fault_place& at) = nullptr;
    void* to = nullptr;
};

// Where the first tool's rows say their notes and refusals: among the answers on standard output,
// as that tool printed them, or apart, on standard error as every other row says its own, for a
// caller that reads the answer alone (the library).
enum first_tool_notes { NOTES_AMONG_ANSWERS, NOTES_APART };

// A run is a value: everything it changes lives here, and every reader and writer works through
// the context it is handed, so that two runs, one after the other or at once in two threads,
// share nothing but constant tables. Its areas are fixed: nothing is allocated while it runs.
// A run starts with start_run (cli/vexlo.h), which sets the counts and flags and leaves the
// areas as they are: only what a count covers is ever read.
struct run_context {
    output_sink sink;             // where its bytes leave
    fault_listener listener;      // who hears its faults
    channel out;                  // the answers: standard output
    channel err;                  // the diagnostics: standard error
    std::string_view input;       // standard input's text, where the sink takes the bytes
    std::string_view again;       // what was read of standard input to tell its form, read again first
    bool given_input = false;     // standard input is the text input, not the process's
    first_tool_notes notes = NOTES_AMONG_ANSWERS;  // where the first tool's rows say theirs

    // The sources' state, made new for each source read.
    raw_lines raw;                // durations, and the line assembler they are read through
    line_assembler lines;         // every other source of lines
    pronto_lines gathered;        // a Pronto text gathered over lines of standard input
    flipper_reader flipper;
    flipper_answer flipper_said;  // what a refusal of a Flipper signal names, kept apart from the reader
    std::array<char, 64 * 1024> told;  // the start of standard input that -auto tells the form of
    signal_area signal;           // the frames of the signal being read
    code_area code_frame;         // the frame of a command code
    broadlink_area broadlink;
    tuya_area tuya;

    // The writers' state, made new for each run.
    flipper_names names;          // a Flipper file's header and the names written so far
    bool list_written = false;    // a list of durations was written: the next stands apart
    bool carrier_said = false;    // a carrier assumed was said
    picture_area picture;         // the frames drawn
    library_area library;         // a library file read, and the codes of one being written

    legacy_areas legacy;          // the first tool's texts
};

}  // namespace vexlo
