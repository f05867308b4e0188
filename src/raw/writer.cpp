#include <array>

#include "frame_builder.h"
#include "irtext/put_text.h"
#include "writer.h"

namespace vexlo {
namespace {

// "+16777215" and the space before the next value.
constexpr std::size_t longest_value = 10;
constexpr std::size_t longest_comment = 64;
constexpr std::size_t longest_name_comment = 80;  // "# name: ", a file's signal name of 64 bytes, "\n"

char* put_duration(char* out, bool pulse, std::uint32_t us) {
    *out++ = pulse ? '+' : '-';
    return put_decimal(out, us);
}

// The comment that states a signal's carrier; the robots' carrier where the source gave none.
char* put_carrier_comment(char* out, std::uint32_t carrier_hz) {
    out = put_text(out, "# carrier ");
    out = put_decimal(out, carrier_hz == 0 ? sapien_carrier_hz : carrier_hz);
    out = put_text(out, carrier_hz == 0 ? " Hz, assumed: the text gives none\n" : " Hz\n");
    return out;
}

// At namespace scope, so that it is set up with the program rather than on first use: a guard
// for a static inside the function would bring in the C++ runtime's thread-safe set-up.
constinit raw_frame code_frame{};

}  // namespace

ir_signal code_signal(std::int32_t code, model robot) {
    start_frame(code_frame, 1, 0);
    walk_signal(code, robot, [](signal_part part, std::uint16_t word) {
        if (part == PART_LEAD_OUT)
            code_frame.gap_us = part_microseconds(part, word);
        else
            code_frame.durations[code_frame.count++] = part_microseconds(part, word);
    });
    return {&code_frame, 1, ORIGIN_CODE};
}

// Frames follow each other with the space after each between them. Adjacent durations of one
// kind are written as their sum (a space of 0 joins two pulses into one, as ir-ctl would send
// them), so the last one is held back until one of the other kind arrives; a space still held
// at the end is the trailing one and stays out.
struct list_writer {
    char* out;
    std::uint32_t held = 0;
    bool held_is_pulse = true;
    bool wrote = false;
    bool too_long = false;  // durations of one kind that add up beyond the longest: the signal is refused

    void write_held() {
        if (wrote) *out++ = ' ';
        out = put_duration(out, held_is_pulse, held);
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
    char* finish() {
        if (held != 0 && held_is_pulse) write_held();
        return out;
    }
};

namespace {

outcome list_of(const ir_signal& s, bool after_another) {
    static std::array<char, 1 + longest_name_comment + longest_comment + max_signal_frames * (max_frame_durations + 1) * longest_value> area;
    list_writer w{area.data()};
    if (after_another) *w.out++ = '\n';
    if (!s.signal_name.empty()) w.out = put_text(put_text(put_text(w.out, "# name: "), s.signal_name.substr(0, 64)), "\n");
    if (s.origin != ORIGIN_CODE) w.out = put_carrier_comment(w.out, s.count != 0 ? s.frames[0].carrier_hz : 0);
    for (std::size_t f = 0; f < s.count; ++f) {
        const raw_frame& frame = s.frames[f];
        for (std::size_t i = 0; i < frame.count; ++i) w.add(i % 2 == 0, frame.durations[i]);
        if (f + 1 < s.count) w.add(false, space_after(frame));
    }
    const std::string_view text(area.data(), static_cast<std::size_t>(w.finish() - area.data()));
    if (w.too_long) return failure({FAULT_RAW_SUM_TOO_LONG, 0, {max_duration_us}});
    return made(text);
}

}  // namespace

outcome signal_list(const ir_signal& s) { return list_of(s, false); }
outcome signal_list_after_another(const ir_signal& s) { return list_of(s, true); }

}  // namespace vexlo
