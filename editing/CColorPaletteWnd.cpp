/*
 * Draws the cells of a ColorPalette owned elsewhere and turns mouse, keyboard and scripted input
 * into a selected index. Select only moves the selection and repaints; the callers emit the
 * signals. A left press sets pressed_ and grabs the mouse, moves then emit Changed, and the
 * release ends the grab and emits Picked. The palette is held by reference, so it must outlive
 * this window.
 */
#include "editing/CColorPaletteWnd.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/ui/Draw3dRect.h"

CColorPaletteWnd::CColorPaletteWnd(ColorPalette& palette, QWidget* parent)
    : QWidget(parent), palette_(palette) {
    setObjectName(QString::number(kControlId));
    setFocusPolicy(Qt::StrongFocus);
    SetCellSize(cell_);
}

void CColorPaletteWnd::SetCellSize(int size) {
    // The lower limit also keeps cell_ above zero for the divisions in HitTest.
    cell_ = std::max(size, 4);
    setFixedSize(cell_ * ColorPalette::kColumns, cell_ * ColorPalette::kColumns);
}

QRect CColorPaletteWnd::CellRect(int index) const {
    const int column = index % ColorPalette::kColumns, row = index / ColorPalette::kColumns;
    return QRect(column * cell_, row * cell_, cell_, cell_);
}

int CColorPaletteWnd::HitTest(QPoint point) const {
    const int grid = cell_ * ColorPalette::kColumns;
    // Negative points are refused before the division, which rounds towards zero: x = -5 would
    // otherwise land in column 0. With 16-pixel cells and 8 columns, the point (40, 20) is row 1,
    // column 2, so cell 10.
    if (point.x() < 0 || point.y() < 0 || point.x() >= grid || point.y() >= grid) return -1;
    return point.y() / cell_ * ColorPalette::kColumns + point.x() / cell_;
}

void CColorPaletteWnd::Select(int index) {
    // An index of -1 is accepted and clears the selection; anything else out of range leaves it as
    // it was.
    if (index < -1 || index >= ColorPalette::kCells || index == selected_) return;
    selected_ = index;
    update();
}

bool CColorPaletteWnd::SetFieldValue(const ui::FieldValue& value) {
    const std::string* text = std::get_if<std::string>(&value);
    // One or two digits only, so std::stoi can neither fail nor overflow. "07" gives cell 7, while
    // "64" passes here and is refused by the range check below.
    if (!text || text->empty() || text->size() > 2 ||
        !std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int index = std::stoi(*text);
    if (index >= ColorPalette::kCells) return false;
    Select(index);
    // Emitted even when the cell was already selected and Select did nothing.
    emit Picked(palette_.Cell(index));
    return true;
}

std::string CColorPaletteWnd::FieldText() const {
    return std::to_string(selected_);
}

void CColorPaletteWnd::paintEvent(QPaintEvent*) {
    // Qt paints into a back buffer and shows it whole, so the cells never
    // flicker while the selection moves.
    QPainter p(this);
    p.fillRect(rect(), ui::SysColor(COLOR_BTNFACE));
    for (int i = 0; i < ColorPalette::kCells; ++i) {
        const QRect square = CellRect(i);
        p.fillRect(square.adjusted(1, 1, -1, -1), ui::ToQColor(palette_.Cell(i)));
        if (i == selected_) {
            // The selected cell gets two nested frames, the inner one over the edge of its colour;
            // the other cells get one, with its two colours the other way round.
            ui::Draw3dRect(p, square, ui::SysColor(COLOR_3DLIGHT), ui::SysColor(COLOR_3DDKSHADOW));
            ui::Draw3dRect(p, square.adjusted(1, 1, -1, -1), ui::SysColor(COLOR_3DHILIGHT),
                           ui::SysColor(COLOR_3DSHADOW));
        } else {
            ui::Draw3dRect(p, square, ui::SysColor(COLOR_3DDKSHADOW), ui::SysColor(COLOR_3DLIGHT));
        }
    }
}

void CColorPaletteWnd::mousePressEvent(QMouseEvent* event) {
    const int index = HitTest(event->position().toPoint());
    if (index < 0) return;
    if (event->button() == Qt::LeftButton) {
        Select(index);
        pressed_ = true;
        // With the grab, the release arrives here even when the button comes up outside the
        // window.
        grabMouse();
    } else if (event->button() == Qt::RightButton && index >= ColorPalette::kFirstCustom) {
        ChooseCustom(index);
    }
}

void CColorPaletteWnd::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) return;
    const int index = HitTest(event->position().toPoint());
    if (index < 0 || index == selected_) return;
    Select(index);
    emit Changed(palette_.Cell(index));
}

void CColorPaletteWnd::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    // The grab ends before Picked is emitted, because CColorPopup closes itself in answer to that
    // signal.
    releaseMouse();
    const int index = HitTest(event->position().toPoint());
    // A release outside the grid picks nothing: the selection stays and no signal goes out.
    if (index < 0) return;
    Select(index);
    emit Picked(palette_.Cell(index));
}

void CColorPaletteWnd::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Up:
            step = -ColorPalette::kColumns;
            break;
        case Qt::Key_Right:
            step = 1;
            break;
        case Qt::Key_Down:
            step = ColorPalette::kColumns;
            break;
        default:
            event->ignore();  // Enter and Escape belong to the popup
            return;
    }
    // The clamp also covers the start with no selection: from -1, Right goes to 0 and Down to 7.
    // At the edges, Up from 3 stops at 0 and Down from 60 at 63, while Right from 7 runs on to 8
    // in the next row.
    Select(std::clamp(selected_ + step, 0, ColorPalette::kCells - 1));
}

void CColorPaletteWnd::ChooseCustom(int index) {
    // The chooser takes the popup's place: whatever the user does there,
    // the popup closes when it returns, with the chosen colour if any.
    if (std::optional<COLORREF> chosen = palette_.Choose(window(), palette_.Cell(index))) {
        update();
        emit Picked(*chosen);
        return;
    }
    update();
    emit Dismissed();
}
