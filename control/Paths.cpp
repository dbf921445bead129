#include "control/Paths.h"

namespace control {
namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

}  // namespace

std::string ResolvePath(std::string_view baseIn, std::string_view relativeIn, char separator) {
    if (baseIn.empty() || relativeIn.size() < 3) return {};
    const char other = separator == '/' ? '\\' : '/';
    std::string base(baseIn), relative(relativeIn);
    for (char& c : base)
        if (c == other) c = separator;
    for (char& c : relative)
        if (c == other) c = separator;

    const std::string up = std::string("..") + separator;
    const std::string here = std::string(".") + separator;
    if (relative.find(up) != std::string::npos) {
        int k = 0;
        for (size_t at; (at = relative.find(up)) != std::string::npos; ++k)
            relative.erase(0, at + up.size());
        for (int i = 0; i <= k; ++i) {  // the first cut drops the trailing separator
            const size_t last = base.rfind(separator);
            if (last == std::string::npos) break;
            base.erase(last);
        }
        base += separator;
    } else if (relative.find(here) != std::string::npos) {
        const size_t dot = relative.find('.');
        if (dot < relative.find(separator)) relative.erase(0, dot + 1);
        const size_t sep = relative.find(separator);
        if (sep != std::string::npos) relative.erase(0, sep + 1);
    }
    return base + relative;
}

std::string RestoreRelativePaths(std::string text, const PathMap& paths) {
    for (const auto& [absolute, given] : paths) {
        if (absolute.empty()) continue;  // would match everywhere
        ReplaceAll(text, "file://" + absolute, given);
        ReplaceAll(text, "file:///" + absolute, given);
        ReplaceAll(text, absolute, given);
    }
    return text;
}

}  // namespace control
