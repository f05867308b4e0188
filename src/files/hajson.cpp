#include "devices/tuya.h"
#include "hajson.h"
#include "json/json.h"
#include "raw/reader.h"
#include "raw/writer.h"
#include "run/context.h"
#include "run/say.h"
#include "timings.h"
#include "text_from.h"
#include "white_space.h"

namespace vexlo {
namespace {

// The JSON of a line: the line itself where it begins with "{", else what follows its topic.
std::string_view payload_of(std::string_view line) {
    line = trimmed(without_bom(line));
    if (line.starts_with('{')) return line;
    const std::size_t space = line.find_first_of(" \t");
    return space == std::string_view::npos ? std::string_view() : trimmed_front(text_from(line, space));
}

constexpr std::string_view code_keys[] = {"learned_ir_code", "ir_code_to_send"};

}  // namespace

bool has_hajson_form(std::string_view line) {
    const std::string_view json = payload_of(line);
    return json.starts_with('{') &&
           (json.find("\"timings\"") != std::string_view::npos || json.find("\"learned_ir_code\"") != std::string_view::npos ||
            json.find("\"ir_code_to_send\"") != std::string_view::npos);
}

bool is_hajson_without_code(run_context& run, std::string_view line) {
    const std::string_view json = payload_of(line);
    if (!json.starts_with('{') || failed(json_check(json, run.library.check))) return false;
    const json_value top = json_document(json);
    if (top.kind != JSON_OBJECT || find_member(top, "timings")) return false;
    bool null_code = false;
    for (const std::string_view key : code_keys)
        if (const auto code = find_member(top, key)) {
            if (code->kind != JSON_NULL) return false;
            null_code = true;
        }
    return null_code;
}

signal_reading hajson_signal(run_context& run, std::string_view line) {
    const std::string_view json = payload_of(line);
    if (!json.starts_with('{')) return refused_signal({.kind = FAULT_HAJSON_NO_PAYLOAD, .word = trimmed(line)});
    if (fault f = json_check(json, run.library.check); failed(f)) {
        f.figures[0] = 0;  // the line of the stream, not of the text
        return refused_signal(f);
    }
    const json_value top = json_document(json);
    if (top.kind != JSON_OBJECT) return refused_signal({.kind = FAULT_HAJSON_NO_PAYLOAD, .word = json});
    if (const auto timings = find_member(top, "timings")) {
        if (timings->kind != JSON_ARRAY) return refused_signal({.kind = FAULT_LIBRARY_NOT_LIST, .name = "\"timings\""});
        std::uint32_t carrier = 0;
        if (const auto modulation = find_member(top, "modulation"); modulation && modulation->kind != JSON_NULL) {
            const std::optional<std::int64_t> hz = json_integer(*modulation);
            if (!hz || *hz < 1 || *hz > std::int64_t{max_carrier_hz})
                return refused_signal({.kind = FAULT_HAJSON_MODULATION, .figures = {0, 1, max_carrier_hz}, .word = modulation->text});
            carrier = static_cast<std::uint32_t>(*hz);
        }
        if (const auto repeats = find_member(top, "repeat_count")) {
            const std::optional<std::int64_t> n = json_integer(*repeats);
            if (!n || *n < 0 || *n > 0xffff)
                return refused_signal({.kind = FAULT_LIBRARY_FIELD_RANGE, .figures = {0, 0, 0xffff}, .word = repeats->text, .name = "repeat_count"});
            if (*n != 0) say(run, {FAULT_HAJSON_REPEAT_COUNT, 0, {static_cast<std::uint64_t>(*n)}});
        }
        return timings_signal(run, *timings, carrier);
    }
    for (const std::string_view key : code_keys)
        if (const auto code = find_member(top, key)) {
            if (code->kind != JSON_STRING) return refused_signal({.kind = FAULT_LIBRARY_NOT_STRING, .name = key});
            char* const area = run.library.code;
            const std::optional<std::string_view> text = json_string(*code, {area, sizeof run.library.code});
            if (!text) return refused_signal({FAULT_LIBRARY_CODE_TOO_LONG, 0, {sizeof run.library.code}});
            return tuya_signal(run, *text);
        }
    return refused_signal({FAULT_HAJSON_NO_CODE});
}

fault signal_hajson(run_context& run, const ir_signal& s) {
    if (s.count == 0) return {FAULT_RAW_NO_DURATIONS};
    channel& out = run.out;
    put(out, "{\"timings\":");
    put_timings(out, s, ",");
    put(out, ",\"modulation\":");
    put_decimal(out, carrier_to_write(run, s));
    put(out, ",\"repeat_count\":0}");
    return {};
}

}  // namespace vexlo
