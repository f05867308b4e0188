#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "characters.h"
#include "escapes.h"
#include "irtext/put_text.h"
#include "json.h"

namespace vexlo {
namespace {

using namespace json_text;

constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";
constexpr std::string_view top_value = "the top value";
constexpr std::size_t shown_key = 32;      // bytes of a key that a path shows
constexpr std::size_t longest_step = shown_key + 5;  // a key's quotes and "..."
constexpr std::size_t longest_piece = 64;  // bytes of the text at fault that a refusal keeps; its line shows 32
constexpr std::int64_t exponent_beyond = 1'000'000'000;  // an exponent this large is beyond every limit

// A key slot holds the key's depth above its quote's offset, which a file of at most
// json_largest_file bytes keeps below 2^24; a depth of 1 or more makes it other than 0.
constexpr int depth_shift = 24;
constexpr std::uint32_t offset_mask = (std::uint32_t{1} << depth_shift) - 1;
static_assert(json_largest_file <= offset_mask + 1 && json_deepest < (1u << (32 - depth_shift)));

// One object or array being read, and where in it the reader stands.
struct level {
    std::uint32_t start;    // the offset of its opening bracket
    bool object;
    bool inside;            // a key has been read, or an element begun, and key or index names it
    std::string_view key;   // as written
    std::uint32_t index;
};

enum step : std::uint8_t { READ_VALUE, AFTER_VALUE, READ_KEY, FINISHED };

struct checker {
    std::string_view doc;
    json_check_area& area;
    std::size_t slot_mask;  // of the key slots this file uses
    std::size_t at = 0;
    std::uint32_t line = 1;
    std::uint32_t depth = 0;
    step next = READ_VALUE;
    level levels[json_deepest] = {};
};

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Where a word or a number ends.
constexpr bool ends_piece(char c) {
    return is_white(c) || c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}' || c == '"';
}

// A text up to where it stops being UTF-8.
std::string_view shown(std::string_view text) { return {text.data(), first_not_utf8(text)}; }

// The length of the UTF-8 character at pos, or 0 where none begins.
std::size_t character_length(std::string_view doc, std::size_t pos) {
    const std::string_view window(doc.data() + pos, std::min<std::size_t>(4, doc.size() - pos));
    if (first_not_utf8(window) == 0) return 0;
    const auto lead = static_cast<unsigned char>(doc[pos]);
    return lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
}

// The text at pos that a refusal quotes: a string as written up to its closing quote, a bracket
// or separator, or a word up to one; what of it is UTF-8.
std::string_view piece_at(std::string_view doc, std::size_t pos) {
    const std::size_t most = std::min(doc.size() - pos, longest_piece);
    const char* p = doc.data() + pos;
    std::size_t n = 1;
    if (*p == '"') {
        while (n < most && p[n] != '"' && role_of(p[n]) != BYTE_CONTROL) n += p[n] == '\\' && n + 1 < most ? 2 : 1;
        if (n < most && p[n] == '"') ++n;
    } else if (!ends_piece(*p)) {
        while (n < most && !ends_piece(p[n])) ++n;
    }
    return shown({p, n});
}

// One step of a path: a key in quotes, cut to its first shown_key bytes, or an index.
std::size_t put_step(const level& l, char* out) {
    char* p = out;
    if (l.object) {
        const std::string_view key = whole_characters(l.key, shown_key);
        *p++ = '"';
        p = put_text(p, key);
        if (key.size() < l.key.size()) p = put_text(p, "...");
        *p++ = '"';
    } else {
        p = put_decimal(p, l.index);
    }
    return static_cast<std::size_t>(p - out);
}

// The path to where the reader stands, written into the area: as many of the innermost steps as
// fit, with ".../" before them where the outer ones do not.
std::string_view path_of(checker& c) {
    std::size_t steps = c.depth;
    if (steps > 0 && !c.levels[steps - 1].inside) --steps;
    if (steps == 0) return top_value;
    char step_text[longest_step];
    std::size_t whole = steps - 1;  // the slashes
    for (std::size_t i = 0; i < steps; ++i) whole += put_step(c.levels[i], step_text);
    std::size_t first = 0;
    if (whole > json_path_room) {
        std::size_t size = 4;  // ".../"
        for (first = steps; first > 0; --first) {
            const std::size_t with = size + put_step(c.levels[first - 1], step_text) + (first < steps ? 1 : 0);
            if (with > json_path_room) break;
            size = with;
        }
    }
    char* p = c.area.path;
    if (first > 0) p = put_text(p, ".../");
    for (std::size_t i = first; i < steps; ++i) {
        if (i > first) *p++ = '/';
        p += put_step(c.levels[i], p);
    }
    return {c.area.path, static_cast<std::size_t>(p - c.area.path)};
}

fault refuse(checker& c, fault_kind kind, std::uint64_t figure = 0, std::string_view word = {}) {
    return {.kind = kind, .figures = {c.line, figure}, .word = word, .name = path_of(c)};
}

// A refusal that quotes the text where the reader stands; where that begins no UTF-8 character,
// the refusal says so instead.
fault refuse_piece(checker& c, fault_kind kind) {
    const std::string_view piece = piece_at(c.doc, c.at);
    if (piece.empty()) return refuse(c, FAULT_JSON_NOT_UTF8, static_cast<unsigned char>(c.doc[c.at]));
    return refuse(c, kind, 0, piece);
}

fault cut_short(checker& c) {
    return refuse(c, FAULT_JSON_CUT_SHORT, 0, c.levels[c.depth - 1].object ? "}" : "]");
}

bool at_end(const checker& c) { return c.at == c.doc.size(); }

void pass_white(checker& c) {
    for (; c.at < c.doc.size() && is_white(c.doc[c.at]); ++c.at)
        if (c.doc[c.at] == '\n') ++c.line;
}

// FNV-1a over a key's bytes as unescaped, mixed with its object's offset so that the same key in
// two objects falls in two places, then spread over the slots by MurmurHash3's finaliser.
constexpr std::uint32_t fnv_basis = 2166136261u, fnv_prime = 16777619u;
constexpr std::uint32_t add_byte(std::uint32_t hash, char byte) { return (hash ^ static_cast<unsigned char>(byte)) * fnv_prime; }
constexpr std::uint32_t slot_hash(std::uint32_t hash, std::uint32_t object) {
    std::uint32_t h = hash ^ (object * 0x9e3779b9u);
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    return h ^ (h >> 16);
}

// Room for every key of a file of size bytes: each member takes at least five ("":0,) but
// the one being read in each open object; a quarter more keeps the probes short.
std::size_t key_slots_for(std::size_t size) {
    const std::size_t most = size / 5 + json_deepest + 1;
    return std::min(std::bit_ceil(most + most / 4), json_key_slots);
}

std::uint32_t line_of(std::string_view doc, std::size_t pos) {
    return static_cast<std::uint32_t>(1 + std::count(doc.data(), doc.data() + pos, '\n'));
}

// The escape whose backslash is at at: moves at past it and adds its bytes to the hash.
template <bool hashed>
fault read_escape(checker& c, std::size_t& at, std::uint32_t& hash) {
    const std::string_view doc = c.doc;
    const auto refuse_here = [&](fault_kind kind, std::uint64_t figure, std::string_view word) {
        c.at = at;
        return refuse(c, kind, figure, word);
    };
    if (doc.size() - at < 2) return refuse_here(FAULT_JSON_STRING_CUT, 0, {});
    const char letter = doc[at + 1];
    if (letter != 'u') {
        const char byte = escaped_byte(letter);
        if (byte != 0) {
            if constexpr (hashed) hash = add_byte(hash, byte);
            at += 2;
            return {};
        }
        if (role_of(letter) == BYTE_CONTROL) return refuse_here(FAULT_JSON_CONTROL_CHARACTER, static_cast<unsigned char>(letter), {});
        const std::size_t length = role_of(letter) == BYTE_HIGH ? character_length(doc, at + 1) : 1;
        if (length == 0) return refuse_here(FAULT_JSON_NOT_UTF8, static_cast<unsigned char>(letter), {});
        return refuse_here(FAULT_JSON_BAD_ESCAPE, 0, {doc.data() + at + 1, length});
    }
    // \u and four digits; a high surrogate's are followed by a low one's.
    const auto unit_at = [&](std::size_t pos) { return doc.size() - pos < 4 ? -1 : read_hex4(doc.data() + pos); };
    const auto digits_at = [&](std::size_t pos) {
        std::size_t n = 0;
        while (n < 4 && pos + n < doc.size() && role_of(doc[pos + n]) == BYTE_PLAIN) ++n;
        return shown({doc.data() + pos, n});
    };
    const std::string_view written(doc.data() + at, std::min<std::size_t>(6, doc.size() - at));
    const std::int32_t unit = unit_at(at + 2);
    if (unit < 0) return refuse_here(FAULT_JSON_UNICODE_ESCAPE, 0, digits_at(at + 2));
    if (is_low_surrogate(unit)) return refuse_here(FAULT_JSON_LONE_SURROGATE, 0, written);
    std::uint32_t code = static_cast<std::uint32_t>(unit);
    std::size_t taken = 6;
    if (is_high_surrogate(unit)) {
        if (doc.size() - at < 8 || doc[at + 6] != '\\' || doc[at + 7] != 'u') return refuse_here(FAULT_JSON_LONE_SURROGATE, 0, written);
        const std::int32_t low = unit_at(at + 8);
        if (low < 0) {
            at += 6;
            return refuse_here(FAULT_JSON_UNICODE_ESCAPE, 0, digits_at(at + 2));
        }
        if (!is_low_surrogate(low)) return refuse_here(FAULT_JSON_LONE_SURROGATE, 0, written);
        code = joined_surrogates(unit, low);
        taken = 12;
    }
    if constexpr (hashed) {
        char bytes[4];
        const std::size_t n = put_utf8(bytes, code);
        for (std::size_t i = 0; i < n; ++i) hash = add_byte(hash, bytes[i]);
    }
    at += taken;
    return {};
}

// The string whose opening quote is at c.at: moves past its closing quote; a key's bytes, as
// unescaped, go into the hash.
template <bool hashed>
fault read_string(checker& c, std::uint32_t& hash) {
    const std::string_view doc = c.doc;
    std::size_t at = c.at + 1;
    for (;;) {
        for (; at < doc.size() && role_of(doc[at]) == BYTE_PLAIN; ++at)
            if constexpr (hashed) hash = add_byte(hash, doc[at]);
        if (at == doc.size()) return refuse(c, FAULT_JSON_STRING_CUT);
        const char byte = doc[at];
        switch (role_of(byte)) {
        case BYTE_QUOTE:
            c.at = at + 1;
            return {};
        case BYTE_CONTROL:
            c.at = at;
            return refuse(c, FAULT_JSON_CONTROL_CHARACTER, static_cast<unsigned char>(byte));
        case BYTE_HIGH: {
            const std::size_t length = character_length(doc, at);
            if (length == 0) {
                c.at = at;
                return refuse(c, FAULT_JSON_NOT_UTF8, static_cast<unsigned char>(byte));
            }
            if constexpr (hashed)
                for (std::size_t i = 0; i < length; ++i) hash = add_byte(hash, doc[at + i]);
            at += length;
            break;
        }
        default:
            if (const fault f = read_escape<hashed>(c, at, hash); f.kind != FAULT_NONE) return f;
        }
    }
}

// A number: JSON's grammar, -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, and a size within
// 10^-json_number_nearest and 10^json_number_beyond (or 0). What it is read as is the text up to
// the next separator, bracket, quote or white space, so that "01" and "1.2.3" are each one number
// refused rather than a number and a stray rest.
fault read_number(checker& c) {
    std::size_t end = c.at;
    while (end < c.doc.size() && !ends_piece(c.doc[end])) ++end;
    const std::string_view number(c.doc.data() + c.at, end - c.at);
    const std::string_view word = shown(number);
    const auto digits_from = [&](std::size_t p) {
        while (p < number.size() && is_digit(number[p])) ++p;
        return p;
    };
    if (number[0] == '+' || number[0] == '.') return refuse(c, FAULT_JSON_NUMBER_START, 0, word);
    const std::size_t int_begin = number[0] == '-' ? 1 : 0;
    const std::size_t int_end = digits_from(int_begin);
    if (int_end == int_begin) return refuse(c, FAULT_JSON_NUMBER_SIGN, 0, word);
    if (number[int_begin] == '0' && int_end - int_begin > 1) return refuse(c, FAULT_JSON_NUMBER_ZERO, 0, word);
    std::size_t p = int_end, fraction_begin = int_end, fraction_end = int_end;
    if (p < number.size() && number[p] == '.') {
        fraction_begin = p + 1;
        fraction_end = p = digits_from(fraction_begin);
        if (fraction_end == fraction_begin) return refuse(c, FAULT_JSON_NUMBER_POINT, 0, word);
    }
    std::int64_t exponent = 0;
    if (p < number.size() && (number[p] == 'e' || number[p] == 'E')) {
        const bool negative = p + 1 < number.size() && number[p + 1] == '-';
        if (p + 1 < number.size() && (number[p + 1] == '-' || number[p + 1] == '+')) ++p;
        const std::size_t exponent_end = digits_from(p + 1);
        if (exponent_end == p + 1) return refuse(c, FAULT_JSON_NUMBER_EXPONENT, 0, word);
        for (++p; p < exponent_end; ++p)
            if (exponent < exponent_beyond) exponent = exponent * 10 + (number[p] - '0');
        if (negative) exponent = -exponent;
    }
    if (p != number.size()) return refuse(c, FAULT_JSON_NUMBER_FORM, 0, word);

    // The power of ten of its first digit other than 0: d.ddd x 10^power.
    std::int64_t power = 0;
    if (number[int_begin] != '0') {
        power = static_cast<std::int64_t>(int_end - int_begin) - 1 + exponent;
    } else {
        const std::size_t first = static_cast<std::size_t>(
            std::find_if(number.begin() + fraction_begin, number.begin() + fraction_end, [](char d) { return d != '0'; }) - number.begin());
        if (first == fraction_end) {
            c.at = end;
            return {};  // 0, whatever its exponent
        }
        power = -static_cast<std::int64_t>(first - fraction_begin + 1) + exponent;
    }
    if (power >= json_number_beyond) return refuse(c, FAULT_JSON_NUMBER_LARGE, json_number_beyond, word);
    if (power < -static_cast<std::int64_t>(json_number_nearest)) return refuse(c, FAULT_JSON_NUMBER_SMALL, json_number_nearest, word);
    c.at = end;
    return {};
}

// true, false or null; anything else where a value begins is none.
fault read_literal(checker& c) {
    const std::string_view piece = piece_at(c.doc, c.at);
    if (piece == "true" || piece == "false" || piece == "null") {
        c.at += piece.size();
        return {};
    }
    return refuse_piece(c, FAULT_JSON_NOT_A_VALUE);
}

// An object's or array's opening bracket: one level deeper, and its first member or element,
// or its end.
fault open_level(checker& c, bool object) {
    if (c.depth == json_deepest) return refuse(c, FAULT_JSON_TOO_DEEP, json_deepest);
    c.levels[c.depth++] = {static_cast<std::uint32_t>(c.at), object, false, {}, 0};
    ++c.at;
    pass_white(c);
    if (at_end(c)) return cut_short(c);
    if (c.doc[c.at] == (object ? '}' : ']')) {
        ++c.at;
        --c.depth;
        c.next = AFTER_VALUE;
    } else if (object) {
        c.next = READ_KEY;
    } else {
        c.levels[c.depth - 1].inside = true;
        c.next = READ_VALUE;
    }
    return {};
}

// A value where the reader stands, after white space.
fault read_value(checker& c) {
    const char first = c.doc[c.at];
    if (first == '{' || first == '[') return open_level(c, first == '{');
    c.next = AFTER_VALUE;
    std::uint32_t unused = 0;
    if (first == '"') return read_string<false>(c, unused);
    if (first == '-' || first == '+' || first == '.' || is_digit(first)) return read_number(c);
    return read_literal(c);
}

// A member's key, which no other member of its object has, and its colon.
fault read_key(checker& c) {
    if (c.doc[c.at] != '"') return refuse_piece(c, FAULT_JSON_NO_KEY);
    const std::size_t quote = c.at;
    std::uint32_t hash = fnv_basis;
    if (const fault f = read_string<true>(c, hash); f.kind != FAULT_NONE) return f;
    const std::string_view key(c.doc.data() + quote + 1, c.at - quote - 2);

    level& object = c.levels[c.depth - 1];
    const std::uint32_t tag = c.depth << depth_shift;
    for (std::size_t slot = slot_hash(hash, object.start) & c.slot_mask;; slot = (slot + 1) & c.slot_mask) {
        const std::uint32_t kept = c.area.keys[slot];
        if (kept == 0) {
            c.area.keys[slot] = tag | static_cast<std::uint32_t>(quote);
            break;
        }
        // A key of this depth after the object's bracket is one of its own: an object opened
        // after it at the same depth would have to be inside it.
        const std::uint32_t kept_quote = kept & offset_mask;
        if ((kept & ~offset_mask) != tag || kept_quote <= object.start) continue;
        const char* kept_key = c.doc.data() + kept_quote + 1;
        if (same_text({kept_key, static_cast<std::size_t>(closing_quote(kept_key) - kept_key)}, key))
            return refuse(c, FAULT_JSON_DUPLICATE_KEY, line_of(c.doc, kept_quote), key);
    }

    object.key = key;
    object.inside = true;
    pass_white(c);
    if (at_end(c)) return cut_short(c);
    if (c.doc[c.at] != ':') return refuse_piece(c, FAULT_JSON_NO_COLON);
    ++c.at;
    pass_white(c);
    if (at_end(c)) return cut_short(c);
    c.next = READ_VALUE;
    return {};
}

// After a value: the end of the file, or a comma and the next member or element, or the
// bracket that closes its object or array.
fault after_value(checker& c) {
    pass_white(c);
    if (c.depth == 0) {
        if (!at_end(c)) {
            const std::string_view piece = piece_at(c.doc, c.at);
            if (piece.empty()) return refuse(c, FAULT_JSON_NOT_UTF8, static_cast<unsigned char>(c.doc[c.at]));
            return {.kind = FAULT_JSON_AFTER_VALUE, .figures = {c.line}, .word = piece};
        }
        c.next = FINISHED;
        return {};
    }
    if (at_end(c)) return cut_short(c);
    level& l = c.levels[c.depth - 1];
    const char closing = l.object ? '}' : ']';
    if (c.doc[c.at] == closing) {
        ++c.at;
        --c.depth;
        return {};
    }
    if (c.doc[c.at] != ',') return refuse_piece(c, l.object ? FAULT_JSON_NO_MEMBER_END : FAULT_JSON_NO_ELEMENT_END);
    const std::uint32_t comma_line = c.line;
    ++c.at;
    l.inside = false;
    pass_white(c);
    if (at_end(c)) return cut_short(c);
    if (c.doc[c.at] == closing) {
        c.line = comma_line;
        return refuse(c, FAULT_JSON_TRAILING_COMMA, 0, l.object ? "}" : "]");
    }
    if (l.object) {
        c.next = READ_KEY;
    } else {
        ++l.index;
        l.inside = true;
        c.next = READ_VALUE;
    }
    return {};
}

}  // namespace

fault json_check(std::string_view document, json_check_area& area) {
    if (document.size() > json_largest_file)
        return {.kind = FAULT_JSON_TOO_LARGE, .figures = {document.size(), json_largest_file}};
    checker c{document, area, key_slots_for(document.size()) - 1};
    std::fill_n(area.keys, c.slot_mask + 1, 0u);
    if (document.starts_with(byte_order_mark)) c.at = byte_order_mark.size();
    pass_white(c);
    if (at_end(c)) return {.kind = FAULT_JSON_EMPTY, .figures = {c.line}};
    for (;;) {
        fault f;
        switch (c.next) {
        case READ_VALUE: f = read_value(c); break;
        case AFTER_VALUE: f = after_value(c); break;
        case READ_KEY: f = read_key(c); break;
        case FINISHED: return {};
        }
        if (f.kind != FAULT_NONE) return f;
    }
}

}  // namespace vexlo
