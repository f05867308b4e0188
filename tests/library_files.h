#pragma once

// What the library tests and the library fuzz targets ask of a run: the tool run in this
// process, a list of durations read back as named signals, and a wig checked as HAIR checks it.

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/vexlo.h"
#include "devices/broadlink.h"
#include "devices/tasmota.h"
#include "devices/tuya.h"
#include "files/library.h"
#include "json/json.h"
#include "raw/stream.h"
#include "run/context.h"
#include "run/say.h"
#include "frames.h"

namespace vexlo::testing {

// The unit a form holds durations in at a carrier, and the longest space it holds; none for a
// form that holds none.
inline std::optional<format_rounding> rounding_of(code_form form, std::uint32_t hz) {
    const long double tick = 1e6L / broadlink_ticks_per_second;
    const long double word = 1e6L * frequency_word_of(hz).value_or(sapien_frequency_word) / 4145146.0L;
    switch (form) {
    case FORM_BROADLINK_BASE64:
    case FORM_BROADLINK_HEX: return format_rounding{tick, largest_broadlink_ticks * tick};
    case FORM_PRONTO: return format_rounding{word, 0xffff * word};
    case FORM_TUYA: return format_rounding{1, tuya_longest_duration};
    case FORM_TASMOTA: return format_rounding{1, tasmota_longest_duration};
    case FORM_ESPHOME: return format_rounding{};
    case FORM_NONE: break;
    }
    return std::nullopt;
}

// A run's two channels and its status.
struct ran {
    std::string out, err;
    int status = 0;
};

// The tool run in this process as its command line runs it, with input as its standard input.
// Every run shares one context, as the runs of one process may.
inline ran run_in(const std::vector<std::string>& args, std::string_view input = {}) {
    static const std::unique_ptr<run_context> context(new run_context);
    ran r;
    const output_sink sink{[](void* to, int fd, std::string_view bytes) {
                               ran& into = *static_cast<ran*>(to);
                               (fd == STDERR_FILENO ? into.err : into.out).append(bytes);
                           },
                           &r};
    start_run(*context, sink, input, {});
    std::vector<const char*> argv{"vexlo"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    r.status = finish_run(*context, run_vexlo(*context, static_cast<int>(args.size() + 1), argv.data()));
    return r;
}

// The lines of a text, without their line feeds.
inline std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// A signal of a list of durations as -raw writes a library's codes: its name from the
// "# name: " comment before it, its carrier from "# carrier N Hz", and its frames.
struct named_signal {
    std::string name;
    std::uint32_t carrier_hz = 0;
    frames_copy frames;
};
inline std::vector<named_signal> signals_of(std::string_view raw) {
    std::vector<named_signal> signals;
    bool open = false;
    for (const std::string& line : lines_of(raw)) {
        if (line.starts_with("# name: ")) {
            signals.push_back({line.substr(8), 0, {}});
            open = true;
        } else if (line.starts_with("# carrier ") && open) {
            signals.back().carrier_hz = static_cast<std::uint32_t>(std::stoul(line.substr(10)));
        } else if (!line.empty() && !line.starts_with('#')) {
            if (!open) signals.push_back({});
            open = true;
            raw_reader reader;
            auto keep = [&](const raw_frame& f) {
                signals.back().frames.frames.push_back(area_of(f));
                return true;
            };
            (void)feed_frames(reader, line, keep);
            (void)finish_frames(reader, keep);
        } else if (line.empty()) {
            open = false;
        }
    }
    return signals;
}

// A string of a checked file, unescaped.
inline std::optional<std::string> string_of(const std::optional<json_value>& v) {
    if (!v || v->kind != JSON_STRING) return std::nullopt;
    std::string area(v->text.size(), '\0');
    const std::optional<std::string_view> text = json_string(*v, {area.data(), area.size()});
    return text ? std::optional<std::string>(std::string(*text)) : std::nullopt;
}

// Why HAIR's validator refuses a Pronto text, "" where it takes it: white space around it and
// one pair of quotes taken off and runs of white space made one; then hexadecimal digits and
// spaces alone, every word four digits, the first 0000 (learned) or 0100 (unmodulated), at least
// four words, and as many as the two burst-pair counts say: 4 + 2 * (once + repeat).
inline std::string pronto_refusal(std::string_view text) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    if (text.size() >= 2 && text.front() == text.back() && (text.front() == '"' || text.front() == '\'')) text = text.substr(1, text.size() - 2);
    std::vector<std::string> words;
    std::string word;
    for (const char c : std::string(text) + " ") {
        if (!space(c)) {
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::string("the character ") + c + " is no hexadecimal digit";
            word += c;
        } else if (!word.empty()) {
            if (word.size() != 4) return "the word " + word + " is not four digits";
            words.push_back(word);
            word.clear();
        }
    }
    if (words.size() < 4) return "fewer than four words";
    if (words[0] != "0000" && words[0] != "0100") return "the header " + words[0] + " is no learned code";
    const std::size_t pairs = std::stoul(words[2], nullptr, 16) + std::stoul(words[3], nullptr, 16);
    if (words.size() != 4 + 2 * pairs) return std::to_string(words.size()) + " words, where the counts say " + std::to_string(4 + 2 * pairs);
    return "";
}

// Why HAIR refuses a wig, "" where it takes it, as its validator checks a file whole: a format
// hair-wig/1 to /3, a name, signals (a list, not empty unless there is a climate block), each
// with an alias and a learned Pronto code, send_count from 1 to 10 and ditto_count from 0 to 20
// where given, bypass_protocol a boolean; a climate block with min_temp below max_temp, a
// positive precision, an off code, an on code where given, and cells, not empty, each with a
// mode and a code.
inline std::string hair_refusal(std::string_view text) {
    const std::unique_ptr<json_check_area> area(new json_check_area);
    if (failed(json_check(text, *area))) return "no JSON";
    const json_value top = json_document(text);
    if (top.kind != JSON_OBJECT) return "the top value is no object";
    const std::optional<std::string> format = string_of(find_member(top, "format"));
    if (!format || (*format != "hair-wig/1" && *format != "hair-wig/2" && *format != "hair-wig/3")) return "format";
    if (!string_of(find_member(top, "name"))) return "name";
    const std::optional<json_value> signals = find_member(top, "signals"), climate = find_member(top, "climate");
    if (!signals && !climate) return "signals";
    if (signals && signals->kind != JSON_ARRAY) return "signals is no list";
    const auto count_refusal = [](const json_value& holder, std::string_view field, std::int64_t least, std::int64_t most) -> std::string {
        const std::optional<json_value> v = find_member(holder, field);
        if (!v) return "";
        const std::optional<std::int64_t> n = json_integer(*v);
        return n && *n >= least && *n <= most ? "" : std::string(field) + " " + std::string(v->text);
    };
    std::string why;
    std::size_t count = 0;
    if (signals)
        for_each_element(*signals, [&](const json_value& s) {
            const std::string at = "signals[" + std::to_string(count++) + "].";
            const std::optional<std::string> pronto = string_of(find_member(s, "pronto"));
            const std::optional<json_value> bypass = find_member(s, "bypass_protocol");
            if (s.kind != JSON_OBJECT) why = at + ": no object";
            else if (!string_of(find_member(s, "alias"))) why = at + "alias";
            else if (!pronto) why = at + "pronto";
            else if (const std::string p = pronto_refusal(*pronto); !p.empty()) why = at + "pronto: " + p;
            else if (const std::string c = count_refusal(s, "send_count", 1, 10) + count_refusal(s, "ditto_count", 0, 20); !c.empty()) why = at + c;
            else if (bypass && bypass->kind != JSON_BOOLEAN) why = at + "bypass_protocol";
            return why.empty();
        });
    if (!why.empty()) return why;
    if (!climate) return count == 0 ? "signals is empty, with no climate block" : "";
    if (climate->kind != JSON_OBJECT) return "climate is no object";
    const std::optional<json_value> min = find_member(*climate, "min_temp"), max = find_member(*climate, "max_temp"),
                                    precision = find_member(*climate, "precision");
    if (!min || !max || min->kind != JSON_NUMBER || max->kind != JSON_NUMBER || std::stod(std::string(min->text)) >= std::stod(std::string(max->text)))
        return "climate.min_temp and max_temp";
    if (precision && (precision->kind != JSON_NUMBER || std::stod(std::string(precision->text)) <= 0)) return "climate.precision";
    for (const char* code : {"off", "on"}) {
        const std::optional<json_value> v = find_member(*climate, code);
        if (!v && std::string_view(code) == "on") continue;
        const std::optional<std::string> pronto = string_of(v);
        if (!pronto) return std::string("climate.") + code;
        if (const std::string p = pronto_refusal(*pronto); !p.empty()) return std::string("climate.") + code + ": " + p;
    }
    const std::optional<json_value> cells = find_member(*climate, "cells");
    if (!cells || cells->kind != JSON_ARRAY) return "climate.cells";
    std::size_t cell = 0;
    for_each_element(*cells, [&](const json_value& c) {
        const std::string at = "climate.cells[" + std::to_string(cell++) + "].";
        const std::optional<std::string> mode = string_of(find_member(c, "mode")), pronto = string_of(find_member(c, "pronto"));
        if (!mode || mode->empty()) why = at + "mode";
        else if (!pronto) why = at + "pronto";
        else if (const std::string p = pronto_refusal(*pronto); !p.empty()) why = at + "pronto: " + p;
        else why = count_refusal(c, "send_count", 1, 10);
        return why.empty();
    });
    if (!why.empty()) return why;
    return cell == 0 ? "climate.cells is empty" : "";
}

}  // namespace vexlo::testing
