#pragma once

#include <string_view>

#include "keys.h"

namespace vexlo {

struct run_context;

// Whole remotes: every command of the robots, for a device to send. Each writes one file into
// the run's answers, of the robots asked for and with the field of its format written in (an
// entity, a device, a topic; none for most), calling the formats' own writers: each is a row of
// -export's table as it stands (cli/export.h).

// One lircd.conf with the robots as LIRC remotes, "sapien_v1" and "sapien_v2", with the robots'
// timing and every command as a key ("-lircd", "-export lircd").
void print_lircd_conf(run_context& run, remote_robots robots, std::string_view = {});

// A Flipper Zero infrared file of one robot, REMOTE_V1 or REMOTE_V2: every command a raw signal
// ("-export flipper v1").
void print_flipper_remote(run_context& run, remote_robots robot, std::string_view = {});

// An ESPHome package: every command a template button that sends it ("-export esphome").
void print_esphome_package(run_context& run, remote_robots robots, std::string_view = {});

// A C++ header for the IRremote library: the commands in flash and a function that fills a
// buffer with a command's durations ("-export arduino").
void print_arduino_header(run_context& run, remote_robots robots, std::string_view = {});

// Home Assistant scripts: every command sent by a Broadlink remote entity
// ("-export homeassistant v1 remote.living_room").
void print_homeassistant_scripts(run_context& run, remote_robots robots, std::string_view entity);

// Home Assistant scripts: every command's Tuya code published to a Zigbee2MQTT blaster's "set"
// topic ("-export zigbee2mqtt v1 living_room_blaster").
void print_zigbee2mqtt_scripts(run_context& run, remote_robots robots, std::string_view device);

// Home Assistant scripts: every command's IRsend payload published to a Tasmota device's command
// topic ("-export tasmota v2 tasmota_ir").
void print_tasmota_scripts(run_context& run, remote_robots robots, std::string_view topic);

// A HAIR wig of one robot for Home Assistant's infrared platform: every command a signal
// ("-export wig v1").
void print_wig_remote(run_context& run, remote_robots robot, std::string_view = {});

// Home Assistant's Broadlink codes store: every command under its robot's device
// ("-export hastore").
void print_hastore_remote(run_context& run, remote_robots robots, std::string_view = {});

}  // namespace vexlo
