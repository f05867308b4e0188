#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "catalogue/catalogue.h"
#include "irtext/pronto.h"
#include "print.h"
#include "raw/frame.h"
#include "raw/stream.h"
#include "raw/timing.h"
#include "raw/writer.h"
#include "rows.h"

namespace vexlo {
namespace {

// Codes and names, and the IR texts, to durations.

void print_code_durations(std::int32_t code, model robot) { print_line({code_durations(code, robot)}); }

// Every sequence of a Pronto text that has a pair count, one line each.
void print_sequences(std::string_view pronto, std::uint32_t frequency_word) {
    for (const pronto_sequence which : {PRONTO_ONCE, PRONTO_REPEAT})
        if (sequence_words(pronto, which).count != 0) print_line({pronto_durations(pronto, which, frequency_word)});
}

// Durations to codes, names and IR texts: one result line per frame, after the carrier warning
// or the frequency line that the frame calls for.

bool is_stream(const conversion& c) { return c.operands.size() == 1 && std::string_view(c.operands[0]) == "-"; }

// Hands every frame of the operands, or of standard input, to on_frame. A stream's answers are
// handed to the system before each wait for more input, and reading stops when standard output
// cannot be written.
template <typename OnFrame>
void for_each_frame(const conversion& c, OnFrame&& on_frame) {
    const bool stream = is_stream(c);
    auto take = [&](const raw_frame& frame) {
        on_frame(frame);
        return !stream || output.error == 0;
    };
    raw_reader reader;
    if (stream) {
        if (read_stream(STDIN_FILENO, reader, take, flush_output) == STREAM_FAILED) {
            print_line({"vexlo: read error: ", std::strerror(errno)});
            c.unreadable = true;
            return;
        }
    } else {
        for (std::size_t i = 0; i < c.operands.size(); ++i)
            if (!feed_frames(reader, i == 0 ? "" : " ", take) || !feed_frames(reader, c.operands[i], take)) return;
        if (!finish_frames(reader, take)) return;
    }
    if (reader.frames == 0) print_line({"vexlo: no durations in the text"});
}

void warn_of_carrier(const raw_frame& frame) {
    if (frame.carrier_hz != 0 && carrier_is_unexpected(frame.carrier_hz)) print_unexpected_carrier(frame.carrier_hz);
}

// The command of a frame, or nothing when the frame has been answered with its refusal.
std::optional<robot_command> command_of(const raw_frame& frame) {
    warn_of_carrier(frame);
    const frame_reading reading = read_robot_frame(frame);
    if (!reading.command) print_line({reading.refusal});
    return reading.command;
}

// A line says which frequency word the frames are written at, before the first frame and
// again whenever a carrier line changes it. False when the frame has been answered with its
// refusal.
bool announce_word(const raw_frame& frame, std::uint16_t& announced) {
    if (auto fault = raw_fault_line(frame)) {
        print_line({*fault});
        return false;
    }
    const auto word = frame_frequency_word(frame);
    if (word && *word != announced) {
        if (frame.carrier_hz == 0)
            print_line({assuming_39_2_khz});
        else
            print_line({"vexlo: carrier ", text(decimal(frame.carrier_hz)), " Hz, frequency word ", text(hex_word(*word))});
        announced = *word;
    }
    return true;
}

}  // namespace

void v1hex_to_raw(const conversion& c) { print_code_durations(c.code, MODEL_V1); }
void v2hex_to_raw(const conversion& c) { print_code_durations(c.code, MODEL_V2); }
void v1cmd_to_raw(const conversion& c) { print_code_durations(lookup_command(c.operand, MODEL_V1), MODEL_V1); }
void v2cmd_to_raw(const conversion& c) { print_code_durations(lookup_command(c.operand, MODEL_V2), MODEL_V2); }

// The UIRT text's values become burst words at 0x006A, as "-uirt -pronto" writes them.
void uirt_to_raw(const conversion& c) {
    print_line({assuming_39_2_khz});
    const std::string_view pronto = uirt_to_pronto(c.operand);
    if (!pronto.starts_with("0000 "))
        print_line({pronto});
    else
        print_sequences(pronto, sapien_frequency_word);
}

void pronto_to_raw(const conversion& c) {
    if (c.frequency) {
        print_frequency(*c.frequency);
        print_sequences(c.operand, *read_pronto_word(c.operand, 2));
    } else {
        print_line({"vexlo: the frequency is unknown; assuming ", text(six_decimals(pronto_clock_hz / sapien_frequency_word)),
                    "Hz (frequency word 006A)"});
        print_sequences(c.operand, sapien_frequency_word);
    }
}

void raw_to_hex(const conversion& c) {
    for_each_frame(c, [](const raw_frame& frame) {
        if (auto command = command_of(frame)) print_code(command->code);
    });
}

void raw_to_v1cmd(const conversion& c) {
    for_each_frame(c, [](const raw_frame& frame) {
        const auto command = command_of(frame);
        if (!command) return;
        const auto name = command->robot == MODEL_V1 ? v1_name_of(command->code) : std::nullopt;
        print_line({name ? *name : "not recognized"});
    });
}

void raw_to_v2cmd(const conversion& c) {
    for_each_frame(c, [](const raw_frame& frame) {
        const auto command = command_of(frame);
        if (!command) return;
        if (command->robot == MODEL_V2)
            describe_v2_code(command->code);
        else
            print_line({"not recognized"});
    });
}

void raw_to_pronto(const conversion& c) {
    std::uint16_t announced = 0;
    for_each_frame(c, [&](const raw_frame& frame) {
        if (announce_word(frame, announced)) print_line({frame_pronto(frame)});
    });
}

// The UIRT text that "-pronto -uirt" gives for the frame's Pronto text.
void raw_to_uirt(const conversion& c) {
    std::uint16_t announced = 0;
    for_each_frame(c, [&](const raw_frame& frame) {
        if (!announce_word(frame, announced)) return;
        const std::string_view pronto = frame_pronto(frame);
        print_line({pronto.starts_with("vexlo: ") ? pronto : pronto_to_uirt(pronto)});
    });
}

}  // namespace vexlo
