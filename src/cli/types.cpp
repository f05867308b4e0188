#include "types.h"

namespace vexlo {

void read_as(const type_row& type, conversion& c) {
    switch (index_of(type)) {
    case TYPE_V1HEX:
    case TYPE_V2HEX: return read_hex(c);
    case TYPE_V1CMD:
    case TYPE_V2CMD: return read_name(c);
    case TYPE_UIRT: return read_uirt(c);
    case TYPE_PRONTO: return read_pronto(c);
    case TYPE_RAW: return read_raw(c);
    case TYPE_BROADLINK: return read_broadlink(c);
    case TYPE_FLIPPER: return read_flipper(c);
    case TYPE_SENDIR: return read_sendir(c);
    case TYPE_TUYA: return read_tuya(c);
    case TYPE_TASMOTA: return read_tasmota(c);
    case TYPE_AUTO: return read_auto(c);
    case TYPE_SVG: break;  // a target only: the front end refuses it as a source
    }
}

// A type that is a source only is never a target (the front end refuses the pair first).
outcome write_as(const type_row& type, const value& v) {
    switch (index_of(type)) {
    case TYPE_V1HEX:
    case TYPE_V2HEX: return write_hex(v);
    case TYPE_V1CMD: return write_v1cmd(v);
    case TYPE_V2CMD: return write_v2cmd(v);
    case TYPE_UIRT: return write_uirt(v);
    case TYPE_PRONTO: return write_pronto(v);
    case TYPE_RAW: return write_raw(v);
    case TYPE_BROADLINK: return write_broadlink(v);
    case TYPE_FLIPPER: return write_flipper(v);
    case TYPE_SENDIR: return write_sendir(v);
    case TYPE_TUYA: return write_tuya(v);
    case TYPE_TASMOTA: return write_tasmota(v);
    case TYPE_AUTO:
    case TYPE_SVG: break;  // the picture is drawn once the source has been read (convert_from)
    }
    return failure("vexlo: unsupported combination");
}

}  // namespace vexlo
