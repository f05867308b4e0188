#pragma once

#include "input.h"
#include "irtext/pronto_lines.h"
#include "white_space.h"

namespace vexlo {

template <typename OnText, typename OnRefusal, typename OnNone>
source_end read_texts(run_context& run, bool pronto, bool comments, OnText&& on_text, OnRefusal&& on_refusal, OnNone&& on_none) {
    static constexpr const char* const dash[] = {"-"};
    pronto_lines& g = run.gathered;
    start_gather(g);
    bool any = false;
    auto convert_text = [&](std::string_view text, std::uint32_t line) {
        any = true;
        return on_text(text, line);
    };
    auto flush_text = [&] {
        if (g.size == 0) return true;
        const bool more = convert_text(gathered(g), g.first_line);
        start_gather(g);
        return more;
    };
    auto on_line = [&](const text_line& line) {
        if (is_blank(line.text)) return flush_text();
        if (comments && trimmed_front(line.text).starts_with('#')) return true;
        if (!pronto) return convert_text(trimmed(line.text), line.number);
        if (!gather(g, line.text, line.number)) {
            start_gather(g);
            return on_refusal(fault{.kind = FAULT_PRONTO_LINES_TOO_LONG, .figures = {line_capacity}}, line.number);
        }
        return !is_whole(g) || flush_text();
    };
    auto on_long = [&](long_line l) {
        any = true;
        start_gather(g);
        return on_refusal(fault{.kind = FAULT_RAW_LINE_TOO_LONG, .figures = {l.number, line_capacity}}, 0u);
    };
    const source_end end = read_lines(run, dash, run.lines, on_line, on_long);
    if (!end.read || !flush_text()) return end.read ? source_end{false, {}} : end;
    if (!any) on_none();
    return end;
}

}  // namespace vexlo
