/*
 * Turns a type library description into script text and hands it to the registrar. Registering and
 * unregistering build the same script from the same description, so removal names the same keys
 * that registration wrote.
 */
#include <cstdio>

#include "platform/base/Paths.h"
#include "platform/com/Guid.h"
#include "platform/com/Registrar.h"
#include "platform/com/TypeLibrary.h"

namespace com {
namespace {

// A quoted script string: quotes doubled, percent signs escaped so that no
// replacement happens inside.
std::string Quote(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        // The text 50% 'a' comes out as '50%% ''a'''.
        if (c == '\'') out += '\'';
        if (c == '%') out += '%';
        out += c;
    }
    return out + "'";
}

}  // namespace

std::string TypeLibraryScript(const TypeLibraryInfo& lib) {
    const std::string libid = GuidToString(lib.libid);
    const std::string version = std::to_string(lib.major) + "." + std::to_string(lib.minor);
    char lcid[16];
    // Locale 1033 becomes "409"; 32 bits need at most 8 hex digits, so the buffer suffices.
    std::snprintf(lcid, sizeof lcid, "%x", static_cast<unsigned>(lib.lcid));
    std::string s = "HKCR\n{\n    NoRemove TypeLib\n    {\n        " + libid + "\n        {\n";
    s += "            ForceRemove " + Quote(version) + " = s " +
         Quote(lib.helpString ? lib.helpString : lib.name) + "\n            {\n";
    // %MODULE% must not go through Quote, which would double its percent signs and stop the
    // replacement.
    s += "                " + Quote(lcid) + " { linux = s '%MODULE%' }\n";
    s += "                FLAGS = s '0'\n                HELPDIR = s '%MODULEDIR%'\n";
    s += "            }\n        }\n    }\n    NoRemove Interface\n    {\n";
    for (const InterfaceInfo* itf : lib.interfaces) {
        s += "        ForceRemove " + GuidToString(itf->iid()) + " = s " + Quote(itf->name()) +
             "\n        {\n            TypeLib = s '" + libid + "' { val Version = s " +
             Quote(version) + " }\n        }\n";
    }
    return s + "    }\n}\n";
}

HRESULT RegisterTypeLibrary(const TypeLibraryInfo& lib, const std::string& modulePath) {
    std::string folder = base::FolderOf(modulePath);
    // Trims a trailing slash but keeps a lone "/", which is the root folder.
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return RegisterScript(TypeLibraryScript(lib), {{"MODULE", modulePath}, {"MODULEDIR", folder}});
}

HRESULT UnregisterTypeLibrary(const TypeLibraryInfo& lib) {
    // Both names must still be supplied, because a script naming a parameter without a replacement
    // is rejected as malformed.
    return UnregisterScript(TypeLibraryScript(lib), {{"MODULE", ""}, {"MODULEDIR", ""}});
}

}  // namespace com
