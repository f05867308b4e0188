#include "types.h"

namespace vexlo {

void read_as(const type_row& type, conversion& c) {
    if (type.read) type.read(c);  // a target only has none: the front end refuses it as a source
}

// A type that is a source only is never a target (the front end refuses the pair first).
outcome write_as(const type_row& type, const value& v) {
    if (type.write) return type.write(v);
    if (type.write_signal) return type.write_signal(v.frames);  // a code comes to it as its frame
    return failure(fault{FAULT_UNSUPPORTED});
}

}  // namespace vexlo
