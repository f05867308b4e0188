#include <string_view>

#include "remote_text.h"
#include "keys.h"
#include "text_from.h"
#include "model.h"
#include "remotes.h"
#include "run/context.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {
namespace {

// LIRC's SPACE_FIRST encoding sends each bit as its space, then its pulse; "one" and "zero" are
// still written pulse first. The lead-in is LIRC's leading pulse, "plead", the lead-out its
// "gap", and the carrier in whole Hz that of the frequency word the durations are written at.
// The tolerances are the robots' own: 25 % and a receiver's 150 µs.
void put_timing(const remote_text& put) {
    auto line = [&](std::string_view key, std::uint32_t first, std::uint32_t second = 0) {
        put("  ");
        put(key);
        put(text_from("           ", key.size()));
        put_decimal(put, first);
        if (second != 0) {
            put(" ");
            put_decimal(put, second);
        }
        put("\n");
    };
    put("  flags      SPACE_FIRST\n");
    line("eps", timing_tolerance_percent);
    line("aeps", receiver_shift_us);
    line("plead", sapien_signal_us.lead_in);
    line("one", sapien_signal_us.bit_pulse, sapien_signal_us.one_space);
    line("zero", sapien_signal_us.bit_pulse, sapien_signal_us.zero_space);
    line("gap", sapien_signal_us.lead_out);
    line("frequency", sapien_carrier_hz);
}

void put_key(const remote_text& put, std::string_view prefix, std::string_view name, int code) {
    constexpr std::size_t column = 40;
    put("    ");
    put(prefix);
    put(name);
    for (std::size_t n = prefix.size() + name.size(); n < column; ++n) put(" ");
    put("0x");
    put_hex_number(put, static_cast<std::uint32_t>(code));
    put("\n");
}

void put_remote(const remote_text& put, std::string_view name, model robot) {
    put("\nbegin remote\n  name       ");
    put(name);
    put("\n  bits       ");
    put_decimal(put, static_cast<std::uint32_t>(code_bits(robot)));
    put("\n");
    put_timing(put);
    put("\n  begin codes\n");
    for_each_key(robot, [&](std::string_view prefix, std::string_view key, int code) { put_key(put, prefix, key, code); });
    put("  end codes\nend remote\n");
}

void put_lircd_conf(const remote_text& put, remote_robots robots) {
    put(robots == REMOTE_BOTH ? "#\n# LIRC remote definitions for the Sapien v1 and Sapien v2 robots, written by vexlo " VEXLO_VERSION
                                " (vexlo -lircd).\n"
                              : robots == REMOTE_V1 ? "#\n# LIRC remote definition for the Sapien v1 robot, written by vexlo " VEXLO_VERSION
                                                      " (vexlo -export lircd v1).\n"
                                                    : "#\n# LIRC remote definition for the Sapien v2 robot, written by vexlo " VEXLO_VERSION
                                                      " (vexlo -export lircd v2).\n");
    put("#\n"
        "# Install it, then restart lircd and send a command:\n"
        "#   vexlo -lircd | sudo tee /etc/lirc/lircd.conf.d/sapien.lircd.conf\n"
        "#   sudo systemctl restart lircd\n"
        "#   irsend SEND_ONCE sapien_v1 walk_forward\n"
        "#   irsend SEND_ONCE sapien_v2 D3_walking\n"
        "#\n"
        "# Sapien v2 keys: each plain command, and each direction family as D0_name to D7_name.\n"
        "# Two families share the name _head_and_upper_body: the one at 0x320, which the name\n"
        "# reaches in vexlo, keeps it; the one at 0x310 is D0_head_and_upper_body_2 and so on.\n"
        "#\n");
    if (holds(robots, MODEL_V1)) put_remote(put, "sapien_v1", MODEL_V1);
    if (holds(robots, MODEL_V2)) put_remote(put, "sapien_v2", MODEL_V2);
}

}  // namespace

void print_lircd_conf(run_context& run, remote_robots robots, std::string_view) { put_lircd_conf({run.out}, robots); }

}  // namespace vexlo
