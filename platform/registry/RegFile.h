#pragma once
// The .reg text form of the registry, as people read and edit it: a header
// line, then "[ROOT\key]" sections of "name"=data lines. The parser turns a
// file into a list of operations without touching the registry, so a file is
// checked whole before anything of it is applied, and applying is one
// transaction.
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/Registry.h"

namespace registry {

struct RegOperation {
    enum class Kind { kCreateKey, kDeleteKey, kSetValue, kDeleteValue };
    Kind kind = Kind::kCreateKey;
    int line = 0;                   // where it starts in the file
    HKEY root = HKEY_CURRENT_USER;  // HKEY_CLASSES_ROOT or HKEY_CURRENT_USER
    std::string subKey;             // below root; "" is the root itself
    std::string name;               // value name; "" is the default value
    DWORD type = REG_NONE;          // kSetValue: REG_SZ, REG_DWORD or REG_BINARY
    std::vector<BYTE> data;         // kSetValue: as RegSetValue takes it
};

struct RegFileError {
    int line = 0;  // 0 when the failure belongs to no line
    std::string message;
};

constexpr const char* kRegFileHeader = "Windows Registry Editor Version 5.00";

// Parses a whole file (UTF-8, or UTF-16LE with its byte-order mark, with LF
// or CRLF line ends). Accepts the version 5.00 and REGEDIT4 headers, "[KEY]",
// "[-KEY]", "@=" and "\"Name\"=" with "string", dword:, hex: and hex(N):
// data (N = 1, 3 or 4), "=-" to delete a value, ';' comments and '\' line
// continuations in hex lists. false with the first error otherwise.
bool ParseRegFile(std::string_view text, std::vector<RegOperation>* ops, RegFileError* error);

// Applies the operations in one transaction: all of them, or on failure none
// (*error then names the line of the operation that failed).
LONG ApplyRegOperations(const std::vector<RegOperation>& ops, RegFileError* error);

// Splits "HKEY_CLASSES_ROOT\a\b" into its root and "a\b". The root may also
// be HKEY_CURRENT_USER, HKCR or HKCU, in any case. false for any other root
// or an empty name component.
bool ParseKeyPath(std::string_view path, HKEY* root, std::string* subKey);

// The key and everything below it, depth first in enumeration order, in .reg
// form with its header. The root is written out in full; the other names in
// the case they were created with. On failure *message says why.
LONG ExportRegFile(HKEY root, const std::string& subKey, std::string* out, std::string* message);

// One "name"=data line (with its continuation lines and final newline) as
// the export writes it; false when the name cannot be written (a line break
// in it).
bool FormatValueLine(std::string_view name, DWORD type, const std::vector<BYTE>& data,
                     std::string* out);
// "[ROOT\path]\n"; false when a name holds a line break.
bool FormatKeyLine(HKEY root, std::string_view subKey, std::string* out);

}  // namespace registry
