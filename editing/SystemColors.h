#pragma once
// The named system colours the colour picker offers on its "System" tab, in
// the order it lists and searches them: each a reference to a system colour
// (resolved to its RGB value when used) with its display name.
#include <span>
#include <string_view>

#include "platform/ui/Color.h"

struct SystemColor {
    OLE_COLOR reference;  // kSystemColorFlag | index
    std::string_view name;

    // The colour's RGB value now.
    COLORREF Value() const;
};

std::span<const SystemColor> SystemColors();
