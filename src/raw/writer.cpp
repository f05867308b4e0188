#include "characters.h"
#include "irtext/put_text.h"
#include "raw/ir_signal.h"
#include "run/context.h"
#include "run/say.h"
#include "reader.h"
#include "writer.h"

namespace vexlo {
namespace {

// The comment that states a signal's carrier, and whether it was assumed.
void put_carrier_comment(channel& out, written_carrier carrier) {
    put(out, "# carrier ");
    put_decimal(out, carrier.hz);
    put(out, carrier.assumed ? " Hz, assumed: the text gives none\n" : " Hz\n");
}

// Frames follow each other with the space after each between them. Adjacent durations of one
// kind are written as their sum (a space of 0 joins two pulses into one, as ir-ctl would send
// them), so the last one is held back until one of the other kind arrives; a space still held
// at the end is the trailing one and stays out. Without a channel it only adds up, to find a
// sum beyond the longest duration before anything is written.
struct list_writer {
    channel* out;
    std::uint32_t held = 0;
    bool held_is_pulse = true;
    bool wrote = false;
    bool too_long = false;  // durations of one kind that add up beyond the longest: the signal is refused

    void write_held() {
        if (out == nullptr) return;
        char* at = room(*out, 2 + longest_decimal);
        if (wrote) *at++ = ' ';
        *at++ = held_is_pulse ? '+' : '-';
        done(*out, put_decimal(at, held));
        wrote = true;
    }
    void add(bool pulse, std::uint32_t us) {
        if (us == 0) return;
        if (held != 0 && held_is_pulse == pulse) {
            too_long = too_long || us > max_duration_us - held;
            held = too_long ? max_duration_us : held + us;
            return;
        }
        if (held != 0) write_held();
        held = us;
        held_is_pulse = pulse;
    }
    void finish() {
        if (held != 0 && held_is_pulse) write_held();
    }
};

void put_frames(list_writer& w, const ir_signal& s) {
    for_each_duration(s, HOLDS_NO_COUNT, [&w](std::uint32_t us, bool pulse, duration_place, const raw_frame&, std::size_t) { w.add(pulse, us); });
    w.finish();
}


}  // namespace

ir_signal code_signal(code_area& area, std::int32_t code, model robot) {
    raw_frame& frame = area.frame;
    frame = {area.durations, 0, 1, 0, 0, 0, nullptr};
    walk_signal(code, robot, [&](signal_part part, std::uint16_t word) {
        if (part == PART_LEAD_OUT)
            frame.gap_us = part_microseconds(part, word);
        else
            area.durations[frame.count++] = part_microseconds(part, word);
    });
    return {&frame, 1, ORIGIN_CODE};
}

written_carrier carrier_of(const ir_signal& s) {
    if (s.count != 0 && s.frames[0].carrier_hz != 0) return {s.frames[0].carrier_hz, false};
    if (s.origin == ORIGIN_CODE) return {sapien_carrier_hz, false};
    for (std::size_t f = 0; f < s.count; ++f)
        if (read_robot_frame(s.frames[f]).command) return {sapien_carrier_hz, true};
    return {common_carrier_hz, true};
}

std::uint32_t carrier_to_write(run_context& run, const ir_signal& s) {
    const written_carrier carrier = carrier_of(s);
    if (carrier.assumed && carrier.hz == common_carrier_hz && !run.carrier_said) {
        run.carrier_said = true;
        say(run, {FAULT_CARRIER_GIVEN_NONE, 0, {carrier.hz}});
    }
    return carrier.hz;
}

fault signal_list(run_context& run, const ir_signal& s) {
    list_writer sum{nullptr};
    put_frames(sum, s);
    if (sum.too_long) return {FAULT_RAW_SUM_TOO_LONG, 0, {max_duration_us}};
    channel& out = run.out;
    if (run.list_written) put_char(out, '\n');
    run.list_written = true;
    if (!s.signal_name.empty()) {
        put(out, list_name_comment);
        put_without_controls(out, s.signal_name);
        put_char(out, '\n');
    }
    if (s.origin != ORIGIN_CODE) put_carrier_comment(out, carrier_of(s));
    list_writer w{&out};
    put_frames(w, s);
    return {};
}

}  // namespace vexlo
