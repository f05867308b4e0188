#include "convert.h"
#include "input.h"
#include "run/say.h"

namespace vexlo {

// Standard input as texts of a UIRT or Pronto source read one by one, each by the row's own
// reader, its refusals naming the line it begins on.
void read_texts(conversion& c) {
    const bool pronto = &c.from == &pronto_type;
    auto on_text = [&](std::string_view text, std::uint32_t line) {
        c.operand = text;
        c.line = line;
        read_as(c.from, c);
        c.line = 0;
        return c.run.out.error == 0;
    };
    auto on_refusal = [&](const fault& why, std::uint32_t line) {
        refuse_with(c, why, {.line = line});
        return c.run.out.error == 0;
    };
    auto on_none = [&] { refuse_with(c, {pronto ? FAULT_NO_PRONTO_TEXT : FAULT_NO_UIRT_TEXT}); };
    if (const source_end end = read_texts(c.run, pronto, true, on_text, on_refusal, on_none); failed(end.why)) refuse_with(c, end.why);
}

}  // namespace vexlo
