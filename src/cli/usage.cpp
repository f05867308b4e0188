#include "output.h"
#include "usage.h"

namespace vexlo {

// The options begin in column 10 and their descriptions in column 20.
void print_usage() {
    print_text({"\nusage: vexlo from_type to_type command_or_code\n\n"
                "        from_type and to_type can be one of the following:\n"
                "         -v1hex    sapien v1 hex code (8 bit)\n"
                "         -v2hex    sapien v2 hex code (12 bit)\n"
                "         -v1cmd    sapien v1 human-readable command string\n"
                "         -v2cmd    sapien v2 human-readable command string\n"
                "         -uirt     UIRT device specific format (UUIRTDRV_IRFMT_UUIRT)\n"
                "         -pronto   universal Pronto IR code format (UUIRTDRV_IRFMT_PRONTO)\n"
                "         -raw      pulse and space durations in microseconds (ir-ctl, LIRC mode2)\n"
                "        to view the list of commands for Sapien v1, run vexlo -commands\n"
                "        to view the list of commands for Sapien v2, run vexlo -commandsv2\n"
                "        to write LIRC remote definitions for both robots, run vexlo -lircd\n"});
}

}  // namespace vexlo
