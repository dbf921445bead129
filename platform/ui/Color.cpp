#include "platform/ui/Color.h"

#include <QApplication>
#include <QPalette>

COLORREF GetSysColor(int index) {
    QPalette p = QApplication::palette();
    auto pick = [&]() -> QColor {
        switch (index) {
            case COLOR_WINDOW:
                return p.color(QPalette::Base);
            case COLOR_MENU:
                return p.color(QPalette::Window);
            case COLOR_WINDOWTEXT:
                return p.color(QPalette::Text);
            case COLOR_MENUTEXT:
                return p.color(QPalette::WindowText);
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

namespace ui {

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

COLORREF FromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

}  // namespace ui
