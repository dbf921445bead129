// Order statistics of a handful of samples: medians of runs, quartiles of
// per-file ratios.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace bench {

// The q-quantile (0..1) with linear interpolation between the two nearest
// ranks; 0 for no samples.
inline double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const size_t lo = size_t(std::floor(pos));
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - double(lo));
}

inline double Median(std::vector<double> v) {
    return Quantile(std::move(v), 0.5);
}

}  // namespace bench
