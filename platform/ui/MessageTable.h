#pragma once
// The system's message table: the text the platform gives for a failure
// code, as a caller formatting a message from the system's table gets it
// (each text ends with a line break, as the platform's do). Ours holds the
// usual texts of the codes the engine, the component layer and scripts
// return; a code it does not hold has no text.
#include <cstdint>
#include <optional>
#include <string>

namespace ui {

std::optional<std::string> SystemMessageText(uint32_t code);

}  // namespace ui
