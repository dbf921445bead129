/*
 * Places the edit field and the arrow of a combo box from its rectangle and the scroll bar's
 * width, and leaves every other control and part to the base style.
 */
#include "frame/FlatComboStyle.h"

#include <QApplication>
#include <QStyleOptionComplex>

FlatComboStyle* FlatComboStyle::Shared() {
    // Owned by the application (a proxy style's base is the application's
    // style, taken when it is made).
    static FlatComboStyle* style = [] {
        // Made on the first call, which must come after the application object exists, or the
        // style gets no owner.
        auto* made = new FlatComboStyle;
        made->setParent(qApp);
        return made;
    }();
    return style;
}

QRect FlatComboStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                     SubControl part, const QWidget* widget) const {
    if (control != CC_ComboBox || !option)
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect r = option->rect;
    const int arrow = pixelMetric(PM_ScrollBarExtent, option, widget);
    constexpr int kRings = 2;
    switch (part) {
        case SC_ComboBoxArrow:
            // QRect::right() is the last pixel inside, hence the 1 added. For a box 30 wide with a
            // 17-pixel arrow, the arrow covers 11 to 27 and the edit field 3 to 9.
            return QRect(r.right() + 1 - kRings - arrow, r.top() + kRings, arrow,
                         r.height() - 2 * kRings);
        case SC_ComboBoxEditField:
            return QRect(r.left() + kRings + 1, r.top() + kRings,
                         r.width() - 2 * kRings - arrow - 2, r.height() - 2 * kRings);
        default:
            return QProxyStyle::subControlRect(control, option, part, widget);
    }
}
