#pragma once
// The style every document starts from, as browsers give HTML its default
// look (litehtml ships none). Design-time additions (empty blocks keep a
// line, form controls drawn as boxes) are in the same sheet, since the
// browsing view shows form controls too.

namespace htmlview {

const char* UserAgentStyleSheet();

}  // namespace htmlview
