/*
 * Answers litehtml's callbacks in two phases. While a document is laid out it supplies font
 * handles, text widths, picture sizes, imported sheets and the viewport; while it is painted, the
 * drawing calls turn the device handle back into a QPainter and draw on it. Font handles and
 * pictures come from the shared fonts_ and images_, and addresses without a base of their own
 * resolve against base_. The clip calls receive no device handle, so they act on painter_, which
 * must be set before painting. The text band and textOnly_ filter what the drawing calls let
 * through.
 */
#include "platform/htmlview/PaintContainer.h"

#include <QFile>
#include <QPainterPath>
#include <algorithm>

#include "platform/htmlview/ResourceResolver.h"

namespace htmlview {

namespace {

QRect ToRect(const litehtml::position& p) {
    return QRect(p.x, p.y, p.width, p.height);
}

// The box outline as a path, shared by backgrounds and borders. Only the horizontal radii are
// consulted, and the largest of them is used for all four corners.
QPainterPath Rounded(const QRectF& r, const litehtml::border_radiuses& b) {
    QPainterPath path;
    if (!b.top_left_x && !b.top_right_x && !b.bottom_left_x && !b.bottom_right_x) {
        path.addRect(r);
        return path;
    }
    // One radius per corner is enough for what documents draw.
    qreal rad = std::max({b.top_left_x, b.top_right_x, b.bottom_left_x, b.bottom_right_x});
    // Capped at half the shorter side, so opposite corners never overlap: a radius of 50 on a 40
    // by 20 box becomes 10, which gives a pill shape.
    rad = std::min(rad, std::min(r.width(), r.height()) / 2);
    path.addRoundedRect(r, rad, rad);
    return path;
}

// Counts in letters with no zero digit, which is why n is lowered before each division: 26 gives
// "z", 27 gives "aa", and 28 gives "b" and then "a" in front, so "ab". Zero and negative numbers
// give an empty string.
std::string Alpha(int n, bool upper) {
    std::string s;
    while (n > 0) {
        --n;
        s.insert(s.begin(), char((upper ? 'A' : 'a') + n % 26));
        n /= 26;
    }
    return s;
}

std::string Roman(int n, bool upper) {
    // Numbers outside 1 to 3999 have no form in these letters and come back as decimal digits.
    if (n <= 0 || n >= 4000) return std::to_string(n);
    static const char* const lower[] = {"m",  "cm", "d",  "cd", "c",  "xc", "l",
                                        "xl", "x",  "ix", "v",  "iv", "i"};
    // Runs parallel to the letters above, largest first with the subtractive pairs in their
    // places, so taking the first value that fits is enough: 1994 becomes m, cm, xc, iv.
    static const int values[] = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
    std::string s;
    for (int i = 0; i < 13; ++i)
        while (n >= values[i]) s += lower[i], n -= values[i];
    if (upper)
        for (char& c : s) c = char(c - 'a' + 'A');
    return s;
}

// Light and dark shades for the 3-D border styles.
QColor Shade(const QColor& c, bool light) {
    // Lightening or darkening scales a colour's brightness, which leaves black black, so black
    // gets two fixed greys to keep the two shades apart.
    if (c == Qt::black) return light ? QColor(0xc0, 0xc0, 0xc0) : QColor(0x40, 0x40, 0x40);
    return light ? c.lighter(140) : c.darker(160);
}

}  // namespace

litehtml::uint_ptr PaintContainer::create_font(const litehtml::tchar_t* faceName, int size,
                                               int weight, litehtml::font_style italic,
                                               unsigned int decoration,
                                               litehtml::font_metrics* fm) {
    // The handle returned to litehtml is the address of this entry, which FontOf casts back. Since
    // delete_font frees nothing, the entry must stay at the same address for as long as a laid out
    // document may use it.
    const FontEntry* f = fonts_.Get(faceName ? faceName : "", size, weight,
                                    italic == litehtml::fontStyleItalic, decoration);
    if (fm) {
        fm->ascent = f->metrics.ascent();
        fm->descent = f->metrics.descent();
        fm->height = f->metrics.height();
        fm->x_height = f->metrics.xHeight();
        // The low two bits are litehtml's underline and line-through flags. With either set the
        // spaces must be drawn as well, or the line would break between words.
        fm->draw_spaces = (decoration & 3) != 0;
    }
    return reinterpret_cast<litehtml::uint_ptr>(f);
}

int PaintContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
    if (!hFont || !text) return 0;
    // Must use the same font entry and UTF-8 decoding as draw_text, or the drawn glyphs would not
    // fit the places layout gave them.
    return FontOf(hFont)->metrics.horizontalAdvance(QString::fromUtf8(text));
}

void PaintContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text,
                               litehtml::uint_ptr hFont, litehtml::web_color color,
                               const litehtml::position& pos) {
    QPainter* p = PainterOf(hdc);
    // The band tests the top of the text and is half open: with a cut at 1000, text at y 999
    // belongs to the page above and text at y 1000 to the one below, so no line is drawn by both.
    if (!p || !hFont || !text || pos.y < bandTop_ || pos.y >= bandBottom_) return;
    const FontEntry* f = FontOf(hFont);
    p->setFont(f->font);
    p->setPen(ToQColor(color));
    // litehtml gives the top of the text box while Qt draws from the baseline, hence the ascent:
    // top 100 with an ascent of 14 puts the baseline at 114.
    p->drawText(QPoint(pos.x, pos.y + f->metrics.ascent()), QString::fromUtf8(text));
}

void PaintContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& m) {
    QPainter* p = PainterOf(hdc);
    if (!p || textOnly_) return;
    if (!m.image.empty()) {
        // When the picture can't be had, control falls through to the marker type, so the item
        // still gets a bullet or number.
        if (const QImage* img = images_.Get(m.image, m.baseurl ? m.baseurl : base_)) {
            p->drawImage(QPoint(m.pos.x, m.pos.y), *img);
            return;
        }
    }
    const QColor color = ToQColor(m.color);
    const QRectF r(m.pos.x, m.pos.y, m.pos.width, m.pos.height);
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    switch (m.marker_type) {
        case litehtml::list_style_type_none:
            break;
        case litehtml::list_style_type_circle:
            p->setPen(QPen(color, 1));
            p->setBrush(Qt::NoBrush);
            // Half a pixel inward on each side keeps the one pixel stroke inside the marker box.
            p->drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        case litehtml::list_style_type_disc:
            p->setPen(Qt::NoPen);
            p->setBrush(color);
            p->drawEllipse(r);
            break;
        case litehtml::list_style_type_square:
            p->fillRect(r, color);
            break;
        default: {
            std::string text;
            switch (m.marker_type) {
                case litehtml::list_style_type_lower_alpha:
                case litehtml::list_style_type_lower_latin:
                    text = Alpha(m.index, false);
                    break;
                case litehtml::list_style_type_upper_alpha:
                case litehtml::list_style_type_upper_latin:
                    text = Alpha(m.index, true);
                    break;
                case litehtml::list_style_type_lower_roman:
                    text = Roman(m.index, false);
                    break;
                case litehtml::list_style_type_upper_roman:
                    text = Roman(m.index, true);
                    break;
                // Types without a case of their own are numbered in decimal.
                default:
                    text = std::to_string(m.index);
                    break;
            }
            text += ".";
            if (m.font) {
                const FontEntry* f = FontOf(m.font);
                p->setFont(f->font);
                p->setPen(color);
                const QString s = QString::fromStdString(text);
                const int w = f->metrics.horizontalAdvance(s);
                // Right-aligned, so the dots of a list line up and longer numbers grow to the
                // left: in a box at x 10 that is 30 wide, a text of 18 starts at 22.
                p->drawText(QPoint(m.pos.x + m.pos.width - w, m.pos.y + f->metrics.ascent()), s);
            }
            break;
        }
    }
    p->restore();
}

void PaintContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                                    litehtml::size& sz) {
    // Zeroed first, so an empty address, or a picture that neither loads nor is a registered IMG
    // source, takes no room.
    sz.width = sz.height = 0;
    if (!src || !*src) return;
    const QImage* img = images_.Get(src, baseurl && *baseurl ? baseurl : base_);
    if (img) {
        sz.width = img->width();
        sz.height = img->height();
    } else if (imageSources_.count(src)) {
        // A broken picture still takes room, as browsers show one.
        sz.width = 24;
        sz.height = 24;
    }
}

void PaintContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
    QPainter* p = PainterOf(hdc);
    if (!p || textOnly_) return;
    const QRect clip = ToRect(bg.clip_box);
    // Handles a plain colour only. With a picture the colour is filled further down, under the
    // tiles and inside the same clip.
    if (bg.color.alpha > 0 && bg.image.empty()) {
        p->save();
        p->setRenderHint(QPainter::Antialiasing, bg.border_radius.top_left_x > 0);
        p->fillPath(Rounded(clip, bg.border_radius), ToQColor(bg.color));
        p->restore();
    }
    if (bg.image.empty()) return;
    const std::string base = bg.baseurl.empty() ? base_ : bg.baseurl;
    const QImage* img = images_.Get(bg.image, base);
    if (!img) {
        // Only addresses registered through AddImageSource get the frame for a failed picture; a
        // decorative background that fails draws none.
        if (imageSources_.count(bg.image) && clip.width() > 1 && clip.height() > 1) {
            p->save();
            p->setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
            p->setBrush(Qt::NoBrush);
            // A one pixel outline reaches one pixel past the rectangle's width and height, so the
            // rectangle is shrunk to keep the frame within the box.
            p->drawRect(clip.adjusted(0, 0, -1, -1));
            p->setPen(QPen(QColor(0xc0, 0, 0), 1));
            // The cross is at most 10 pixels and shrinks with the box: 24 by 24 gives 10, a width
            // of 9 gives 5, and a width of 6 gives 2, which is too small to draw.
            const int s = std::min({10, clip.width() - 4, clip.height() - 4});
            if (s > 2) {
                p->drawLine(clip.x() + 3, clip.y() + 3, clip.x() + 2 + s, clip.y() + 2 + s);
                p->drawLine(clip.x() + 2 + s, clip.y() + 3, clip.x() + 3, clip.y() + 2 + s);
            }
            p->restore();
        }
        return;
    }
    QSize size(bg.image_size.width, bg.image_size.height);
    // A missing or zero size in the style means the picture's natural size.
    if (size.width() <= 0 || size.height() <= 0) size = img->size();
    // The tiling below steps and divides by this size, so an empty one must not get past here.
    if (size.width() <= 0 || size.height() <= 0) return;
    p->save();
    p->setClipRect(clip, Qt::IntersectClip);
    if (bg.color.alpha > 0) p->fillRect(clip, ToQColor(bg.color));
    const QImage scaled = size == img->size()
                              ? *img
                              : img->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int x0 = bg.position_x, y0 = bg.position_y;
    const bool rx = bg.repeat == litehtml::background_repeat_repeat ||
                    bg.repeat == litehtml::background_repeat_repeat_x;
    const bool ry = bg.repeat == litehtml::background_repeat_repeat ||
                    bg.repeat == litehtml::background_repeat_repeat_y;
    // On a repeating axis, steps back until the first tile starts at or before the clip's edge: a
    // start of 10 with 32 pixel tiles and the edge at 0 becomes -22.
    if (rx)
        while (x0 > clip.left()) x0 -= size.width();
    if (ry)
        while (y0 > clip.top()) y0 -= size.height();
    // Tiles only over the clip, so a huge box with a small tile stays cheap.
    const int w = size.width(), h = size.height();
    // Skips whole tiles lying before the clip while keeping the pattern's phase: from -500 with 32
    // pixel tiles and the edge at 0, 15 tiles are skipped and the start becomes -20.
    if (rx && x0 + w < clip.left()) x0 += ((clip.left() - x0) / w) * w;
    if (ry && y0 + h < clip.top()) y0 += ((clip.top() - y0) / h) * h;
    // QRect's right and bottom are the last pixels inside, hence the inclusive comparison. On an
    // axis that doesn't repeat, the limit is the start itself, so the loop runs once.
    for (int y = y0; y <= (ry ? clip.bottom() : y0); y += h)
        for (int x = x0; x <= (rx ? clip.right() : x0); x += w) p->drawImage(QPoint(x, y), scaled);
    p->restore();
}

// A rounded border (a radio button's circle) as a ring: the top and left
// sides' colour on the half above the diagonal from bottom left to top right,
// the bottom and right sides' below it, as the square form shades them.
void PaintContainer::DrawRoundedBorder(QPainter* p, const litehtml::borders& b,
                                       const litehtml::position& pos) {
    const QRectF outer(pos.x, pos.y, pos.width, pos.height);
    const QRectF inner = outer.adjusted(b.left.width, b.top.width, -b.right.width, -b.bottom.width);
    litehtml::border_radiuses innerRadius = b.radius;
    // One thickness serves all corners, as Rounded uses one radius: a radius of 8 with a thickest
    // side of 2 leaves 6 for the inner edge, and it never drops below 0.
    const int thickest = std::max({b.left.width, b.top.width, b.right.width, b.bottom.width});
    for (int* r : {&innerRadius.top_left_x, &innerRadius.top_right_x, &innerRadius.bottom_left_x,
                   &innerRadius.bottom_right_x})
        *r = std::max(0, *r - thickest);
    QPainterPath ring = Rounded(outer, b.radius);
    // When the sides fill the whole box there is no hole to cut, and the ring stays a filled
    // shape.
    if (inner.width() > 0 && inner.height() > 0)
        ring = ring.subtracted(Rounded(inner, innerRadius));
    QPainterPath topLeft;
    topLeft.addPolygon(QPolygonF({outer.bottomLeft(), outer.topLeft(), outer.topRight()}));
    topLeft.closeSubpath();
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setPen(Qt::NoPen);
    // The first pass paints the upper left half with the top border's colour and style, the second
    // the rest with the bottom border's. The left and right borders count only through their
    // widths.
    for (bool lit : {true, false}) {
        const litehtml::border& bd = lit ? b.top : b.bottom;
        if (bd.width <= 0 || bd.style == litehtml::border_style_none ||
            bd.style == litehtml::border_style_hidden)
            continue;
        QColor c = ToQColor(bd.color);
        // An inset box looks sunken, so its upper left half is the dark one; outset is the
        // reverse.
        if (bd.style == litehtml::border_style_inset || bd.style == litehtml::border_style_groove)
            c = Shade(c, !lit);
        else if (bd.style == litehtml::border_style_outset ||
                 bd.style == litehtml::border_style_ridge)
            c = Shade(c, lit);
        p->setBrush(c);
        p->drawPath(lit ? ring.intersected(topLeft) : ring.subtracted(topLeft));
    }
    p->restore();
}

void PaintContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& b,
                                  const litehtml::position& pos, bool) {
    QPainter* p = PainterOf(hdc);
    if (!p || textOnly_) return;
    const litehtml::border_radiuses& r = b.radius;
    // A single rounded corner sends the whole border to the ring form; the trapezoids below have
    // square outer corners.
    if (r.top_left_x > 0 || r.top_right_x > 0 || r.bottom_left_x > 0 || r.bottom_right_x > 0) {
        DrawRoundedBorder(p, b, pos);
        return;
    }
    const int x0 = pos.x, y0 = pos.y, x1 = pos.x + pos.width, y1 = pos.y + pos.height;
    struct Side {
        const litehtml::border* border;
        QPolygon outer;   // the trapezoid the side covers
        bool lightFor3d;  // top and left are the lit sides of an outset box
        QLine centre;
    };
    const int lw = b.left.width, tw = b.top.width, rw = b.right.width, bw = b.bottom.width;
    // Neighbouring trapezoids share their slanted corner edge, so two colours meet on a mitre. In
    // a 100 wide box at 0,0 with a top of 4 and sides of 2, the top side runs 0,0 to 100,0 to 98,4
    // to 2,4. The centre lines are for dotted and dashed sides; as x1 and y1 lie one past the box,
    // right and bottom round up, so a 1 pixel right side is drawn at x1 - 1.
    Side sides[4] = {
        {&b.top,
         QPolygon(
             {QPoint(x0, y0), QPoint(x1, y0), QPoint(x1 - rw, y0 + tw), QPoint(x0 + lw, y0 + tw)}),
         true, QLine(x0, y0 + tw / 2, x1, y0 + tw / 2)},
        {&b.left,
         QPolygon(
             {QPoint(x0, y0), QPoint(x0 + lw, y0 + tw), QPoint(x0 + lw, y1 - bw), QPoint(x0, y1)}),
         true, QLine(x0 + lw / 2, y0, x0 + lw / 2, y1)},
        {&b.right,
         QPolygon(
             {QPoint(x1, y0), QPoint(x1, y1), QPoint(x1 - rw, y1 - bw), QPoint(x1 - rw, y0 + tw)}),
         false, QLine(x1 - (rw + 1) / 2, y0, x1 - (rw + 1) / 2, y1)},
        {&b.bottom,
         QPolygon(
             {QPoint(x0, y1), QPoint(x0 + lw, y1 - bw), QPoint(x1 - rw, y1 - bw), QPoint(x1, y1)}),
         false, QLine(x0, y1 - (bw + 1) / 2, x1, y1 - (bw + 1) / 2)},
    };
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    for (const Side& s : sides) {
        const litehtml::border& bd = *s.border;
        if (bd.width <= 0 || bd.style == litehtml::border_style_none ||
            bd.style == litehtml::border_style_hidden)
            continue;
        QColor c = ToQColor(bd.color);
        switch (bd.style) {
            case litehtml::border_style_dotted:
            case litehtml::border_style_dashed: {
                QPen pen(c, bd.width,
                         bd.style == litehtml::border_style_dotted ? Qt::DotLine : Qt::DashLine);
                // Qt's default square cap would lengthen each dash by half the pen's width at both
                // ends and eat into the gaps.
                pen.setCapStyle(Qt::FlatCap);
                p->setPen(pen);
                p->drawLine(s.centre);
                // Continues the loop over the sides, not just the switch, so the solid trapezoid
                // isn't painted over the dashes.
                continue;
            }
            case litehtml::border_style_inset:
            case litehtml::border_style_groove:
                c = Shade(c, !s.lightFor3d);
                break;
            case litehtml::border_style_outset:
            case litehtml::border_style_ridge:
                c = Shade(c, s.lightFor3d);
                break;
            // Styles without a case of their own are filled as a solid side in the plain colour.
            default:
                break;
        }
        p->setPen(Qt::NoPen);
        p->setBrush(c);
        p->drawPolygon(s.outer);
    }
    p->restore();
}

void PaintContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    QString s = QString::fromUtf8(text.c_str());
    switch (tt) {
        case litehtml::text_transform_uppercase:
            s = s.toUpper();
            break;
        case litehtml::text_transform_lowercase:
            s = s.toLower();
            break;
        case litehtml::text_transform_capitalize:
            // Raises only the first character of the string passed in; later words in the same
            // string stay as they are.
            if (!s.isEmpty()) s[0] = s[0].toUpper();
            break;
        default:
            // Returns before the write at the end, leaving the caller's text untouched.
            return;
    }
    text = s.toStdString();
}

void PaintContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url,
                                litehtml::tstring& baseurl) {
    // Emptied first, so a sheet that can't be resolved, opened or accepted reads as an empty one.
    text.clear();
    Resource r = ResourceResolver::Resolve(url, baseurl.empty() ? base_ : baseurl);
    if (r.kind == Resource::Kind::Bytes) {
        text = r.bytes;
    } else if (r.kind == Resource::Kind::File) {
        QFile f(QString::fromStdString(r.path));
        // Files of 4 MiB (4194304 bytes) or more are not read, which bounds what one import can
        // load.
        if (f.open(QIODevice::ReadOnly) && f.size() < (4 << 20)) text = f.readAll().toStdString();
    }
    // Comes last because resolving above needs the importing sheet's base. From here the base is
    // the imported sheet's own address, against which relative addresses inside it resolve.
    baseurl = ResourceResolver::Absolute(url, baseurl.empty() ? base_ : baseurl);
}

void PaintContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&,
                              bool valid_x, bool valid_y) {
    if (!painter_) return;
    // Each clip saves the painter's state and is counted, and del_clip undoes exactly one, so
    // nested clips unwind in reverse order.
    painter_->save();
    ++clips_;
    QRect r = ToRect(pos);
    // An axis that isn't valid must not clip, so it is widened to a million pixels either way.
    if (!valid_x) r.setLeft(-1000000), r.setRight(1000000);
    if (!valid_y) r.setTop(-1000000), r.setBottom(1000000);
    // Intersecting means an inner clip can only narrow the outer one, never reveal what that
    // hides.
    painter_->setClipRect(r, Qt::IntersectClip);
}

void PaintContainer::del_clip() {
    // Without the count, a call that has no matching set_clip would restore a state saved by
    // whoever owns the painter.
    if (!painter_ || clips_ == 0) return;
    --clips_;
    painter_->restore();
}

void PaintContainer::get_client_rect(litehtml::position& client) const {
    // The size last given to set_viewport, 800 by 600 until then.
    client = litehtml::position(0, 0, width_, height_);
}

void PaintContainer::get_media_features(litehtml::media_features& m) const {
    // Media queries are answered as for a screen whatever device the painter draws on, with the
    // viewport standing for the device size too.
    m.type = litehtml::media_type_screen;
    m.width = width_;
    m.height = height_;
    m.device_width = width_;
    m.device_height = height_;
    m.color = 8;
    m.monochrome = 0;
    m.color_index = 256;
    // Agrees with pt_to_px, which also counts 96 pixels to the inch: 12pt is 16 pixels.
    m.resolution = 96;
}

}  // namespace htmlview
