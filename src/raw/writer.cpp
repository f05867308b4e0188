#include "characters.h"
#include "irtext/put_text.h"
#include "run/context.h"
#include "writer.h"

namespace vexlo {
namespace {

// The comment that states a signal's carrier; the robots' carrier where the source gave none.
void put_carrier_comment(channel& out, std::uint32_t carrier_hz) {
    put(out, "# carrier ");
    put_decimal(out, carrier_hz == 0 ? sapien_carrier_hz : carrier_hz);
    put(out, carrier_hz == 0 ? " Hz, assumed: the text gives none\n" : " Hz\n");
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
    for (std::size_t f = 0; f < s.count; ++f) {
        const raw_frame& frame = s.frames[f];
        for (std::size_t i = 0; i < frame.count; ++i) w.add(i % 2 == 0, frame.durations[i]);
        if (f + 1 < s.count) w.add(false, space_after(frame));
    }
    w.finish();
}

constexpr std::size_t longest_listed_name = 64;  // a Flipper signal's name at most

}  // namespace

ir_signal code_signal(raw_frame& area, std::int32_t code, model robot) {
    start_frame(area, 1, 0);
    walk_signal(code, robot, [&area](signal_part part, std::uint16_t word) {
        if (part == PART_LEAD_OUT)
            area.gap_us = part_microseconds(part, word);
        else
            area.durations[area.count++] = part_microseconds(part, word);
    });
    return {&area, 1, ORIGIN_CODE};
}

fault signal_list(run_context& run, const ir_signal& s) {
    list_writer sum{nullptr};
    put_frames(sum, s);
    if (sum.too_long) return {FAULT_RAW_SUM_TOO_LONG, 0, {max_duration_us}};
    channel& out = run.out;
    if (run.list_written) put_char(out, '\n');
    run.list_written = true;
    if (!s.signal_name.empty()) {
        put(out, "# name: ");
        put(out, whole_characters(s.signal_name, longest_listed_name));
        put_char(out, '\n');
    }
    if (s.origin != ORIGIN_CODE) put_carrier_comment(out, s.count != 0 ? s.frames[0].carrier_hz : 0);
    list_writer w{&out};
    put_frames(w, s);
    return {};
}

}  // namespace vexlo
