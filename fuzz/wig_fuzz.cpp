// Any text as a HAIR wig, through the tool into the target its first byte chooses: the
// properties of check_library (library_check.h), refused whole or read back the same.
#include "library_check.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    library_fuzz::check_library(vexlo::LIBRARY_WIG, data, size);
    return 0;
}
