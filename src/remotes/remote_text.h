#pragma once

#include <cstdint>
#include <string_view>

#include "output.h"

namespace vexlo {

// What a whole remote is written through: put(piece) hands each piece of its text to the run's
// answers, as it is made.
struct remote_text {
    channel& out;
    void operator()(std::string_view piece) const { vexlo::put(out, piece); }
};

// A number in decimal, and as "%x" writes it.
inline void put_decimal(const remote_text& put, std::uint64_t value) { put_decimal(put.out, value); }
inline void put_hex_number(const remote_text& put, std::uint32_t value) { put_hex_number(put.out, value); }

}  // namespace vexlo
