#pragma once

#include <cstdint>
#include <string_view>

#include "library.h"

namespace vexlo {

// Empties the table of names and paths, for a run's first library.
void start_paths(library_paths& p);

// Gives an entry its name, written into the area: the name itself where it is free, else with
// "_2", "_3" ... after it, the first that is ("Power", "Power" -> "Power", "Power_2"; "tv/power",
// then "tv" -> "tv_2"), or after the step of it that is a code's name ("tv", then "tv/power" ->
// "tv_2/power"). The fault of a name that is no UTF-8, or of an area or table full (line
// the code's).
[[nodiscard]] fault give_name(library_area& a, library_entry& e, std::string_view name, std::uint32_t line);

// Whether a path is a name given or a path to one: "tv" once "tv/power" is given.
[[nodiscard]] bool is_taken(const library_paths& p, std::string_view path);

// The first entry given a name under a path ("tv" for "tv/power"), or a name itself: the order
// that a file which nests its codes writes them in.
[[nodiscard]] std::uint32_t first_under(const library_paths& p, std::string_view path);

}  // namespace vexlo
