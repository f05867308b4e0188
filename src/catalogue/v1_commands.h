#pragma once

#include <cstddef>
#include <string_view>

namespace vexlo {

// Sapien v1: the name of command code 0x80 + i is entry i; "-" marks a code with no command.
// The placeholder is no name: neither lookup nor code-to-name takes it.
// Names are kept as NUL-terminated character arrays rather than pointers, so that a
// position-independent binary has nothing to relocate in the table when it starts.
inline constexpr std::size_t v1_name_size = 31;  // the longest name, 30 characters, and its NUL
inline constexpr char v1_command_names[128][v1_name_size] = {
    "turn_right",                     "right_arm_up",                   "right_arm_out",                  "tilt_body_right",  // 0x80
    "right_arm_down",                 "right_arm_in",                   "walk_forward",                   "walk_backward",  // 0x84
    "turn_left",                      "left_arm_up",                    "left_arm_out",                   "tilt_body_left",  // 0x88
    "left_arm_down",                  "left_arm_in",                    "stop",                           "-",  // 0x8c
    "master_program",                 "play",                           "right_program",                  "left_program",  // 0x90
    "sonic_program",                  "-",                              "-",                              "-",  // 0x94
    "quiet_execute",                  "-",                              "quiet_execute_with_subroutines", "-",  // 0x98
    "-",                              "-",                              "-",                              "-",  // 0x9c
    "right_turn_step",                "right_hand_thump",               "right_hand_throw",               "sleep",  // 0xa0
    "right_hand_pickup",              "lean_backward",                  "forward_step",                   "backward_step",  // 0xa4
    "left_turn_step",                 "left_hand_thump",                "left_hand_throw",                "listen",  // 0xa8
    "left_hand_pickup",               "lean_forward",                   "reset",                          "-",  // 0xac
    "master_execute",                 "wakeup",                         "right_execute",                  "left_execute",  // 0xb0
    "sonic_execute",                  "-",                              "-",                              "-",  // 0xb4
    "-",                              "-",                              "-",                              "-",  // 0xb8
    "-",                              "-",                              "-",                              "-",  // 0xbc
    "right_hand_strike_3",            "right_hand_sweep",               "burp",                           "right_hand_strike",  // 0xc0
    "high_5",                         "right_hand_strike_1",            "bulldozer",                      "oops",  // 0xc4
    "left_hand_strike_3",             "left_hand_sweep",                "whistle",                        "left_hand_strike_2",  // 0xc8
    "talkback",                       "left_hand_strike_1",             "roar",                           "-",  // 0xcc
    "all_demo",                       "power_off",                      "demo_1",                         "demo_2",  // 0xd0
    "dance",                          "-",                              "karate_chop",                    "-",  // 0xd4
    "-",                              "-",                              "-",                              "-",  // 0xd8
    "-",                              "-",                              "-",                              "-",  // 0xdc
    "-",                              "-",                              "-",                              "-",  // 0xe0
    "-",                              "-",                              "-",                              "-",  // 0xe4
    "-",                              "-",                              "-",                              "-",  // 0xe8
    "-",                              "-",                              "-",                              "-",  // 0xec
    "-",                              "-",                              "-",                              "-",  // 0xf0
    "-",                              "-",                              "feet_shuffle",                   "-",  // 0xf4
    "-",                              "-",                              "-",                              "nothing",  // 0xf8
    "raise_arm_throw",                "-",                              "-",                              "-",  // 0xfc
};

inline constexpr int v1_first_code = 0x80;
inline constexpr int v1_last_code = 0xff;

}  // namespace vexlo
