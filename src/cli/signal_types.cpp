#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "convert.h"
#include "output.h"
#include "raw/reader.h"
#include "raw/stream.h"
#include "raw/writer.h"
#include "types.h"

namespace vexlo {
namespace {

void read_text_signal(conversion& c, const signal_reading& r) {
    if (r.why.failed)
        answer(c, r.why);
    else
        deliver(c, value{VALUE_SIGNAL, 0, MODEL_NONE, r.value});
}

bool is_stream(const conversion& c) { return c.operands.size() == 1 && std::string_view(c.operands[0]) == "-"; }

}  // namespace

void read_uirt(conversion& c) { read_text_signal(c, uirt_signal(c.operand)); }
void read_pronto(conversion& c) { read_text_signal(c, pronto_signal(c.operand)); }

// Every frame of the operands, joined by spaces, or of standard input, as it ends. A stream's
// answers are handed to the system before each wait for more input, and reading stops when
// standard output cannot be written.
void read_raw(conversion& c) {
    const bool stream = is_stream(c);
    auto take = [&](const raw_frame& frame) {
        const bool written = deliver(c, value{VALUE_SIGNAL, 0, MODEL_NONE, ir_signal{&frame, 1, ORIGIN_CAPTURE}});
        return !stream || written;
    };
    raw_reader reader;
    if (stream) {
        if (read_stream(STDIN_FILENO, reader, take, flush_output) == STREAM_FAILED)
            return refuse(c, {"vexlo: read error: ", std::strerror(errno)});
    } else {
        for (std::size_t i = 0; i < c.operands.size(); ++i)
            if (!feed_frames(reader, i == 0 ? "" : " ", take) || !feed_frames(reader, c.operands[i], take)) return;
        if (!finish_frames(reader, take)) return;
    }
    if (reader.frames == 0) answer(c, failure("vexlo: no durations in the text"));
}

outcome write_uirt(const value& v) { return signal_uirt(v.frames); }
outcome write_pronto(const value& v) { return signal_pronto(v.frames); }
outcome write_raw(const value& v) { return signal_list(v.frames); }

}  // namespace vexlo
