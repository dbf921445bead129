/*
 * Compares two exports of HKEY_CLASSES_ROOT line by line. Snapshot fetches the export as text and
 * Entries flattens it, putting the key in front of each value so that equal value lines under
 * different keys stay distinct. After compares a fresh snapshot with the one Before stored, so
 * Before has to run ahead of the change.
 */
#include "tools/curat-regsvr/RegistryDiff.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "platform/registry/RegFile.h"
#include "platform/registry/Registry.h"

std::vector<std::string> RegistryDiff::Entries(const std::string& regText) {
    std::vector<std::string> out;
    std::istringstream in(regText);
    std::string line, section, pending;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!pending.empty()) {  // a continued hex list
            size_t start = line.find_first_not_of(' ');
            pending += start == std::string::npos ? "" : line.substr(start);
        } else if (line.empty() || line.rfind(registry::kRegFileHeader, 0) == 0) {
            continue;
        } else if (line[0] == '[') {
            section = line;
            out.push_back(section);
            continue;
        } else {
            pending = line;
        }
        // The backslash marks a value that goes on: `hex:01,02,\` waits in pending without it, and
        // the next line `  03` completes `hex:01,02,03`.
        if (!pending.empty() && pending.back() == '\\') {
            pending.pop_back();
            continue;
        }
        if (!pending.empty()) out.push_back(section + " " + pending);
        pending.clear();
    }
    return out;
}

std::vector<std::string> RegistryDiff::Snapshot() {
    std::string text, message;
    // The module wrote through a connection of its own: read afresh.
    registry::Reset();
    LONG rc = registry::ExportRegFile(HKEY_CLASSES_ROOT, "", &text, &message);
    registry::Reset();
    if (rc != ERROR_SUCCESS) return {};
    return Entries(text);
}

std::string RegistryDiff::After() const {
    std::vector<std::string> after = Snapshot();
    // The sets only answer membership; looping over the vectors keeps export order. A changed
    // value shows twice, its old line under "-" and its new one under "+".
    std::set<std::string> was(before_.begin(), before_.end());
    std::set<std::string> is(after.begin(), after.end());
    std::string out;
    for (const std::string& e : before_)
        if (!is.count(e)) out += "- " + e + "\n";
    for (const std::string& e : after)
        if (!was.count(e)) out += "+ " + e + "\n";
    return out;
}
