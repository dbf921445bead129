#pragma once
// The editor's settings, held by the frame. Seven of them are the user's
// view settings, read from the application profile's "ButtonState" section
// when a frame is created and written back when it goes; the rest start
// from their defaults in every frame.
#include <cstdint>

#include "platform/ui/Color.h"

struct FrameSettings {
    int32_t busy = 0;        // a navigation or download is in progress
    int32_t designMode = 1;  // applied to each completed document
    int32_t downloadControl = 0x70;
    int32_t showTags = 1;         // "Details"
    int32_t showZeroBorders = 1;  // "Borders"
    int32_t grid = 0;             // "Grid"
    int32_t snap = 0;             // "Snap"
    int32_t absoluteMode = 0;     // "2DPosition"
    int32_t viewAsHtml = 0;       // "HTMLView"
    int32_t browseMode = 0;       // "Preview"
    int32_t useTidy = 1;
    int32_t doTidyMode = 0;
    int32_t snapIncrement = 50;
    int32_t gridCookie = 0;  // the grid behaviour on the body, 0 when none is attached
    // What the browser may run, as the Properties dialog sets it; each one
    // checked clears its bits of the download control.
    int32_t dtcs = 1;
    int32_t activeXControls = 1;
    int32_t javaApplets = 1;
    int32_t spellMarking = 0;    // misspelt words marked (the glyphs are dropped meanwhile)
    int32_t scriptIntoBody = 1;  // the last "Insert to Body" choice of Insert Script
    COLORREF textColor = 0;
    COLORREF backColor = 0xFFFFFF;

    // The seven view settings from the profile, each its default when absent.
    void LoadButtonState();
    // Writes them; failures are ignored (the settings are simply not kept).
    void SaveButtonState() const;
};
