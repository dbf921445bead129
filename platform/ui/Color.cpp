/*
 * Converts colours between the platform's packed form and Qt's QColor, and looks up system colours
 * in the application's palette. An OLE colour goes through OleTranslateColor, which passes a plain
 * RGB value on or hands the index to GetSysColor; that picks a palette role and packs the result
 * with FromQColor. Nothing is cached, so a changed palette shows at the next call.
 */
#include "platform/ui/Color.h"

#include <QApplication>
#include <QPalette>

// Captions name their colour group (Active or Inactive) and greyed text uses Disabled, because one
// role can differ between groups; the other cases take the palette's current group.
COLORREF GetSysColor(int index) {
    QPalette p = QApplication::palette();
    auto pick = [&]() -> QColor {
        // Title bars, borders and the desktop have no palette role of their
        // own: they take the roles that look like them.
        switch (index) {
            case COLOR_SCROLLBAR:
                return p.color(QPalette::Midlight);
            case COLOR_BACKGROUND:
            case COLOR_APPWORKSPACE:
                return p.color(QPalette::Mid);
            case COLOR_ACTIVECAPTION:
                return p.color(QPalette::Active, QPalette::Highlight);
            case COLOR_INACTIVECAPTION:
                return p.color(QPalette::Inactive, QPalette::Dark);
            case COLOR_WINDOW:
                return p.color(QPalette::Base);
            case COLOR_MENU:
            case COLOR_ACTIVEBORDER:
            case COLOR_INACTIVEBORDER:
                return p.color(QPalette::Window);
            case COLOR_WINDOWFRAME:
            case COLOR_MENUTEXT:
                return p.color(QPalette::WindowText);
            case COLOR_WINDOWTEXT:
                return p.color(QPalette::Text);
            case COLOR_CAPTIONTEXT:
                return p.color(QPalette::Active, QPalette::HighlightedText);
            case COLOR_INACTIVECAPTIONTEXT:
                return p.color(QPalette::Disabled, QPalette::WindowText);
            case COLOR_INFOTEXT:
                return p.color(QPalette::ToolTipText);
            case COLOR_INFOBK:
                return p.color(QPalette::ToolTipBase);
            case COLOR_HIGHLIGHT:
                return p.color(QPalette::Highlight);
            case COLOR_HIGHLIGHTTEXT:
                return p.color(QPalette::HighlightedText);
            case COLOR_BTNFACE:
                return p.color(QPalette::Button);
            case COLOR_BTNSHADOW:
                return p.color(QPalette::Dark);
            case COLOR_GRAYTEXT:
                return p.color(QPalette::Disabled, QPalette::Text);
            case COLOR_BTNTEXT:
                return p.color(QPalette::ButtonText);
            case COLOR_BTNHIGHLIGHT:
                return p.color(QPalette::Light);
            case COLOR_3DDKSHADOW:
                return p.color(QPalette::Shadow);
            case COLOR_3DLIGHT:
                return p.color(QPalette::Midlight);
            default:
                return QColor(0, 0, 0);
        }
    };
    return ui::FromQColor(pick());
}

// 0x8000000F has the flag and index 15, so it gives the button face colour; 0x80000019 has index
// 25, past COLOR_INFOBK (24), and fails with black. `rgb` may be null when only the validity
// matters.
bool OleTranslateColor(OLE_COLOR color, COLORREF* rgb) {
    COLORREF value = 0;
    bool known = true;
    if ((color & kSystemColorFlag) != 0) {
        const int index = static_cast<int>(color & 0xFF);
        // Bits 8 to 30 must be clear: 0x80000105 is refused rather than read as index 5.
        known = (color & 0x7FFFFF00u) == 0 && index <= COLOR_INFOBK;
        if (known) value = GetSysColor(index);
    } else {
        known = (color & 0xFF000000u) == 0;
        if (known) value = color;
    }
    if (rgb) *rgb = value;
    return known;
}

namespace ui {

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Alpha is dropped, so a translucent colour comes back opaque from ToQColor.
COLORREF FromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

}  // namespace ui
