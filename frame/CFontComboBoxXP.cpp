#include "frame/CFontComboBoxXP.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QLineEdit>
#include <QStyle>
#include <set>

#include "frame/FontListItem.h"

namespace {

// Inserted at the top one after another, so the last stands first.
constexpr const char* kFamilyListNames[CFontComboBoxXP::kFamilyLists] = {
    "Verdana, Tahoma, Arial", "Verdana, Helvetica", "Helvetica, Verdana, Arial",
    "Arial, Microsoft Sans Serif"};

}  // namespace

CFontComboBoxXP::CFontComboBoxXP(unsigned id, QWidget* parent) : CComboBoxXP(id, parent) {
    view()->setItemDelegate(new FontListItem(kFamilyLists - 1, this));
    addItems(Entries(ScreenFaces()));
    setCurrentIndex(-1);
}

QStringList CFontComboBoxXP::ScreenFaces() {
    // A print queue here reports no fonts of its own, so the screen's
    // families are all there is; private (system UI) families are left out.
    QStringList faces;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isScalable(family) || QFontDatabase::isPrivateFamily(family))
            continue;
        // A family several foundries make is listed as "Name [foundry]";
        // pages name the face alone.
        const qsizetype foundry = family.indexOf(" [");
        faces << (foundry > 0 && family.endsWith(']') ? family.left(foundry) : family);
    }
    return faces;
}

QStringList CFontComboBoxXP::Entries(const QStringList& faces) {
    // Each name once, in ascending order of its bytes (the code page's
    // collation here, UTF-8, compares that way).
    std::set<QByteArray> names;
    for (const QString& face : faces) names.insert(face.toUtf8());
    QStringList list;
    for (const QByteArray& name : names) list << QString::fromUtf8(name);
    for (const char* families : kFamilyListNames) list.insert(0, families);
    return list;
}

void CFontComboBoxXP::showPopup() {
    const int arrow = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    view()->setMinimumWidth(kDropWidth + arrow);
    CComboBoxXP::showPopup();
}

void CFontComboBoxXP::hidePopup() {
    CComboBoxXP::hidePopup();
    RestoreTyped();
}

void CFontComboBoxXP::EditFocusChanged(bool focused) {
    if (focused)
        focusText_ = currentText();
    else
        RestoreTyped();
    CComboBoxXP::EditFocusChanged(focused);
}

void CFontComboBoxXP::RestoreTyped() {
    if (findText(currentText(), Qt::MatchFixedString) < 0) lineEdit()->setText(focusText_);
}
