// The stream of durations on any text, read in pieces of sizes the input chooses, with reads
// interrupted by signals among them and lines of up to 64 KiB and beyond when the input asks:
// its answers are those of the text read at once, and it takes nothing from the heap, so what
// it holds cannot grow with the input.
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "check.h"
#include "cli/vexlo.h"
#include "faults/lines.h"
#include "irtext/signals.h"
#include "raw/frame.h"
#include "raw/stream.h"
#include "run/context.h"

namespace {

thread_local bool counting = false;
std::size_t allocations = 0;
void count_allocation(const volatile void*, std::size_t) { allocations += counting; }
void ignore_free(const volatile void*) {}

// What the rows print for each frame, written into a run's answers whose sink folds them into
// a hash (FNV-1a), so that gathering them takes no memory either.
struct answers {
    std::uint64_t hash = 14695981039346656037u;
    std::uint32_t frames = 0;
    bool operator==(const answers&) const = default;
};
void fold(void* to, int, std::string_view bytes) {
    answers& a = *static_cast<answers*>(to);
    for (char c : bytes) a.hash = (a.hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
}
void put_piece(void* to, std::string_view piece) { vexlo::put(*static_cast<vexlo::channel*>(to), piece); }

// Piece sizes come from a generator seeded by the input; span 0 reads the text at once.
struct pieces {
    std::uint32_t state;
    std::uint32_t span;
    std::uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

answers stream_answers(vexlo::run_context& run, std::string_view text, pieces cuts) {
    answers out;
    vexlo::start_run(run, {fold, &out}, {}, {});
    vexlo::raw_lines& lines = run.raw;
    vexlo::start_lines(lines.lines);
    lines.reader = {};
    std::size_t at = 0;
    auto read_some = [&](char* buffer, std::size_t size) -> ssize_t {
        std::size_t n = std::min(size, text.size() - at);
        if (cuts.span != 0) {
            const std::uint32_t r = cuts.next();
            if (r % 8 == 0) {
                errno = EINTR;
                return -1;
            }
            n = std::min<std::size_t>(n, 1 + r % cuts.span);
        }
        std::memcpy(buffer, text.data() + at, n);
        at += n;
        return static_cast<ssize_t>(n);
    };
    auto on_frame = [&](const vexlo::raw_frame& f) {
        FUZZ_CHECK(f.count <= vexlo::max_frame_durations);
        const auto reading = vexlo::read_robot_frame(f);
        if (reading.command)
            vexlo::put_hex_number(run.out, static_cast<std::uint32_t>(reading.command->code));
        else
            vexlo::fault_line(reading.why, {}, {put_piece, &run.out});
        vexlo::put_char(run.out, '\n');
        if (const vexlo::fault pronto = vexlo::signal_pronto(run, vexlo::ir_signal{&f, 1, vexlo::ORIGIN_CAPTURE}); vexlo::failed(pronto))
            vexlo::fault_line(pronto, {}, {put_piece, &run.out});
        vexlo::put_char(run.out, '\n');
        ++out.frames;
        return true;
    };
    auto answered = [] { return true; };
    counting = true;
    const auto end = vexlo::read_stream(read_some, lines, on_frame, answered);
    vexlo::flush(run.out);
    counting = false;
    FUZZ_CHECK(end == vexlo::STREAM_ENDED && at == text.size() && out.frames == lines.reader.frames);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(count_allocation, ignore_free) != 0;
    static vexlo::run_context run;
    if (size < 2) return 0;
    constexpr std::uint32_t spans[] = {1, 2, 3, 7, 16, 64, 300, 5000};
    const pieces cuts{0x9e3779b9u ^ data[0], spans[data[1] % std::size(spans)]};
    static lengthened_area area;
    const std::string_view text = lengthened(input_text(data + 2, size - 2), data[1], area);

    allocations = 0;
    FUZZ_CHECK(stream_answers(run, text, cuts) == stream_answers(run, text, {1, 0}));
    FUZZ_CHECK(!hooked || allocations == 0);
    return 0;
}
