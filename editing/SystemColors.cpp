/*
 * A constant table pairs flagged system colour indexes with names. SystemColors() hands out a view
 * of it, and Value() asks the system again on each call and stores nothing.
 */
#include "editing/SystemColors.h"

namespace {

constexpr SystemColor Sys(int index, std::string_view name) {
    return {kSystemColorFlag | static_cast<OLE_COLOR>(index), name};
}

// An entry's position equals its index: entry 13 holds kSystemColorFlag | 13.
constexpr SystemColor kColors[] = {
    Sys(0, "Scroll Bars"),
    Sys(1, "Desktop"),
    Sys(2, "Active Title Bar"),
    Sys(3, "Inactive Title Bar"),
    Sys(4, "Menu Bar"),
    Sys(5, "Window Background"),
    Sys(6, "Window Frame"),
    Sys(7, "Menu Text"),
    Sys(8, "Window Text"),
    Sys(9, "Active Title Bar Text"),
    Sys(10, "Active Border"),
    Sys(11, "Inactive Border"),
    Sys(12, "Application Workspace"),
    Sys(13, "Highlight"),
    Sys(14, "Highlight Text"),
    Sys(15, "Button Face"),
    Sys(16, "Button Shadow"),
    Sys(17, "Disabled Text"),
    Sys(18, "Button Text"),
    Sys(19, "Inactive Title Bar Text"),
    Sys(20, "Button Highlight"),
    Sys(21, "Button Dark Shadow"),
    Sys(22, "Button Light Shadow"),
    Sys(23, "ToolTip Text"),
    Sys(24, "ToolTip"),
};

}  // namespace

COLORREF SystemColor::Value() const {
    COLORREF rgb = 0;
    OleTranslateColor(reference, &rgb);
    return rgb;
}

std::span<const SystemColor> SystemColors() {
    // The span points at static storage, so it stays valid for callers.
    return kColors;
}
