#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace vexlo {

// Sapien v2, in table order: names and codes side by side, entry i of each belonging together.
// Lookups and the listing scan from the top and the first hit wins. A name that begins with
// "_" is a direction family: its code is the base of eight codes, base + d for direction d,
// written "Dd" before the name ("D3_walking" is 0x303). Two families are head and upper body
// commands: the one at 0x320 is "_head_and_upper_body", the one at 0x310
// "_head_and_upper_body_2", so that every code has one name and every name one code.
inline constexpr std::size_t v2_name_size = 34;  // the longest name, 33 characters, and its NUL
inline constexpr char v2_command_names[][v2_name_size] = {
    "_walking",                          "stop",                              "sonic_sensors_on_off",               // 0
    "vision_systems_on_off",             "positional_program_entry",          "positional_program_play",            // 3
    "gait_change_quit_reset",            "free_roam",                         "dance_demo",                         // 6
    "_head_and_upper_body",              "reset",                             "right_arm_throw",                    // 9
    "right_arm_low_pickup",              "right_arm_high_pickup",             "right_arm_grab",                     // 12
    "right_arm_give",                    "right_arm_roll",                    "movement_demo",                      // 15
    "_right_arm",                        "sleep_wake_up",                     "left_arm_throw",                     // 18
    "left_arm_low_pickup",               "left_arm_high_pickup",              "left_arm_grab",                      // 21
    "left_arm_give",                     "left_arm_roll",                     "lie_down_sit_up_lie_down_stand_up",  // 24
    "_left_arm",                         "get_up",                            "right_kick",                         // 27
    "right_push",                        "right_chop",                        "left_chop",                          // 30
    "left_push",                         "left_kick",                         "oops",                               // 33
    "_hip_and_waist_tilt",               "clear_program",                     "sound_program",                      // 36
    "vision_program",                    "main_program",                      "perform_program",                    // 39
    "guard_mode",                        "clear_entry",                       "high_5",                             // 42
    "_both_arms",                        "bulldozer_forward",                 "laugh",                              // 45
    "insult",                            "right_arm_drop",                    "left_arm_drop",                      // 48
    "plan",                              "spare_change",                      "hey_baby",                           // 51
    "_head_only",                        "bulldozer_backward",                "roar",                               // 54
    "diode",                             "fetch",                             "danger",                             // 57
    "calm_down",                         "hug",                               "burp",                               // 60
    "_head_and_upper_body_2",            "power_down",                        "robosapien_v2_interaction",          // 63
    "roboraptor_interaction",            "robopet_interaction",               "manual_color_mode_daylight",         // 66
    "manual_color_mode_indoor_yellow",   "manual_color_mode_indoor_white",    "dont_press",                         // 69
    "_upper_body_only",                                                                                             // 72
};

inline constexpr std::int32_t v2_command_codes[] = {
    0x300, 0x3aa, 0x383,// 0
    0x380, 0x381, 0x352,// 3
    0x390, 0x382, 0x350,// 6
    0x320, 0x353, 0x355,// 9
    0x356, 0x357, 0x358,// 12
    0x359, 0x35a, 0x354,// 15
    0x328, 0x386, 0x35c,// 18
    0x35d, 0x35e, 0x35f,// 21
    0x360, 0x361, 0x351,// 24
    0x330, 0x364, 0x362,// 27
    0x365, 0x366, 0x367,// 30
    0x368, 0x363, 0x35b,// 33
    0x340, 0x3f4, 0x3f1,// 36
    0x3f0, 0x3f5, 0x3f6,// 39
    0x3f2, 0x3f3, 0x369,// 42
    0x338, 0x36a, 0x36c,// 45
    0x36d, 0x36e, 0x36f,// 48
    0x370, 0x371, 0x36b,// 51
    0x348, 0x372, 0x374,// 54
    0x375, 0x376, 0x377,// 57
    0x378, 0x379, 0x373,// 60
    0x310, 0x384, 0x385,// 63
    0x387, 0x388, 0x389,// 66
    0x38a, 0x38b, 0x37a,// 69
    0x318,              // 72
};

static_assert(std::size(v2_command_names) == 73 && std::size(v2_command_codes) == 73);

// A family covers its base code and the seven above it: the direction is the low three bits.
inline constexpr std::int32_t v2_direction_mask = 0x7;

}  // namespace vexlo
