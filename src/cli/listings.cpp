#include <array>
#include <cstdio>
#include <string_view>

#include "catalogue/v1_commands.h"
#include "catalogue/v2_commands.h"
#include "listings.h"

namespace vexlo {
namespace {

// The listings are fixed by the tables, so their texts are put together at compile time and
// each listing is a single write. A listing is written as a series of put(piece) calls.

template <typename Put>
constexpr void put_command(Put& put, std::string_view prefix, std::string_view name, int code) {
    char digits[8] = {};
    int count = 0;
    for (int rest = code; rest != 0 || count == 0; rest >>= 4) ++count;
    for (int i = count - 1, rest = code; i >= 0; --i, rest >>= 4) digits[i] = "0123456789abcdef"[rest & 0xf];
    put("           ");
    put(prefix);
    put(name);
    put(" (");
    put(std::string_view(digits, static_cast<std::size_t>(count)));
    put(")\n");
}

constexpr auto v1_listing = [](auto put) {
    put("\nThe following commands are recognized for Sapien v1:\n");
    for (std::size_t i = 0; i < std::size(v1_command_names); ++i)
        if (v1_command_names[i][0] != '-')
            put_command(put, "", v1_command_names[i], v1_first_code + static_cast<int>(i));
};

constexpr auto v2_listing = [](auto put) {
    put("\nThe following commands are recognized for Sapien v2:\n");
    for (std::size_t i = 0; i < std::size(v2_command_names); ++i) {
        const std::string_view name = v2_command_names[i];
        put_command(put, name.starts_with('_') ? "DX" : "", name, v2_command_codes[i]);
    }
    put("\nIn the commands starting with DX, replace X with direction: \n");
    put("  0 - Up/Forward\n  1 - Down/Backward\n  2 - Left\n  3 - Right\n"
        "  4 - Up and Left\n  5 - Up and Right\n  6 - Down and Left\n  7 - Down and Right\n");
};

template <typename Listing>
constexpr auto listing_text() {
    constexpr std::size_t size = [] {
        std::size_t n = 0;
        Listing{}([&n](std::string_view piece) { n += piece.size(); });
        return n;
    }();
    std::array<char, size> text{};
    std::size_t at = 0;
    Listing{}([&](std::string_view piece) {
        for (char c : piece) text[at++] = c;
    });
    return text;
}

template <typename Listing>
void print_listing() {
    static constexpr auto text = listing_text<Listing>();
    std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace

void list_v1_commands() { print_listing<decltype(v1_listing)>(); }

void list_v2_commands() { print_listing<decltype(v2_listing)>(); }

}  // namespace vexlo
