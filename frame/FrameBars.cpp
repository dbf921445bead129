/*
 * Holds the fixed table of the frame's bars and turns a named bar into its identifier.
 */
#include "frame/FrameBars.h"

namespace {

// Rows run in identifier order, so a row's index is its identifier less kGeneralBarId: 0xE806 is
// row 6. Resource numbers follow no such order. The symbol bar's title is null, so test it before
// making a string of it.
constexpr FrameBar kBars[] = {
    {kGeneralBarId, 105, "General tools", true},   {kFormatBarId, 113, "Format tools", true},
    {kTableBarId, 106, "Table tools", true},       {kLookBarId, 107, "\"View as ...\" tools", true},
    {kPositionBarId, 110, "Position tools", true}, {kFileBarId, 111, "File tools", true},
    {kElementBarId, 112, "Element tools", true},   {kSpecialBarId, 114, "Special tools", true},
    {kSymbolBarId, 118, nullptr, false},           {kFormsBarId, 115, "Forms tools", true},
    {kUserBarId, 0, "User tools", false},
};

}  // namespace

// The span views a constant array that lasts as long as the program, so callers may keep pointers
// to its rows.
std::span<const FrameBar> FrameBars() {
    return kBars;
}

int BarIdOf(NamedBar bar) {
    switch (bar) {
        case NamedBar::General:
            return kGeneralBarId;
        case NamedBar::Format:
            return kFormatBarId;
        case NamedBar::Table:
            return kTableBarId;
        case NamedBar::Look:
            return kLookBarId;
        case NamedBar::Position:
            return kPositionBarId;
        case NamedBar::File:
            return kFileBarId;
        case NamedBar::Element:
            return kElementBarId;
        case NamedBar::Special:
            return kSpecialBarId;
        case NamedBar::Forms:
            return kFormsBarId;
    }
    // Reached only by a value outside the enumeration; 0 is no bar's identifier.
    return 0;
}
