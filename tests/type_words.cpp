// The words the completions offer, as the tables give them: with no operand, every source and
// then the sole operands; with a source, every type it converts to. The completion tests take
// their lists from here rather than from a hand list.
//
//   vexlo_type_words          ->  -v1hex -v2hex ... -export -h --help ...
//   vexlo_type_words -v1hex   ->  -v1cmd -uirt ... -svg
//
// With -types, every type of the table; with -packages, the whole remotes that are Home Assistant packages, with their field's
// default: "homeassistant remote.broadlink", a line each.

#include <cstdio>
#include <string_view>

#include "cli/export.h"
#include "cli/types.h"

int main(int argc, char** argv) {
    using namespace vexlo;
    const char* between = "";
    auto put = [&between](std::string_view word) {
        std::printf("%s%.*s", between, static_cast<int>(word.size()), word.data());
        between = " ";
    };
    if (argc == 2 && std::string_view(argv[1]) == "-types") {
        for (const type_row& row : types) put(row.option);
        std::puts("");
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "-packages") {
        for (const export_row& row : exports)
            if (row.package) std::printf("%s %s\n", row.name, row.field_default);
        return 0;
    }
    if (argc == 1) {
        for (const type_row& row : types)
            if (row.role != TARGET_ONLY) put(row.option);
        for (const sole_row& row : sole_operands) put(row.option);
    } else if (const type_row* from = find_type(argv[1])) {
        for (const type_row& to : types)
            if (converts(*from, to)) put(to.option);
    } else {
        return 1;
    }
    std::puts("");
    return 0;
}
