#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "convert.h"
#include "input.h"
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

}  // namespace

void read_uirt(conversion& c) { read_text_signal(c, uirt_signal(c.operand)); }
void read_pronto(conversion& c) { read_text_signal(c, pronto_signal(c.operand)); }

// Every frame of the operands, joined by spaces, or of standard input, as it ends.
void read_raw(conversion& c) {
    raw_reader reader;
    auto take = [&](const raw_frame& frame) {
        return deliver(c, value{VALUE_SIGNAL, 0, MODEL_NONE, ir_signal{&frame, 1, ORIGIN_CAPTURE}}) || !is_stream(c);
    };
    if (!read_source(c, [&](std::string_view piece) { return feed_frames(reader, piece, take); })) return;
    if (!finish_frames(reader, take)) return;
    if (reader.frames == 0) answer(c, failure("vexlo: no durations in the text"));
}

outcome write_uirt(const value& v) { return signal_uirt(v.frames); }
outcome write_pronto(const value& v) { return signal_pronto(v.frames); }
outcome write_raw(const value& v) { return signal_list(v.frames); }

}  // namespace vexlo
