#pragma once
// The colour picker's palette: 64 colours in reading order, 8 to a row.
// Cells 0 to 47 are fixed; cells 48 to 63 are the custom cells, white at
// start, and they are the very array the system colour chooser shows and
// fills as its custom colours, so a colour saved there shows in the palette
// and a colour placed in a custom cell shows in the chooser. One palette
// lives for the whole process and is never saved.
#include <array>
#include <optional>

#include "platform/ui/Color.h"

class QWidget;

class ColorPalette {
  public:
    static constexpr int kCells = 64;
    static constexpr int kColumns = 8;
    static constexpr int kFirstCustom = 48;
    static constexpr int kCustomCount = kCells - kFirstCustom;
    using CustomColors = std::array<COLORREF, kCustomCount>;

    ColorPalette();
    // The process's palette.
    static ColorPalette& Process();

    COLORREF Cell(int index) const;
    // The first cell holding `color`, or -1.
    int Find(COLORREF color) const;
    // Puts `color` into the first white custom cell (the last cell when
    // none is white) and returns that cell.
    int PlaceCustom(COLORREF color);
    CustomColors& Custom() { return custom_; }

    // The system colour chooser starting at `initial`, fully opened when
    // asked, with these custom cells as its custom colours; the colour
    // chosen, or nothing when the user cancels. Dialogs pick their colours
    // through the process's palette this way.
    std::optional<COLORREF> Choose(QWidget* owner, COLORREF initial, bool fullOpen = true);

  private:
    CustomColors custom_;
};
