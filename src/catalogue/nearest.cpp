#include <algorithm>
#include <array>

#include "catalogue.h"
#include "v1_commands.h"
#include "v2_commands.h"

namespace vexlo {
namespace {

constexpr std::size_t longest_compared = 48;  // a name longer than any command's is like none

// The edits that turn one text into the other: letters put in, left out, changed, or two
// neighbours swapped (the optimal string alignment distance).
std::size_t edits_between(std::string_view a, std::string_view b) {
    std::array<std::array<std::size_t, longest_compared + 1>, longest_compared + 1> d{};
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t changed = d[i - 1][j - 1] + (a[i - 1] != b[j - 1]);
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, changed});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// How far a typed name may be from a command's to be offered: two edits, or a quarter of it.
std::size_t edits_allowed(std::string_view typed) { return std::max<std::size_t>(2, typed.size() / 4); }

struct ranked {
    name_suggestions found;
    std::size_t edits[max_suggestions];
};

// Keeps the nearest names met, fewest edits first, the table's order among equals.
void consider(ranked& r, std::string_view prefix, std::string_view name, std::size_t edits) {
    std::size_t at = r.found.count;
    while (at > 0 && r.edits[at - 1] > edits) --at;
    if (at == max_suggestions) return;
    const std::size_t last = std::min(r.found.count, max_suggestions - 1);
    for (std::size_t i = last; i > at; --i) {
        r.found.names[i] = r.found.names[i - 1];
        r.edits[i] = r.edits[i - 1];
    }
    name_text& n = r.found.names[at];
    n.size = 0;
    for (std::string_view piece : {prefix, name})
        for (char c : piece) n.text[n.size++] = c;
    r.edits[at] = edits;
    r.found.count = std::min(r.found.count + 1, max_suggestions);
}

}  // namespace

name_suggestions nearest_names(std::string_view typed, model robot) {
    ranked r{};
    std::string_view prefix;  // a Sapien v2 name's direction, kept for the family it names
    if (robot == MODEL_V2 && typed.size() > 2 && typed[0] == 'D' && typed[1] >= '0' && typed[1] <= '7' && typed[2] == '_') {
        prefix = typed.substr(0, 2);
        typed.remove_prefix(2);
    }
    if (typed.empty() || typed.size() > longest_compared) return r.found;
    auto try_name = [&](std::string_view name, bool family) {
        if (name == "-" || (!prefix.empty() && !family)) return;
        if (const std::size_t edits = edits_between(typed, name); edits <= edits_allowed(typed))
            consider(r, prefix, name, edits);
        else if (typed.size() >= 4 && name.find(typed) != std::string_view::npos)
            consider(r, prefix, name, longest_compared);  // a part of the name: after every near one
    };
    if (robot == MODEL_V1)
        for (const auto& entry : v1_command_names) try_name(entry, false);
    else
        for (const auto& entry : v2_command_names) try_name(entry, entry[0] == '_');
    return r.found;
}

}  // namespace vexlo
