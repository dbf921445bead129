// Peak resident memory of one piece of work, measured in a child process so
// that what the benchmark did before (and the allocator's kept pages) cannot
// hide or inflate it.
#pragma once

#include <functional>

namespace bench {

// Runs `setup` and then `work` in a forked child and returns the bytes by
// which the child's peak resident size rose during `work` beyond what it had
// after `setup`; negative when the measurement failed.
double PeakBytes(const std::function<void()>& setup, const std::function<void()>& work);

}  // namespace bench
