/*
 * Looks up the text of a result code by binary search in a constant table. The search depends on
 * the table's order, which is checked at compile time, so a lookup needs no setup and changes no
 * state.
 */
#include "platform/ui/MessageTable.h"

#include <algorithm>
#include <iterator>

namespace ui {
namespace {

struct Message {
    uint32_t code;
    const char* text;
};

// Sorted by code.
constexpr Message kMessages[] = {
    {0x00000000, "The operation completed successfully."},
    {0x80004001, "Not implemented"},
    {0x80004002, "No such interface supported"},
    {0x80004003, "Invalid pointer"},
    {0x80004004, "Operation aborted"},
    {0x80004005, "Unspecified error"},
    {0x8000FFFF, "Catastrophic failure"},
    {0x80010108, "The object invoked has disconnected from its clients."},
    {0x80020001, "Unknown interface."},
    {0x80020003, "Member not found."},
    {0x80020004, "Parameter not found."},
    {0x80020005, "Type mismatch."},
    {0x80020006, "Unknown name."},
    {0x80020007, "No named arguments."},
    {0x80020008, "Bad variable type."},
    {0x80020009, "Exception occurred."},
    {0x8002000A, "Out of present range."},
    {0x8002000B, "Invalid index."},
    {0x8002000C, "Unknown language."},
    {0x8002000D, "Memory is locked."},
    {0x8002000E, "Invalid number of parameters."},
    {0x8002000F, "Parameter not optional."},
    {0x80020010, "Invalid callee."},
    {0x80020011, "Does not support a collection."},
    {0x80020012, "Division by zero."},
    {0x80040110, "Class does not support aggregation (or class object is remote)"},
    {0x80040111, "ClassFactory cannot supply requested class"},
    {0x80040154, "Class not registered"},
    {0x80070005, "Access is denied."},
    {0x80070006, "The handle is invalid."},
    {0x8007000E, "Not enough memory resources are available to complete this operation."},
    {0x80070057, "The parameter is incorrect."},
};

// An entry added out of order stops the build here; otherwise the binary search could miss codes
// that are in the table. Codes compare as unsigned, so the failure codes from 0x80000000 up come
// after 0.
static_assert(std::is_sorted(std::begin(kMessages), std::end(kMessages),
                             [](const Message& a, const Message& b) { return a.code < b.code; }));

}  // namespace

std::optional<std::string> SystemMessageText(uint32_t code) {
    const Message* end = std::end(kMessages);
    // Finds the first entry whose code is not below the one asked for, which need not be equal to
    // it. For 0x80020002 it stops at 0x80020003, the codes differ, and there is no text.
    const Message* at = std::lower_bound(std::begin(kMessages), end, code,
                                         [](const Message& m, uint32_t c) { return m.code < c; });
    // The end test must come first: a code above the last entry, such as 0xFFFFFFFF, leaves no
    // entry to read.
    if (at == end || at->code != code) return std::nullopt;
    return std::string(at->text) + "\r\n";
}

}  // namespace ui
