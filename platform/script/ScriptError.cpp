/*
 * Joins position and message into one report line, leaving out position parts that are unset.
 */
#include "platform/script/ScriptError.h"

namespace script {

std::string ScriptError::ToString() const {
    std::string text = file;
    if (line > 0) text += ":" + std::to_string(line);
    if (!text.empty()) text += ": ";
    return text + message;
}

}  // namespace script
