#include "convert.h"
#include "files/hajson.h"
#include "files/library.h"
#include "input.h"
#include "run/say.h"
#include "types.h"

namespace vexlo {
namespace {

// A code of the library read: its line, its number and its name, as its refusals name it.
fault_place place_of(const library_area& a, const library_entry& e) {
    return {e.code.line, static_cast<std::uint32_t>(&e - a.entries + 1), entry_name(a, e), true};
}

// Each code read as its signal, handed to use(entry, signal); a code that cannot be read is
// refused where it stands, and the rest are read all the same.
template <typename Use>
void read_each(conversion& c, Use&& use) {
    library_area& a = c.run.library;
    for (std::size_t i = 0; i < a.count && c.run.out.error == 0; ++i) {
        library_entry& e = a.entries[i];
        signal_reading r = read_entry(c.run, e, a.source_form);
        r.value.signal_number = static_cast<std::uint32_t>(i + 1);
        r.value.signal_name = entry_name(a, e);
        if (failed(r.why)) {
            refuse_with(c, r.why, place_of(a, e));
            continue;
        }
        c.line = e.code.line;
        use(e, r);
        c.line = 0;
    }
}

// Into a library: each code written in the form the target holds it in, then the file.
void write_into(conversion& c, library_kind kind, code_form form) {
    library_area& a = c.run.library;
    read_each(c, [&](library_entry& e, const signal_reading& r) {
        if (r.more) refuse_with(c, {FAULT_LIBRARY_SECOND_PACKET}, place_of(a, e));
        if (const fault f = write_entry(c.run, e, kind, form, r.value); failed(f)) refuse_with(c, f, place_of(a, e));
    });
    write_library(c.run, kind, form, c.run.out);
}

// Into any other type: each code as that type writes it, its name before it for a code or a
// name, or the type's own way; where the type has no names, said once.
void deliver_each(conversion& c) {
    if (c.to.names == NAMES_LEFT) say(c.run, {.kind = FAULT_LIBRARY_NAMES_STAY, .name = c.to.option});
    read_each(c, [&](library_entry& e, signal_reading r) {
        c.label = c.to.names == NAMES_LABELLED ? entry_name(c.run.library, e) : std::string_view();
        for (;;) {
            if (!deliver(c, value{VALUE_SIGNAL, 0, MODEL_NONE, r.value}) || !r.more) break;
            r = broadlink_next_signal(c.run);  // a Broadlink code's next packet
            r.value.signal_number = static_cast<std::uint32_t>(&e - c.run.library.entries + 1);
            r.value.signal_name = entry_name(c.run.library, e);
            if (failed(r.why)) {
                refuse_with(c, r.why, place_of(c.run.library, e));
                break;
            }
        }
        c.label = {};
    });
}

// A state line that holds no code, passed over as a blank line is.
bool without_code(run_context& run, std::string_view line) { return is_hajson_without_code(run, line); }

}  // namespace

// A library file, read whole and checked before anything is written: refused whole where it is
// no file of its kind. It becomes a file of another kind, the same file with its codes in the
// form of a code type it holds, or each code as the target writes it.
void read_library(conversion& c) {
    run_context& run = c.run;
    if (c.operands.size() > 1) return refuse_with(c, {.kind = FAULT_LIBRARY_ONE_FILE, .word = c.operands[1]});
    if (const fault f = load_library(run, c.operands.empty() ? std::string_view() : std::string_view(c.operands[0]), read_input); failed(f))
        return refuse_with(c, f);
    const library_kind kind = c.from.library;
    if (const fault f = gather_library(run, kind); failed(f)) return refuse_with(c, f);
    if (c.to.library != LIBRARY_NONE)
        write_into(c, c.to.library, written_form(run.library, c.to.library));
    else if (c.to.held_as != FORM_NONE && holds_form(kind, c.to.held_as))
        write_into(c, kind, c.to.held_as);
    else
        deliver_each(c);
}

void read_hajson(conversion& c) { read_line_codes(c, hajson_signal, without_code); }

}  // namespace vexlo
