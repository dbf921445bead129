#pragma once
// The frame's control bars: the nine named toolbars, the hidden symbol bar
// and the User tools toolbar, in creation order, with their titles,
// control-bar identifiers and toolbar resources.
#include <span>

enum class NamedBar { General, Format, Table, Look, Position, File, Element, Special, Forms };

struct FrameBar {
    int barId;
    unsigned resource;  // 0: none (the User tools toolbar)
    const char* title;  // null for the hidden symbol bar
    bool named;         // one of the nine a property and the view-tools menu name
};

constexpr int kGeneralBarId = 0xE800;
constexpr int kFormatBarId = 0xE801;
constexpr int kTableBarId = 0xE802;
constexpr int kLookBarId = 0xE803;
constexpr int kPositionBarId = 0xE804;
constexpr int kFileBarId = 0xE805;
constexpr int kElementBarId = 0xE806;
constexpr int kSpecialBarId = 0xE807;
constexpr int kSymbolBarId = 0xE808;
constexpr int kFormsBarId = 0xE809;
constexpr int kUserBarId = 0xE80A;

// The second form of the Format toolbar, for the left and right edges.
constexpr unsigned kCompactFormatResource = 109;

// All eleven, in the order the frame creates them.
std::span<const FrameBar> FrameBars();
// The control-bar identifier of a named toolbar.
int BarIdOf(NamedBar bar);
