#pragma once

namespace vexlo {

// Prints one lircd.conf that defines both robots as LIRC remotes, "sapien_v1" and "sapien_v2",
// with the robots' timing and every command as a key ("-lircd").
void print_lircd_conf();

}  // namespace vexlo
