#pragma once
// The layout of a flat combo box inside its two rings: the edit field
// between the rings and the arrow part, the arrow part as wide as a scroll
// bar at the right, so a narrow list (the size list, 30 pixels) still shows
// its text whole. Everything else is the application's style.
#include <QProxyStyle>

class FlatComboStyle : public QProxyStyle {
  public:
    // The one instance the flat combo boxes share.
    static FlatComboStyle* Shared();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
};
