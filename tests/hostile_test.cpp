// Operands as they arrive from forums, remotes and scripts, through every pair of types: the
// answer is the documented one, user text comes out literally where it is echoed, and no run
// ends by a signal.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "run_binary.h"

namespace {

using vexlo::testing::join;
using vexlo::testing::run_vexlo_binary;

const std::vector<std::string> types = {"-v1hex", "-v2hex",     "-v1cmd",   "-v2cmd",  "-uirt", "-pronto", "-raw",
                                        "-broadlink", "-flipper", "-sendir", "-tuya", "-tasmota", "-auto", "-svg"};

constexpr std::size_t longest_argument = 32 * 4096 - 1;

bool is_hex(const std::string& type) { return type == "-v1hex" || type == "-v2hex"; }
bool is_name(const std::string& type) { return type == "-v1cmd" || type == "-v2cmd"; }
// A pair of different models, or a target that is a source only.
bool crosses_models(const std::string& from, const std::string& to) {
    const char a = from[2], b = to[2];
    return ((is_hex(from) || is_name(from)) && (is_hex(to) || is_name(to)) && a != b) || to == "-auto" || from == "-svg";
}

std::string all_high_bytes() {
    std::string bytes;
    for (int b = 0x80; b <= 0xff; ++b) bytes += static_cast<char>(b);
    return bytes;
}

// Bytes 1 to 255 in an order that looks like nothing, as a line noise capture would.
std::string binary_noise(std::size_t size) {
    std::string noise;
    std::uint32_t state = 86;
    while (noise.size() < size) {
        state = state * 1103515245u + 12345u;
        noise += static_cast<char>(1 + (state >> 16) % 255);
    }
    return noise;
}

std::string repeated(std::string_view piece, std::size_t size) {
    std::string text;
    while (text.size() + piece.size() <= size) text += piece;
    return text;
}

// An operand and the label its test is named by, which a terminal can show whole.
struct hostile_operand {
    const char* label;
    std::string text;
};

// What a failure says of the case beside its label: its size, never its bytes.
void PrintTo(const hostile_operand& operand, std::ostream* os) { *os << operand.text.size() << " bytes"; }

std::vector<hostile_operand> hostile_operands() {
    return {
        {"empty", ""},
        {"format_specifiers", "%s%n%x%p"},
        {"hex_format_specifiers", "0x%s%n%x%p"},
        {"uirt_format_specifiers", "R%s%n%x%p"},
        {"pronto_format_specifiers", "0000 006A %n%s%x%p"},
        {"high_bytes", all_high_bytes()},
        {"hex_high_bytes", std::string("0x").append(all_high_bytes())},
        {"uirt_high_bytes", std::string("R").append(all_high_bytes())},
        {"white_space_around_R", "\t\n R\n\t"},
        {"uirt_broken_by_white_space", "R0800\n8104\t808221\n2121"},
        {"hex_broken_by_a_newline", "0x\n86"},
        {"pronto_broken_by_white_space", "0000\t006A\n0000 0001 0021 "},
        {"longest_name", std::string(longest_argument, 'D')},
        {"longest_hex", std::string("0x").append(longest_argument - 2, 'f')},
        {"longest_uirt", std::string("R").append(longest_argument - 1, 'f')},
        {"longest_pronto", std::string("0000 006A 0000 ffff ").append(longest_argument - 20, '7')},
        {"number_of_1000_digits", std::string(1000, '9')},
        {"pulse_of_1000_digits", std::string("+").append(1000, '1')},
        {"two_signs", "+-5"},
        {"minus_zero", "-0"},
        {"words_of_mode2", "pulse space pulse"},
        {"binary_noise", binary_noise(4096)},
        {"longest_list_of_durations", repeated("+844 -844 ", longest_argument)},
        {"longest_mode2_text", repeated("pulse 6674\nspace 20000\n", longest_argument)},
    };
}

// The exit status, stated apart from the code: 1 when any line of the answer says that
// something asked for was not made (a UIRT text without a value among them); notes on the
// carrier change nothing.
bool is_note(std::string_view line) {
    return line.starts_with("vexlo: warning, ") || line.starts_with("vexlo: the frequency is") ||
           line.starts_with("vexlo: assuming ") || line.starts_with("vexlo: the code gives no carrier: ") || line.starts_with("# carrier ");
}
bool is_refusal(std::string_view line) {
    if (is_note(line)) return false;
    if (line.starts_with("0x")) return line == "0x0" || (line.size() == 10 && line[2] >= '8');  // no code: 0 or below
    return line.empty() || line.starts_with("vexlo: ") || line == "unrecognized" || line == "not recognized" ||
           line == "unrecongized code" || line == "unsupported combination" || line.starts_with("only R-type") ||
           line.starts_with("burst words above") || line.starts_with("UIRT texts longer") || line.starts_with("Pronto texts longer");
}
int status_of(const std::string& out) {
    bool some_value = false;
    std::size_t at = 0;
    for (std::size_t end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string_view line = std::string_view(out).substr(at, end - at);
        if (is_refusal(line)) return 1;
        some_value = some_value || (!is_note(line) && line != "R");
    }
    return some_value ? 0 : 1;
}

bool is_legacy(const std::string& type) {
    return is_hex(type) || is_name(type) || type == "-uirt" || type == "-pronto";
}

// Where a run's diagnostics go: among the answers in the legacy rows, on standard error in
// every other, where each line begins "vexlo: " and standard output holds none of them.
const std::string& diagnostics_of(const std::string& from, const std::string& to,
                                  const vexlo::testing::run_result& result) {
    if (is_legacy(from) && is_legacy(to)) {
        EXPECT_EQ(result.err, "");
        return result.out;
    }
    std::size_t at = 0;
    for (std::size_t end; (end = result.err.find('\n', at)) != std::string::npos; at = end + 1)
        EXPECT_TRUE(result.err.compare(at, 7, "vexlo: ") == 0) << result.err.substr(at, 80);
    EXPECT_TRUE(result.err.empty() || result.err.ends_with("\n"));
    EXPECT_FALSE(result.out.starts_with("vexlo: ") || result.out.find("\nvexlo: ") != std::string::npos)
        << result.out.substr(0, 200);
    return result.err;
}

// An echoed text as a note on standard error writes it: one line, its breaks as \n and \r, every
// other control character (below 0x20, and 0x7f) as \xHH in lower case.
std::string as_one_line(const std::string& text) {
    std::string line;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') line += "\\n";
        else if (c == '\r') line += "\\r";
        else if (byte < 0x20 || byte == 0x7f) line += {'\\', 'x', "0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 0xf]};
        else line += c;
    }
    return line;
}

// Apart from the answers: 1 when standard error holds a line that is no note, or nothing was
// answered (an empty line only parts two answers of durations).
int status_apart(const vexlo::testing::run_result& result) {
    std::size_t at = 0;
    for (std::size_t end; (end = result.err.find('\n', at)) != std::string::npos; at = end + 1)
        if (!is_note(std::string_view(result.err).substr(at, end - at))) return 1;
    return result.out.empty() ? 1 : 0;
}

// What every run with these three operands must give, whatever the row prints otherwise.
void expect_sound_run(const std::string& from, const std::string& to, const std::string& op) {
    SCOPED_TRACE("vexlo " + from + " " + to + " <" + std::to_string(op.size()) + " bytes: " + op.substr(0, 24) + ">");
    const auto result = run_vexlo_binary({from, to, op});
    ASSERT_LT(result.status, 128) << "ended by a signal";
    const std::string& said = diagnostics_of(from, to, result);
    const bool apart = &said == &result.err;
    if (crosses_models(from, to)) {
        EXPECT_EQ(said, "vexlo: unsupported combination\n");
        EXPECT_EQ(result.status, 1);
    } else if (is_hex(from) && !op.starts_with("0x")) {
        EXPECT_EQ(said, "vexlo: argument " + (apart ? as_one_line(op) : op) + ": expected hex-constant starting with 0x\n");
        EXPECT_EQ(result.status, 1);
    } else if (from == to) {
        EXPECT_EQ(said, apart ? "vexlo: unsupported combination\n" : "unsupported combination\n");
        EXPECT_EQ(result.status, 1);
    } else {
        EXPECT_FALSE(result.out.empty() && result.err.empty());
        if (from != "-uirt" || to != "-v1cmd") {  // its name ends no line
            EXPECT_EQ(result.status, apart ? status_apart(result) : status_of(result.out)) << said.substr(0, 200);
        }
        if (is_name(from)) {
            EXPECT_TRUE(said.starts_with("vexlo: unrecognized command: " + (apart ? as_one_line(op) : op) + "\n"));
        }
        if (from == "-v1cmd" && to == "-v1hex") {
            EXPECT_EQ(result.out, "vexlo: unrecognized command: " + op + "\n0x0\n");
        }
        if (to == "-v1hex" || to == "-v2hex") {
            EXPECT_TRUE(result.out.ends_with("\n") || (apart && result.out.empty()));
        }
        if (from == "-raw") {  // each frame is answered by a whole line
            EXPECT_TRUE((result.out + result.err).ends_with("\n"));
        }
    }
}

// Named "Hostile/Operand.EveryPairOfTypes/<label>": no longer than the suite's other names.
class Operand : public ::testing::TestWithParam<hostile_operand> {};

TEST_P(Operand, EveryPairOfTypes) {
    for (const auto& from : types)
        for (const auto& to : types) expect_sound_run(from, to, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Hostile, Operand, ::testing::ValuesIn(hostile_operands()),
                         [](const ::testing::TestParamInfo<hostile_operand>& info) { return std::string(info.param.label); });

// Every byte value of an echoed operand, on standard error and among the first tool's answers:
// the one writes control characters out (as_one_line), the other writes the operand as it is.
TEST(Hostile, EchoedOperandsWriteEachControlCharacterOut) {
    for (int b = 1; b <= 0xff; ++b) {
        const std::string op = std::string(1, static_cast<char>(b)) + "86";
        SCOPED_TRACE(b);
        const auto apart = run_vexlo_binary({"-v1hex", "-raw", op});
        EXPECT_EQ(apart.err, "vexlo: argument " + as_one_line(op) + ": expected hex-constant starting with 0x\n");
        EXPECT_EQ(apart.status, 1);
        const auto among = run_vexlo_binary({"-v1hex", "-v1cmd", op});
        EXPECT_EQ(among.out, "vexlo: argument " + op + ": expected hex-constant starting with 0x\n");
        EXPECT_EQ(among.err, "");
    }
    for (const auto& [op, written] : {std::pair{"\t", "\\x09"}, {"\x1b[31m", "\\x1b[31m"}, {"\x7f", "\\x7f"}, {"\r\n", "\\r\\n"}, {"\x1f", "\\x1f"}}) {
        SCOPED_TRACE(written);
        EXPECT_EQ(as_one_line(op), written);
        EXPECT_EQ(run_vexlo_binary({"-v1cmd", "-flipper", std::string("x") + op}).err, "vexlo: unrecognized command: x" + std::string(written) + "\n");
    }
}

// The answers to durations that no capture holds: a word is echoed up to 32 bytes.
TEST(Hostile, RawOperandsGetTheirRefusal) {
    const std::string cut = "\"99999999999999999999999999999999...\" is longer than a duration can be (16777215 \u00b5s)\n";
    const struct {
        std::string operand, answer;
    } cases[] = {
        {std::string(1000, '9'), "vexlo: frame 1: " + cut},
        {"+844 " + std::string(1000, '9'), "vexlo: frame 1: " + cut},
        {"+-5", "vexlo: frame 1: \"+-5\" is no duration\n"},
        {"-0", "vexlo: frame 1: a duration of 0 \u00b5s at word 1\n"},
        {"+0 -0 0", "vexlo: frame 1: a duration of 0 \u00b5s at word 1\n"},
        {"pulse space", "vexlo: frame 1: \"pulse\" without its number\n"},
        {all_high_bytes(), "vexlo: no durations in the text\n"},  // no digit: passed over as a heading would be
        {"+5 " + all_high_bytes() + "5", "vexlo: frame 1: \"" + all_high_bytes().substr(0, 32) + "...\" is no duration\n"},
        {repeated("+844 -844 ", longest_argument), "vexlo: line 1: longer than 65536 characters\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operand.substr(0, 40));
        const auto result = run_vexlo_binary({"-raw", "-v1hex", c.operand});
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.answer);
        EXPECT_EQ(result.status, 1);
    }
}

TEST(Hostile, LongestOperandsConvertCompletely) {
    const std::string uirt = std::string("R").append(longest_argument - 1, '1');
    const auto pronto = run_vexlo_binary({"-uirt", "-pronto", uirt});
    const std::size_t values = (longest_argument - 1) / 2;  // an odd number: the lead-out follows
    EXPECT_EQ(pronto.out.size(), std::string("vexlo: assuming 39.2 kHz\n").size() + 20 + 5 * (values + 1) + 1);
    EXPECT_TRUE(pronto.out.ends_with("0011 07a3 \n"));
    EXPECT_NE(pronto.out.find("0000 006A 0000 8000 0011 "), std::string::npos);

    std::string words = "0000 006A 0000 ffff ";
    while (words.size() + 5 <= longest_argument) words += "7fff ";
    const auto back = run_vexlo_binary({"-pronto", "-uirt", words});
    const std::string frequency = "vexlo: the frequency is 39105.150943Hz\n";
    ASSERT_TRUE(back.out.starts_with(frequency));
    EXPECT_EQ(back.out.size(), frequency.size() + 1 + 4 * ((words.size() - 20) / 5) + 1);
    EXPECT_TRUE(back.out.ends_with("ffff\n"));
}

// The sources of durations and devices' codes read every operand from the third on, joined by
// spaces, as a shell splits an unquoted text.
bool reads_every_operand(const std::string& type) {
    return type == "-raw" || type == "-broadlink" || type == "-flipper" || type == "-sendir" || type == "-tuya" || type == "-tasmota" ||
           type == "-auto";
}

// Zero to five operands for every pair: no operand and one give the usage text (a type alone is
// no option: status 1), two run the checks that need only the types, and operands past the third
// change nothing where the source reads operand 3 alone.
TEST(Hostile, ZeroToFiveOperandsForEveryPair) {
    const auto usage = run_vexlo_binary({});
    for (const auto& from : types) {
        for (const auto& to : types) {
            const std::vector<std::string> all = {from, to, "0x86", "%s%n", "R08008104"};
            std::string three_operands;
            for (std::size_t n = 0; n <= all.size(); ++n) {
                const std::vector<std::string> args(all.begin(), all.begin() + static_cast<long>(n));
                SCOPED_TRACE("vexlo " + join(args));
                const auto result = run_vexlo_binary(args);
                ASSERT_LT(result.status, 128);
                if (n <= 1) {
                    EXPECT_EQ(result.out, usage.out);
                    EXPECT_EQ(result.status, 1);
                } else if (n == 2) {
                    const bool same_without_operand = from == to && !is_hex(from) && from != "-pronto" && to != "-auto" && from != "-svg";
                    const bool apart = !is_legacy(from) || !is_legacy(to);
                    const std::string expected = crosses_models(from, to) ? "vexlo: unsupported combination\n"
                                                 : same_without_operand  ? (apart ? "vexlo: unsupported combination\n" : "unsupported combination\n")
                                                                         : "vexlo: missing command_or_code argument\n";
                    EXPECT_EQ(diagnostics_of(from, to, result), expected);
                    EXPECT_EQ(result.status, 1);
                } else if (n == 3) {
                    three_operands = result.out + result.err;
                } else if (!reads_every_operand(from) || crosses_models(from, to) || from == to) {
                    EXPECT_EQ(result.out + result.err, three_operands);
                }
            }
        }
    }
}

}  // namespace
