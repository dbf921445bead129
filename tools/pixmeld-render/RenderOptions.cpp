/*
 * Turns the argument list into a RenderOptions in one pass, then checks what needs the whole list:
 * two file names and a known output ending. The first problem found ends the parse and comes back
 * as text, with the fields set so far left as they are. Numbers go through ParseLong, which takes
 * a string whole or not at all, and ParseRect builds on it.
 */
#include "tools/pixmeld-render/RenderOptions.h"

#include <cerrno>
#include <cstdlib>

namespace {

bool ParseLong(const std::string& s, int base, long long lo, long long hi, long long* out) {
    // Without this an empty part, as in "1,,3,4", could pass as 0, since strtoll stops at once on
    // the terminator.
    if (s.empty()) return false;
    // strtoll sets errno on overflow but does not clear it on success.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, base);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    *out = v;
    return true;
}

bool ParseRect(const std::string& s, RECT* out) {
    long long v[4];
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const size_t comma = s.find(',', start);
        const bool last = i == 3;
        // The first three numbers must be followed by a comma and the fourth must not: "1,2,3"
        // fails at i = 2, "1,2,3,4,5" at i = 3.
        if (last != (comma == std::string::npos)) return false;
        const std::string part = s.substr(start, last ? std::string::npos : comma - start);
        if (!ParseLong(part, 10, INT32_MIN, INT32_MAX, &v[i])) return false;
        start = comma + 1;
    }
    *out = RECT{LONG(v[0]), LONG(v[1]), LONG(v[2]), LONG(v[3])};
    return true;
}

}  // namespace

const char* RenderOptions::Usage() {
    return "usage: pixmeld-render IN.emf OUT.bmp|OUT.png [--src l,t,r,b] [--dst l,t,r,b] "
           "[--page l,t,r,b] [--bg 0xBBGGRR] [--repeat N]";
}

std::string RenderOptions::Parse(const std::vector<std::string>& args, RenderOptions* out) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help ends the parse at once, so later arguments go unchecked, but a bad option before it
        // is still reported.
        if (a == "--help" || a == "-h") {
            out->help = true;
            return {};
        }
        if (a.rfind("--", 0) != 0) {
            positional.push_back(a);
            continue;
        }
        // Names are checked before values, so an unknown option at the end is called unknown, not
        // short of a value.
        if (a != "--src" && a != "--dst" && a != "--page" && a != "--bg" && a != "--repeat")
            return "unknown option " + a;
        if (i + 1 >= args.size()) return "missing value after " + a;
        const std::string& v = args[++i];
        RECT rc;
        long long n;
        if (a == "--src" || a == "--dst" || a == "--page") {
            if (!ParseRect(v, &rc)) return "bad rectangle for " + a + " (want l,t,r,b): " + v;
            (a == "--src" ? out->source : a == "--dst" ? out->destination : out->page) = rc;
        } else if (a == "--bg") {
            // Base 0 lets the prefix decide: 0xFF is 255, 255 is decimal and 010 is octal 8.
            if (!ParseLong(v, 0, 0, 0xFFFFFF, &n))
                return "bad colour for --bg (want 0xBBGGRR): " + v;
            out->background = static_cast<COLORREF>(n);
        } else {
            // Zero is refused, which leaves repeat == 0 to mean that the option was not given.
            if (!ParseLong(v, 10, 1, 1000000, &n)) return "bad count for --repeat: " + v;
            out->repeat = static_cast<int>(n);
        }
    }
    if (positional.size() != 2) return Usage();
    out->input = positional[0];
    out->output = positional[1];
    auto endsWith = [&](const char* ext) {
        const std::string e(ext);
        // The length test comes first because the subtraction below would wrap for a name shorter
        // than the ending.
        return out->output.size() >= e.size() &&
               out->output.compare(out->output.size() - e.size(), e.size(), e) == 0;
    };
    if (!endsWith(".bmp") && !endsWith(".png")) return "output must end in .bmp or .png";
    return {};
}
