#include <algorithm>

#include "characters.h"
#include "irtext/put_text.h"
#include "names.h"

namespace vexlo {
namespace {

constexpr std::uint64_t fnv_start = 14695981039346656037u;
constexpr std::uint64_t fnv_step(std::uint64_t h, unsigned char c) { return (h ^ c) * 1099511628211u; }
constexpr std::uint64_t slot_hash(std::uint64_t h) { return h | 1; }  // 0 marks an empty slot

// The slot of a hash: where it stands, or the empty one where it would.
std::size_t slot_of(const library_paths& p, std::uint64_t h) {
    std::size_t at = h % library_path_slots;
    while (p.hash[at] != 0 && p.hash[at] != h) at = (at + 1) % library_path_slots;
    return at;
}

// The hash of every path a name lies under, and its own last: f(hash, own) for each.
template <typename F>
bool each_path(std::string_view name, F&& f) {
    std::uint64_t h = fnv_start;
    for (const char c : name) {
        if (c == '/' && !f(slot_hash(h), false)) return false;
        h = fnv_step(h, static_cast<unsigned char>(c));
    }
    return f(slot_hash(h), true);
}

// Whether a name may be given: it is no name given and no path to one, and no path it lies
// under is a name given.
bool is_free(const library_paths& p, std::string_view name) {
    return each_path(name, [&p](std::uint64_t h, bool own) {
        const std::size_t at = slot_of(p, h);
        return p.hash[at] == 0 || (!own && !p.code[at]);
    });
}

void claim(library_paths& p, std::string_view name, std::uint32_t entry) {
    each_path(name, [&](std::uint64_t h, bool own) {
        const std::size_t at = slot_of(p, h);
        if (p.hash[at] == 0) {
            p.hash[at] = h;
            p.first[at] = entry;
            ++p.count;
        }
        p.code[at] = own;
        return true;
    });
}

// Where a name's number goes: after the first path it lies under that is a code's own name, which
// no number at its end would free ("tv/power" after the code "tv": "tv_2/power"); else at its end.
std::size_t numbered_step(const library_paths& p, std::string_view name) {
    std::uint64_t h = fnv_start;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '/') {
            const std::size_t at = slot_of(p, slot_hash(h));
            if (p.hash[at] != 0 && p.code[at]) return i;
        }
        h = fnv_step(h, static_cast<unsigned char>(name[i]));
    }
    return name.size();
}

std::size_t paths_in(std::string_view name) { return static_cast<std::size_t>(std::count(name.begin(), name.end(), '/')) + 1; }

}  // namespace

void start_paths(library_paths& p) {
    std::fill(std::begin(p.hash), std::end(p.hash), 0);
    p.count = 0;
}

fault give_name(library_area& a, library_entry& e, std::string_view name, std::uint32_t line) {
    if (a.paths.count + paths_in(name) > library_path_slots / 2) return {FAULT_LIBRARY_PATHS_FULL, 0, {line, library_path_slots / 2}};
    if (const std::size_t bad = first_not_utf8(name); bad != name.size()) return {FAULT_LIBRARY_NAME_NOT_UTF8, 0, {bad + 1}};
    const std::size_t room = longest_decimal + 1;
    if (name.size() + room > library_names_room - a.names_size) return {FAULT_LIBRARY_NAMES_FULL, 0, {line, library_names_room}};
    char* const at = a.names + a.names_size;
    std::copy(name.begin(), name.end(), at);
    std::string_view given(at, name.size());
    // A name given before takes "_2", "_3" ... after it, or after the step that is another code's
    // name; the name last numbered goes on from its last number, as those below it are given.
    const std::size_t step = numbered_step(a.paths, name);
    const bool at_end = step == name.size();
    std::uint32_t n = at_end && name == std::string_view(a.names + a.numbered_at, a.numbered_size) ? a.numbered_next : 2;
    for (; !is_free(a.paths, given); ++n) {
        at[step] = '_';
        char* const end = std::copy(name.begin() + static_cast<std::ptrdiff_t>(step), name.end(), put_decimal(at + step + 1, n));
        given = {at, static_cast<std::size_t>(end - at)};
    }
    if (at_end && given.size() != name.size()) {
        a.numbered_at = a.names_size;
        a.numbered_size = name.size();
        a.numbered_next = n;
    }
    claim(a.paths, given, static_cast<std::uint32_t>(&e - a.entries));
    e.name_at = static_cast<std::uint32_t>(a.names_size);
    e.name_size = static_cast<std::uint32_t>(given.size());
    a.names_size += given.size();
    return {};
}

bool is_taken(const library_paths& p, std::string_view path) {
    std::uint64_t h = fnv_start;
    for (const char c : path) h = fnv_step(h, static_cast<unsigned char>(c));
    return p.hash[slot_of(p, slot_hash(h))] != 0;
}

std::uint32_t first_under(const library_paths& p, std::string_view path) {
    std::uint64_t h = fnv_start;
    for (const char c : path) h = fnv_step(h, static_cast<unsigned char>(c));
    const std::size_t at = slot_of(p, slot_hash(h));
    return p.hash[at] == 0 ? 0 : p.first[at];
}

}  // namespace vexlo
