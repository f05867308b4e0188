#pragma once

#include <string_view>

#include "model.h"

namespace vexlo {

struct run_context;

// What may have been meant by a name that names nothing, said on standard error whatever the
// row, so that the first tool's answer on standard output stays as it was: the rule of the
// directions, or the nearest names of the model. hint_at(run, "walk_foward", MODEL_V1) ->
// "vexlo: did you mean walk_forward?"
void hint_at(run_context& run, std::string_view name, model robot);

}  // namespace vexlo
