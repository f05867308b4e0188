// Writes a template with the lists of the types, the sole operands and the export formats put in,
// as the tables of the tool give them: the shell completions and the man page are made so when
// the tool is built, and a new type needs no line of either.
//
//   vexlo_type_lists TEMPLATE OUTPUT
//
// A line that holds an @NAME@ has it replaced by its list; a line that is only @NAME@ is
// replaced by lines, each with that line's indentation. @TYPES_BEGIN@ and @TYPES_END@ enclose
// the man page's entries of the types, an entry from each ".TP" line on: they are written in
// the table's order, and a type without an entry, or an entry of no type, stops the build. A
// line that begins with @@ is the template's own note and is left out.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "export.h"
#include "types.h"

namespace vexlo {
namespace {

using std::string;

string joined(const std::vector<string>& words, const string& between) {
    string text;
    for (const string& word : words) text += (text.empty() ? "" : between) + word;
    return text;
}

std::vector<string> sources() {
    std::vector<string> words;
    for (const type_row& row : types)
        if (row.role != TARGET_ONLY) words.push_back(row.option);
    return words;
}

// What may stand first: the sources, then the sole operands.
std::vector<string> first_words() {
    std::vector<string> words = sources();
    for (const sole_row& row : sole_operands) words.push_back(row.option);
    return words;
}

// A word that zsh would take for a pattern is quoted.
string zsh_word(const string& word) { return word.find_first_of("?*[") == string::npos ? word : "'" + word + "'"; }

std::vector<string> targets_of(const type_row& from) {
    std::vector<string> words;
    for (const type_row& to : types)
        if (converts(from, to)) words.push_back(to.option);
    return words;
}

std::vector<string> export_names() {
    std::vector<string> words;
    for (const export_row& row : exports) words.emplace_back(row.name);
    return words;
}

template <typename Keep>
std::vector<string> types_where(Keep keep) {
    std::vector<string> words;
    for (const type_row& row : types)
        if (keep(row)) words.push_back(row.option);
    return words;
}

// The sole operand that lists a model's names.
string listing_of(model robot) {
    const sole_request request = robot == MODEL_V1 ? SOLE_V1_LISTING : SOLE_V2_LISTING;
    for (const sole_row& row : sole_operands)
        if (row.request == request) return row.option;
    return {};
}

// "-raw" as the man page writes an option.
string man_option(const string& option) { return "\\" + option; }

std::vector<string> lines_of(const string& name) {
    std::vector<string> lines;
    for (const type_row& from : types) {
        if (from.role == TARGET_ONLY) continue;
        const string option = from.option;
        if (name == "BASH_PAIRS") lines.push_back(option + ") words=\"" + joined(targets_of(from), " ") + "\" ;;");
        if (name == "ZSH_PAIRS") lines.push_back(option + ") compadd -- " + joined(targets_of(from), " ") + " ;;");
        if (from.operand != OPERAND_NAME) continue;
        const string listing = listing_of(from.robot);
        if (name == "BASH_NAMES")
            lines.push_back(option + ") mapfile -t COMPREPLY < <(compgen -W \"$(_vexlo_names \"$(_vexlo_command \"${COMP_WORDS[0]}\")\" " +
                            listing + ")\" -- \"$cur\") ;;");
        if (name == "ZSH_NAMES") lines.push_back(option + ") _vexlo_names " + listing + " ;;");
    }
    return lines;
}

bool is_lines(const string& name) { return name == "BASH_PAIRS" || name == "ZSH_PAIRS" || name == "BASH_NAMES" || name == "ZSH_NAMES"; }

string list_of(const string& name) {
    if (name == "FIRST_WORDS") return joined(first_words(), " ");
    if (name == "ZSH_FIRST_WORDS") {
        std::vector<string> words;
        for (const string& word : first_words()) words.push_back(zsh_word(word));
        return joined(words, " ");
    }
    if (name == "EXPORTS") return joined(export_names(), " ");
    if (name == "EXPORT_PATTERN") return joined(export_names(), "|");
    if (name == "CODE_PATTERN") return joined(types_where([](const type_row& r) { return r.operand == OPERAND_CODE; }), "|");
    if (name == "STREAM_PATTERN") return joined(types_where([](const type_row& r) { return r.stream == STREAM_INPUT; }), "|");
    if (name == "MAN_STREAM_TYPES") {
        std::vector<string> words;
        for (const string& option : types_where([](const type_row& r) { return r.stream == STREAM_INPUT; })) words.push_back(man_option(option));
        return joined(words, " \" | \" ");
    }
    std::cerr << "vexlo_type_lists: no list is called " << name << "\n";
    std::exit(1);
}

// The man page's entries of the types, in the table's order.
bool put_type_entries(std::ostream& out, const std::vector<string>& region) {
    std::map<string, std::vector<string>> entries;
    string current;
    for (std::size_t i = 0; i < region.size(); ++i) {
        if (region[i].starts_with(".TP") && i + 1 < region.size() && region[i + 1].starts_with(".B \\-")) {
            current = region[i + 1].substr(4);
            if (!find_type(current)) {
                std::cerr << "vexlo_type_lists: the man page has an entry of " << current << ", which is no type\n";
                return false;
            }
            entries[current].push_back(region[i]);  // the first entry's ".TP 9" stays with the first
            continue;
        }
        if (current.empty()) {
            std::cerr << "vexlo_type_lists: the types' entries begin with no .TP line\n";
            return false;
        }
        entries[current].push_back(region[i]);
    }
    bool first = true;
    for (const type_row& row : types) {
        const auto entry = entries.find(row.option);
        if (entry == entries.end()) {
            std::cerr << "vexlo_type_lists: the man page has no entry of the type " << row.option << "\n";
            return false;
        }
        std::vector<string> lines = entry->second;
        lines[0] = first ? ".TP 9" : ".TP";
        first = false;
        for (const string& line : lines) out << line << "\n";
    }
    return true;
}

int make(const char* from, const char* to) {
    std::ifstream in(from);
    if (!in) {
        std::cerr << "vexlo_type_lists: cannot read " << from << "\n";
        return 1;
    }
    std::ostringstream out;
    std::vector<string> region;
    bool in_types = false;
    for (string line; std::getline(in, line);) {
        if (line.starts_with("@@")) continue;  // the template's own note
        if (line == "@TYPES_BEGIN@") {
            in_types = true;
            continue;
        }
        if (line == "@TYPES_END@") {
            if (!put_type_entries(out, region)) return 1;
            in_types = false;
            continue;
        }
        if (in_types) {
            region.push_back(line);
            continue;
        }
        const std::size_t indent = line.find_first_not_of(" ");
        if (indent != string::npos && line.size() > indent + 2 && line[indent] == '@' && line.back() == '@' &&
            is_lines(line.substr(indent + 1, line.size() - indent - 2))) {
            for (const string& made : lines_of(line.substr(indent + 1, line.size() - indent - 2))) out << line.substr(0, indent) << made << "\n";
            continue;
        }
        for (std::size_t at; (at = line.find('@')) != string::npos;) {
            const std::size_t end = line.find('@', at + 1);
            if (end == string::npos) break;
            const string name = line.substr(at + 1, end - at - 1);
            line.replace(at, end - at + 1, list_of(name));
        }
        out << line << "\n";
    }
    std::ofstream written(to);
    written << out.str();
    return written ? 0 : 1;
}

}  // namespace
}  // namespace vexlo

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vexlo_type_lists TEMPLATE OUTPUT\n";
        return 2;
    }
    return vexlo::make(argv[1], argv[2]);
}
