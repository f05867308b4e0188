#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vexlo {

// Sapien v2, in table order (lookups and the listing scan from the top; the first hit wins).
// A name that begins with "_" is a direction family: its code is the base of eight codes,
// base + d for direction d, written "Dd" before the name ("D3_walking" is 0x303).
// "_head_and_upper_body" stands twice: by name only entry 9 (0x320) is ever found.
struct v2_entry {
    std::string_view name;
    std::int32_t code;
};

inline constexpr std::array<v2_entry, 73> v2_commands = {{
    {"_walking",                             0x300},  // 0
    {"stop",                                 0x3aa},  // 1
    {"sonic_sensors_on_off",                 0x383},  // 2
    {"vision_systems_on_off",                0x380},  // 3
    {"positional_program_entry",             0x381},  // 4
    {"positional_program_play",              0x352},  // 5
    {"gait_change_quit_reset",               0x390},  // 6
    {"free_roam",                            0x382},  // 7
    {"dance_demo",                           0x350},  // 8
    {"_head_and_upper_body",                 0x320},  // 9
    {"reset",                                0x353},  // 10
    {"right_arm_throw",                      0x355},  // 11
    {"right_arm_low_pickup",                 0x356},  // 12
    {"right_arm_high_pickup",                0x357},  // 13
    {"right_arm_grab",                       0x358},  // 14
    {"right_arm_give",                       0x359},  // 15
    {"right_arm_roll",                       0x35a},  // 16
    {"movement_demo",                        0x354},  // 17
    {"_right_arm",                           0x328},  // 18
    {"sleep_wake_up",                        0x386},  // 19
    {"left_arm_throw",                       0x35c},  // 20
    {"left_arm_low_pickup",                  0x35d},  // 21
    {"left_arm_high_pickup",                 0x35e},  // 22
    {"left_arm_grab",                        0x35f},  // 23
    {"left_arm_give",                        0x360},  // 24
    {"left_arm_roll",                        0x361},  // 25
    {"lie_down_sit_up_lie_down_stand_up",    0x351},  // 26
    {"_left_arm",                            0x330},  // 27
    {"get_up",                               0x364},  // 28
    {"right_kick",                           0x362},  // 29
    {"right_push",                           0x365},  // 30
    {"right_chop",                           0x366},  // 31
    {"left_chop",                            0x367},  // 32
    {"left_push",                            0x368},  // 33
    {"left_kick",                            0x363},  // 34
    {"oops",                                 0x35b},  // 35
    {"_hip_and_waist_tilt",                  0x340},  // 36
    {"clear_program",                        0x3f4},  // 37
    {"sound_program",                        0x3f1},  // 38
    {"vision_program",                       0x3f0},  // 39
    {"main_program",                         0x3f5},  // 40
    {"perform_program",                      0x3f6},  // 41
    {"guard_mode",                           0x3f2},  // 42
    {"clear_entry",                          0x3f3},  // 43
    {"high_5",                               0x369},  // 44
    {"_both_arms",                           0x338},  // 45
    {"bulldozer_forward",                    0x36a},  // 46
    {"laugh",                                0x36c},  // 47
    {"insult",                               0x36d},  // 48
    {"right_arm_drop",                       0x36e},  // 49
    {"left_arm_drop",                        0x36f},  // 50
    {"plan",                                 0x370},  // 51
    {"spare_change",                         0x371},  // 52
    {"hey_baby",                             0x36b},  // 53
    {"_head_only",                           0x348},  // 54
    {"bulldozer_backward",                   0x372},  // 55
    {"roar",                                 0x374},  // 56
    {"diode",                                0x375},  // 57
    {"fetch",                                0x376},  // 58
    {"danger",                               0x377},  // 59
    {"calm_down",                            0x378},  // 60
    {"hug",                                  0x379},  // 61
    {"burp",                                 0x373},  // 62
    {"_head_and_upper_body",                 0x310},  // 63
    {"power_down",                           0x384},  // 64
    {"robosapien_v2_interaction",            0x385},  // 65
    {"roboraptor_interaction",               0x387},  // 66
    {"robopet_interaction",                  0x388},  // 67
    {"manual_color_mode_daylight",           0x389},  // 68
    {"manual_color_mode_indoor_yellow",      0x38a},  // 69
    {"manual_color_mode_indoor_white",       0x38b},  // 70
    {"dont_press",                           0x37a},  // 71
    {"_upper_body_only",                     0x318},  // 72
}};

// The two columns of the table above, entry i of each belonging together.
inline constexpr auto v2_command_names = [] {
    std::array<std::string_view, v2_commands.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = v2_commands[i].name;
    return names;
}();
inline constexpr auto v2_command_codes = [] {
    std::array<std::int32_t, v2_commands.size()> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = v2_commands[i].code;
    return codes;
}();

// A family covers its base code and the seven above it: the direction is the low three bits.
inline constexpr std::int32_t v2_direction_mask = 0x7;

}  // namespace vexlo
