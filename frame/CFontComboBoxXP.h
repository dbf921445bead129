#pragma once
// The font list of the Format toolbar: a flat combo box filled, when it is
// made, with the face names of the screen's scalable font families (each
// once, in byte order of their UTF-8 names) under four family lists for
// pages ("Arial, Microsoft Sans Serif" first). It draws its items itself,
// in its own font, with a double rule under the last family list, and
// drops a list wider than itself. Text typed into the field that is no
// item's is put back to what it held when the list took the focus, once
// the list loses it or closes its drop-down.
#include <QStringList>

#include "frame/CComboBoxXP.h"

class CFontComboBoxXP : public CComboBoxXP {
    Q_OBJECT

  public:
    static constexpr int kFamilyLists = 4;
    static constexpr int kDropWidth = 130;

    CFontComboBoxXP(unsigned id, QWidget* parent = nullptr);

    // The list's entries: the family lists, then the face names given, in
    // the order the list shows them.
    static QStringList Entries(const QStringList& faces);
    // The screen's font families that are not raster fonts.
    static QStringList ScreenFaces();

    void showPopup() override;
    void hidePopup() override;

  protected:
    void EditFocusChanged(bool focused) override;

  private:
    void RestoreTyped();

    QString focusText_;  // what the field held when the list took the focus
};
