#pragma once
// gumbo's tree construction looks through the whole stack of open elements
// for many tags (the "in scope" checks), so its time grows with nesting depth
// times tag count: 100,000 nested DIVs take minutes. Before gumbo sees the
// input, a light scan follows the nesting (start and end tags, comments,
// raw-text elements, the usual implied ends) and, where it would pass
// kMaxDepth, closes the innermost element first, so the new element becomes
// its sibling, as browsers do past their depth limit. Input that stays
// within the limit is passed on untouched.
#include <string>
#include <string_view>

namespace html {

class DepthLimiter {
  public:
    static constexpr size_t kMaxDepth = 512;
    // True when nesting passed `limit`: then `out` holds the input with end
    // tags added. False (and `out` untouched) otherwise.
    static bool Limit(std::string_view markup, std::string* out, size_t limit = kMaxDepth);
};

}  // namespace html
