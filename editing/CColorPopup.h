#pragma once
// The colour picker that drops down below the text and background colour
// buttons: a "Palette" tab with the process's 64-cell palette and a "System"
// tab listing the named system colours. It opens on the view that holds the
// initial colour (a system colour first, then a palette cell, else the
// colour goes into a custom cell), and returns one RGB value. Escape, and
// losing activation (it is a popup window: a click anywhere else closes
// it), close it keeping the current result, which is the initial colour
// until the user changes it; so a shown popup always answers a colour.
//
// It is a dialog run through the UI driver (a scripted answer picks with
// field 149 by a system colour's name, field 150 by a cell number, field
// 226 by a tab's caption, then a button: OK is Enter, Cancel is Escape).
#include "editing/CColorPaletteWnd.h"
#include "editing/ColorPalette.h"
#include "platform/com/Types.h"
#include "platform/ui/Dialog.h"

class QTabBar;

class CColorPopup : public ui::Dialog {
    Q_OBJECT

  public:
    static constexpr int kTemplateId = 133;
    static constexpr int kTabId = 226;
    static constexpr int kListId = 149;
    // The popup has no caption bar; scripted answers find it by this title.
    static constexpr const char* kTitle = "Color picker";
    enum Tab { kPaletteTab = 0, kSystemTab = 1 };

    // The popup for `initial`, to open top-most at screen point (x, y).
    CColorPopup(QWidget* parent, int x, int y, COLORREF initial,
                ColorPalette& palette = ColorPalette::Process());

    COLORREF Result() const { return result_; }
    int CurrentTab() const;
    CColorPaletteWnd* Palette() const { return palette_; }

  protected:
    // Chooses the view for the initial colour, sizes and places the popup.
    void OnInitDialog() override;
    void OnCommand(int id, ui::Notify code) override;
    bool OnOK() override;

    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void ChooseInitialView();
    void Layout();
    void ShowTab(int tab);
    void PickSystemColor(int row);
    void Finish(COLORREF color);

    ColorPalette& colors_;
    QPoint at_;
    COLORREF result_;
    QTabBar* tabs_ = nullptr;
    CColorPaletteWnd* palette_ = nullptr;
    QRect display_;  // the tab control's display area, in the popup
    QRect tabControl_;
};

// Shows the colour picker at screen point (x, y) and waits until it closes;
// S_OK with the colour it answered (the initial one when the user chose
// none), or E_FAIL when no popup could be made (nothing is changed then).
HRESULT ShowColorPopup(QWidget* parent, int x, int y, COLORREF initial, COLORREF* result);
