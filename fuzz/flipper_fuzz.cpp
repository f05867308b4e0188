// The Flipper reader on any text, fed through the line assembler whole and cut in two at a place
// the input chooses, lines of up to 64 KiB and beyond among them when the input asks: the same
// answers, sound frames, and every frame it names named the same
// once its signal is written as a Flipper file and read back.
#include <string>

#include "devices/flipper.h"
#include "device_check.h"
#include "raw/lines.h"

namespace {

vexlo::signal_reading read_file(std::string_view text);

std::string answers_of(std::string_view first, std::string_view second, bool check) {
    static vexlo::flipper_reader reader;
    static vexlo::line_assembler lines;
    vexlo::start_flipper(reader);
    std::string answers;
    vexlo::flipper_signal signal{};
    auto take = [&] {
        FUZZ_CHECK(signal.reading.why.failed ? signal.reading.why.text.starts_with("vexlo: signal ") : signal.reading.value.signal_number > 0);
        answers += check ? check_device_signal(signal.reading, [](const vexlo::ir_signal& s) { return vexlo::signal_flipper(s, true); }, read_file)
                         : std::string(signal.reading.why.text);
        answers += '|';
        // check_device_signal reads the file again, so the reader of this text is set back.
        return true;
    };
    auto on_line = [&](const vexlo::text_line& line) { return !vexlo::feed_flipper(reader, line.text, &signal) || take(); };
    auto on_long = [&](vexlo::long_line line) {
        answers += "long " + std::to_string(line.number) + (vexlo::drop_flipper_signal(reader) ? " dropped|" : "|");
        return true;
    };
    vexlo::start_lines(lines);
    vexlo::feed_lines(lines, first, on_line, on_long);
    vexlo::feed_lines(lines, second, on_line, on_long);
    vexlo::finish_lines(lines, on_line, on_long);
    if (vexlo::finish_flipper(reader, &signal)) take();
    return answers;
}

// The one signal of a file the writer made, through a reader of its own.
vexlo::signal_reading read_file(std::string_view text) {
    static vexlo::flipper_reader reader;
    vexlo::start_flipper(reader);
    vexlo::flipper_signal signal{};
    std::size_t at = 0;
    bool got = false;
    while (at <= text.size() && !got) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        got = vexlo::feed_flipper(reader, text.substr(at, end - at), &signal);
        at = end + 1;
    }
    if (!got) got = vexlo::finish_flipper(reader, &signal);
    FUZZ_CHECK(got);
    return signal.reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = lengthened(input_text(data + 1, size - 1), data[0]);
    const std::size_t cut = data[0] % (text.size() + 1);
    const std::string whole = answers_of(text, {}, false);
    FUZZ_CHECK(answers_of(text.substr(0, cut), text.substr(cut), false) == whole);
    (void)answers_of(text, {}, true);
    return 0;
}
