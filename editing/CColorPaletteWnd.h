#pragma once
// The palette window of the colour picker: the 64 cells of a ColorPalette
// in an 8 x 8 grid. A press selects a cell and tracks the mouse: moving onto
// another cell with the button down makes it the result, releasing over a
// cell picks it. A right press on a custom cell opens the system chooser on
// that cell's colour. The arrow keys move the selection; Enter, Escape and
// Tab are left to the popup. Outside the grid nothing is hit.
#include <QWidget>

#include "editing/ColorPalette.h"
#include "platform/ui/Dialog.h"

class CColorPaletteWnd : public QWidget, public ui::DialogField {
    Q_OBJECT

  public:
    static constexpr int kControlId = 150;

    CColorPaletteWnd(ColorPalette& palette, QWidget* parent);

    // Sizes the window to 8 x 8 cells of `size` pixels.
    void SetCellSize(int size);
    int CellSize() const { return cell_; }
    QRect CellRect(int index) const;
    // The cell under `point`, or -1 outside the grid.
    int HitTest(QPoint point) const;

    int Selected() const { return selected_; }
    void Select(int index);

    // A field value is a cell number, picked as a click on it picks it.
    bool SetFieldValue(const ui::FieldValue& value) override;
    std::string FieldText() const override;

  signals:
    // Cell colour that became the result while the mouse is tracked.
    void Changed(COLORREF color);
    // The result, and the popup closes.
    void Picked(COLORREF color);
    // The system chooser was cancelled; the popup closes as it is.
    void Dismissed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ChooseCustom(int index);

    ColorPalette& palette_;
    int cell_ = 16;
    int selected_ = -1;
    bool pressed_ = false;
};
