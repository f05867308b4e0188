#include "files/library.h"
#include "irtext/put_text.h"
#include "raw/frame.h"
#include "remotes.h"
#include "run/context.h"
#include "signal_text.h"

namespace vexlo {
namespace {

// Every command of the robots asked for gathered as a library's code from its frame, named as
// vexlo names it, under a path where one is given ("sapien_v1/walk_forward").
void gather_keys(run_context& run, library_kind kind, model robot, std::string_view path) {
    for_each_key(robot, [&](std::string_view prefix, std::string_view name, int code) {
        char key[sizeof "sapien_v1/" + 2 + v2_name_size];
        char* end = path.empty() ? key : put_text(put_text(key, path), "/");
        ir_signal s = code_signal(run.code_frame, code, robot);
        s.signal_name = {key, static_cast<std::size_t>(put_text(put_text(end, prefix), name) - key)};
        (void)gather_signal(run, kind, s);  // a command's frame is written by every library
    });
}

}  // namespace

// A wig of one robot, named after it, of kind "robot": every command a signal whose Pronto code
// the formats' Pronto writer writes.
void print_wig_remote(run_context& run, remote_robots robots, std::string_view) {
    const model robot = robots == REMOTE_V1 ? MODEL_V1 : MODEL_V2;
    library_area& a = run.library;
    a.title = robot_title(robot);
    a.device_kind = "robot";
    gather_keys(run, LIBRARY_WIG, robot, {});
    write_library(run, LIBRARY_WIG, FORM_PRONTO, run.out);
}

// A Broadlink store: every command of a robot under its device, "sapien_v1" or "sapien_v2".
void print_hastore_remote(run_context& run, remote_robots robots, std::string_view) {
    for (const model robot : {MODEL_V1, MODEL_V2})
        if (holds(robots, robot)) gather_keys(run, LIBRARY_HASTORE, robot, robot_id(robot));
    write_library(run, LIBRARY_HASTORE, FORM_BROADLINK_BASE64, run.out);
}

}  // namespace vexlo
