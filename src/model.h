#pragma once

namespace vexlo {

// The robot a command code belongs to: Sapien v1 codes are 8 bits wide, Sapien v2 codes 12.
enum model { MODEL_V1 = 1, MODEL_V2 = 2 };

}  // namespace vexlo
