/*
 * Draws popup menu items by hand, with toolbar images beside the text. The constructor cuts the
 * images out of the toolbar strips into a map keyed by command, and after that nothing changes the
 * map or the font. Measure and Draw share that font, the layout constants and Split, so a change
 * to the spacing in one must be matched in the other. Draw looks images up through ImageOf, while
 * DrawPanel paints the background and edge behind the items.
 */
#include "frame/CImageMenu.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>

#include "frame/ToolbarImages.h"
#include "platform/ui/Color.h"
#include "platform/ui/Draw3dRect.h"
#include "platform/ui/ImageStrip.h"
#include "resources/Toolbars.h"

namespace {

// The item's layout: a square box for the image or check mark at the left,
// the text after it, room for a submenu's arrow at the right.
constexpr int kBox = 20;
constexpr int kBoxLeft = 2;
constexpr int kTextLeft = kBoxLeft + kBox + 6;
constexpr int kRightRoom = 20;
constexpr int kSeparatorHeight = 7;

// The text's two parts: before and after a tab (an accelerator's name).
std::pair<QString, QString> Split(const std::string& text) {
    QString all = QString::fromStdString(text);
    qsizetype tab = all.indexOf('\t');
    // Without a tab the second part is empty, which Measure and Draw take as no shortcut.
    // "Copy\tCtrl+C" gives "Copy" and "Ctrl+C".
    if (tab < 0) return {all, QString()};
    return {all.left(tab), all.mid(tab + 1)};
}

void DrawCheckMark(QPainter& p, const QRect& box, const QColor& colour) {
    QPen pen(colour, 2);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    QPoint c = box.center();
    // In a box at (0, 0) the centre is (9, 9), so the tick runs (5, 9), (8, 12), (13, 6).
    const QPoint tick[] = {c + QPoint(-4, 0), c + QPoint(-1, 3), c + QPoint(4, -3)};
    p.drawPolyline(tick, 3);
}

}  // namespace

CImageMenu::CImageMenu(std::initializer_list<unsigned> toolbarResources) : font_(MenuFont()) {
    for (unsigned resource : toolbarResources) {
        const resources::ToolbarResource* toolbar = resources::FindToolbar(resource);
        if (!toolbar) continue;
        QImage strip = ToolbarStrip(*toolbar);
        if (strip.isNull()) continue;
        const QSize size(toolbar->imageWidth, toolbar->imageHeight);
        for (unsigned id : toolbar->items) {
            // An identifier already in the map is skipped, so the order of the resources decides
            // which image wins.
            if (id == resources::kSeparator || images_.count(id)) continue;
            QPixmap image =
                ui::StripImage(strip, toolbar->ImageIndex(id), size, resources::kTransparentColour);
            // A null image is not stored, which leaves a later toolbar free to supply that
            // command's image.
            if (!image.isNull()) images_.emplace(id, image);
        }
    }
}

// The pointer leads into the map, so it must not outlive this object.
const QPixmap* CImageMenu::ImageOf(unsigned id) const {
    auto it = images_.find(id);
    return it == images_.end() ? nullptr : &it->second;
}

QFont CImageMenu::MenuFont() {
    return QApplication::font("QMenu");
}

QSize CImageMenu::Measure(const ui::MenuItem& item) const {
    if (item.kind == ui::MenuItem::Kind::Separator) return QSize(kTextLeft, kSeparatorHeight);
    QFontMetrics metrics(font_);
    auto [text, shortcut] = Split(item.text);
    int width = kTextLeft + metrics.horizontalAdvance(text) + kRightRoom;
    // The 12 pixels keep the label and the right-aligned shortcut apart: texts of 60 and 40 give
    // 28 + 60 + 20 + 40 + 12 = 160.
    if (!shortcut.isEmpty()) width += metrics.horizontalAdvance(shortcut) + 12;
    return QSize(width, std::max(metrics.height() + 4, kBox + 2));
}

void CImageMenu::Draw(QPainter& p, const QRect& rect, const ui::MenuItem& item,
                      bool highlighted) const {
    p.save();
    p.setFont(font_);
    if (item.kind == ui::MenuItem::Kind::Separator) {
        p.fillRect(rect, ui::SysColor(COLOR_MENU));
        // For a height of 7 the dark line falls at top + 2 and the light one just below, giving an
        // etched groove.
        int y = rect.top() + rect.height() / 2 - 1;
        p.setPen(ui::SysColor(COLOR_3DSHADOW));
        p.drawLine(rect.left() + 1, y, rect.right() - 1, y);
        p.setPen(ui::SysColor(COLOR_3DHILIGHT));
        p.drawLine(rect.left() + 1, y + 1, rect.right() - 1, y + 1);
        p.restore();
        return;
    }
    const bool enabled = item.enabled;
    p.fillRect(rect, ui::SysColor(highlighted ? COLOR_HIGHLIGHT : COLOR_MENU));
    // Disabled is tested before highlighted, so a disabled item under the highlight keeps its grey
    // text.
    QColor textColour = ui::SysColor(!enabled      ? COLOR_GRAYTEXT
                                     : highlighted ? COLOR_HIGHLIGHTTEXT
                                                   : COLOR_MENUTEXT);

    QRect box(rect.left() + kBoxLeft, rect.top() + (rect.height() - kBox) / 2, kBox, kBox);
    const QPixmap* image = ImageOf(item.id);
    if (item.checked) {
        // Under the highlight the box is left unfilled, so the highlight colour shows through and
        // only the edge marks the check.
        if (!highlighted) p.fillRect(box, ui::SysColor(COLOR_3DLIGHT));
        ui::Draw3dRect(p, box, ui::SysColor(COLOR_3DSHADOW), ui::SysColor(COLOR_3DHILIGHT));
    }
    if (image) {
        QPixmap shown = enabled ? *image : QIcon(*image).pixmap(image->size(), QIcon::Disabled);
        p.drawPixmap(box.left() + (kBox - image->width()) / 2,
                     box.top() + (kBox - image->height()) / 2, shown);
    } else if (item.checked) {
        // The tick appears only when the command has no image; otherwise the edge around the image
        // alone shows the checked state.
        DrawCheckMark(p, box, textColour);
    }

    auto [text, shortcut] = Split(item.text);
    QRect textRect = rect.adjusted(kTextLeft, 0, -kRightRoom, 0);
    p.setPen(textColour);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text);
    if (!shortcut.isEmpty()) p.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter, shortcut);

    if (item.kind == ui::MenuItem::Kind::Popup) {
        // In a rect from 0 to 99 the text stops at 79 and the arrow spans 89 to 93, inside the
        // room kept at the right.
        int x = rect.right() - 10, y = rect.center().y();
        const QPoint arrow[] = {QPoint(x, y - 4), QPoint(x + 4, y), QPoint(x, y + 4)};
        p.setPen(Qt::NoPen);
        p.setBrush(textColour);
        p.drawPolygon(arrow, 3);
    }
    p.restore();
}

void CImageMenu::DrawPanel(QPainter& p, const QRect& rect) const {
    p.fillRect(rect, ui::SysColor(COLOR_MENU));
    // A raised edge two pixels wide.
    QRect outer = rect.adjusted(0, 0, -1, -1);
    ui::Draw3dRect(p, outer, ui::SysColor(COLOR_3DLIGHT), ui::SysColor(COLOR_3DDKSHADOW));
    ui::Draw3dRect(p, outer.adjusted(1, 1, -1, -1), ui::SysColor(COLOR_3DHILIGHT),
                   ui::SysColor(COLOR_3DSHADOW));
}
