#include <string_view>

#include "catalogue/v1_commands.h"
#include "catalogue/v2_commands.h"
#include "compiled_text.h"
#include "lircd.h"
#include "model.h"

#ifndef VEXLO_VERSION
#error "VEXLO_VERSION is set by the build"
#endif

namespace vexlo {
namespace {

// LIRC's SPACE_FIRST encoding sends each bit as its space, then its pulse; "one" and "zero" are
// still written pulse first. The lead-in is LIRC's leading pulse, "plead", the lead-out its
// "gap", and the carrier in whole Hz that of the frequency word the durations are written at.
// The tolerances are the robots' own: 25 % and a receiver's 150 µs.
template <typename Put>
constexpr void put_timing(Put& put) {
    auto line = [&](std::string_view key, std::uint32_t first, std::uint32_t second = 0) {
        put("  ");
        put(key);
        put(std::string_view("           ").substr(key.size()));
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

template <typename Put>
constexpr void put_key(Put& put, std::string_view prefix, std::string_view name, int code) {
    constexpr std::size_t column = 40;
    put("    ");
    put(prefix);
    put(name);
    for (std::size_t n = prefix.size() + name.size(); n < column; ++n) put(" ");
    put("0x");
    put_hex_number(put, static_cast<std::uint32_t>(code));
    put("\n");
}

template <typename Put, typename Keys>
constexpr void put_remote(Put& put, std::string_view name, int bits, Keys keys) {
    put("\nbegin remote\n  name       ");
    put(name);
    put("\n  bits       ");
    put_decimal(put, static_cast<std::uint32_t>(bits));
    put("\n");
    put_timing(put);
    put("\n  begin codes\n");
    keys(put);
    put("  end codes\nend remote\n");
}

constexpr auto lircd_conf = [](auto put) {
    put("#\n# LIRC remote definitions for the Sapien v1 and Sapien v2 robots, written by vexlo " VEXLO_VERSION
        " (vexlo -lircd).\n"
        "#\n"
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
    put_remote(put, "sapien_v1", code_bits(MODEL_V1), [](auto& put) {
        for (std::size_t i = 0; i < std::size(v1_command_names); ++i)
            if (v1_command_names[i][0] != '-') put_key(put, "", v1_command_names[i], v1_first_code + static_cast<int>(i));
    });
    put_remote(put, "sapien_v2", code_bits(MODEL_V2), [](auto& put) {
        for (std::size_t i = 0; i < std::size(v2_command_names); ++i) {
            const std::string_view name = v2_command_names[i];
            if (!name.starts_with('_')) {
                put_key(put, "", name, v2_command_codes[i]);
                continue;
            }
            for (int direction = 0; direction <= v2_direction_mask; ++direction) {
                const char prefix[] = {'D', static_cast<char>('0' + direction)};
                put_key(put, std::string_view(prefix, 2), name, v2_command_codes[i] + direction);
            }
        }
    });
};

}  // namespace

void print_lircd_conf() { print_compiled<decltype(lircd_conf)>(); }

}  // namespace vexlo
