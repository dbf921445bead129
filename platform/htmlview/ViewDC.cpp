#include "platform/htmlview/ViewDC.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <unordered_set>
#include <vector>

namespace viewdc {

struct GdiObject {
    enum class Kind { Pen, Brush } kind;
    int style = PS_SOLID;  // pens
    QColor color;
    bool null = false;  // a null pen or hollow brush
    bool stock = false;
    int selected = 0;  // DCs it is selected into
};

}  // namespace viewdc

namespace htmlview {

using viewdc::GdiObject;

namespace {

// Everything runs on the user-interface thread: plain sets will do.
std::unordered_set<const ViewDC*>& LiveDCs() {
    static std::unordered_set<const ViewDC*> dcs;
    return dcs;
}

std::unordered_set<const GdiObject*>& LiveObjects() {
    static std::unordered_set<const GdiObject*> objects;
    return objects;
}

QColor ColorOf(viewdc::COLORREF c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

viewdc::COLORREF RefOf(const QColor& c) {
    return viewdc::RGB(c.red(), c.green(), c.blue());
}

GdiObject* StockObjects() {
    using K = GdiObject::Kind;
    static GdiObject objects[] = {
        {K::Brush, 0, Qt::white, false, true, 0},
        {K::Brush, 0, QColor(0xC0, 0xC0, 0xC0), false, true, 0},
        {K::Brush, 0, QColor(0x80, 0x80, 0x80), false, true, 0},
        {K::Brush, 0, QColor(0x40, 0x40, 0x40), false, true, 0},
        {K::Brush, 0, Qt::black, false, true, 0},
        {K::Brush, 0, Qt::black, true, true, 0},
        {K::Pen, viewdc::PS_SOLID, Qt::white, false, true, 0},
        {K::Pen, viewdc::PS_SOLID, Qt::black, false, true, 0},
        {K::Pen, viewdc::PS_NULL, Qt::black, true, true, 0},
    };
    return objects;
}
constexpr int kStockCount = viewdc::NULL_PEN + 1;

GdiObject* Stock(int which) {
    if (which < 0 || which >= kStockCount) return nullptr;
    return &StockObjects()[which];
}

// Looked up by address only: a handle that is no object is never read.
bool Alive(const GdiObject* o) {
    const GdiObject* stock = StockObjects();
    return o && ((o >= stock && o < stock + kStockCount) || LiveObjects().count(o));
}

// Dash and gap lengths of a cosmetic pen, in pixels; empty for solid.
std::vector<int> Pattern(int style) {
    switch (style) {
        case viewdc::PS_DASH:
            return {18, 6};
        case viewdc::PS_DOT:
            return {3, 3};
        case viewdc::PS_DASHDOT:
            return {9, 6, 3, 6};
        case viewdc::PS_DASHDOTDOT:
            return {9, 3, 3, 3, 3, 3};
        default:
            return {};
    }
}

// Whether pixel `step` of a line lies on a dash of `pattern`.
bool OnDash(const std::vector<int>& pattern, int total, int step) {
    if (pattern.empty()) return true;
    int at = step % total;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i]) return i % 2 == 0;
        at -= pattern[i];
    }
    return true;
}

// A line from `a` to `b`, the last pixel left out, in the pen's pattern
// continuing from the DC's phase; only pixels inside the clip are painted,
// so a long line costs what its visible part costs.
void StrokeLine(ViewDC& dc, QPoint a, QPoint b) {
    GdiObject* pen = dc.pen();
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0 || pen->null) return;
    const std::vector<int> pattern = Pattern(pen->style);
    int total = 0;
    for (int v : pattern) total += v;
    const int phase = dc.patternPhase;
    dc.patternPhase = total ? (phase + steps) % total : 0;
    const bool opaqueGaps = !pattern.empty() && dc.bkMode == viewdc::OPAQUE;
    const QRect& clip = dc.clip();
    QPainter* p = dc.painter();
    auto at = [&](int i) {
        // The minor coordinate rounded as a digital line rounds it.
        const long long num = 2LL * i * (std::abs(dx) >= std::abs(dy) ? dy : dx) + steps;
        const long long floorDiv =
            num >= 0 ? num / (2LL * steps) : -((-num + 2LL * steps - 1) / (2LL * steps));
        return std::abs(dx) >= std::abs(dy)
                   ? QPoint(a.x() + (dx > 0 ? i : -i), a.y() + int(floorDiv))
                   : QPoint(a.x() + int(floorDiv), a.y() + (dy > 0 ? i : -i));
    };
    // The steps whose pixels may fall in the clip, along the major axis.
    int first = 0, last = steps - 1;
    if (std::abs(dx) >= std::abs(dy)) {
        const int lo = dx > 0 ? clip.left() - a.x() : a.x() - clip.right();
        const int hi = dx > 0 ? clip.right() - a.x() : a.x() - clip.left();
        first = std::max(first, lo), last = std::min(last, hi);
    } else {
        const int lo = dy > 0 ? clip.top() - a.y() : a.y() - clip.bottom();
        const int hi = dy > 0 ? clip.bottom() - a.y() : a.y() - clip.top();
        first = std::max(first, lo), last = std::min(last, hi);
    }
    // Runs of pixels of one colour become one rectangle each.
    int runStart = -1;
    bool runOn = false;
    auto flush = [&](int end) {
        if (runStart < 0) return;
        if (runOn || opaqueGaps) {
            const QPoint u = at(runStart), w = at(end - 1);
            const QRect r = QRect(QPoint(std::min(u.x(), w.x()), std::min(u.y(), w.y())),
                                  QPoint(std::max(u.x(), w.x()), std::max(u.y(), w.y()))) &
                            clip;
            if (dx == 0 || dy == 0)
                p->fillRect(r, runOn ? pen->color : dc.bkColor);
            else
                for (int i = runStart; i < end; ++i)
                    if (clip.contains(at(i)))
                        p->fillRect(QRect(at(i), QSize(1, 1)), runOn ? pen->color : dc.bkColor);
        }
        runStart = -1;
    };
    for (int i = first; i <= last; ++i) {
        const bool on = OnDash(pattern, total, phase + i);
        if (runStart >= 0 && on != runOn) flush(i);
        if (runStart < 0) runStart = i, runOn = on;
    }
    flush(last + 1);
}

}  // namespace

ViewDC::ViewDC(QPainter* painter, const QRect& clip)
    : painter_(painter),
      clip_(clip),
      pen_(Stock(viewdc::BLACK_PEN)),
      brush_(Stock(viewdc::WHITE_BRUSH)) {
    LiveDCs().insert(this);
    ++pen_->selected;
    ++brush_->selected;
}

ViewDC::~ViewDC() {
    LiveDCs().erase(this);
    --pen_->selected;
    --brush_->selected;
}

ViewDC* ViewDC::From(HDC dc) {
    auto* v = reinterpret_cast<ViewDC*>(dc);
    return LiveDCs().count(v) ? v : nullptr;
}

viewdc::HGDIOBJ ViewDC::Select(GdiObject* object) {
    GdiObject*& slot = object->kind == GdiObject::Kind::Pen ? pen_ : brush_;
    GdiObject* old = slot;
    if (object->kind == GdiObject::Kind::Pen) patternPhase = 0;
    --old->selected;
    ++object->selected;
    slot = object;
    return old;
}

}  // namespace htmlview

namespace viewdc {

using htmlview::ViewDC;

HPEN CreatePen(int style, int width, COLORREF color) {
    if (style < PS_SOLID || style > PS_NULL) return nullptr;
    auto* o = new GdiObject{GdiObject::Kind::Pen, style, htmlview::ColorOf(color)};
    // As on the platform: a dashed pen wider than one pixel is solid.
    if (width > 1 && style != PS_NULL) o->style = PS_SOLID;
    o->null = style == PS_NULL;
    htmlview::LiveObjects().insert(o);
    return o;
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto* o = new GdiObject{GdiObject::Kind::Brush, 0, htmlview::ColorOf(color)};
    htmlview::LiveObjects().insert(o);
    return o;
}

HGDIOBJ GetStockObject(int which) {
    return htmlview::Stock(which);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    ViewDC* v = ViewDC::From(dc);
    if (!v || !htmlview::Alive(object)) return nullptr;
    return v->Select(object);
}

BOOL DeleteObject(HGDIOBJ object) {
    if (!htmlview::Alive(object) || object->selected > 0) return FALSE;
    if (object->stock) return TRUE;
    htmlview::LiveObjects().erase(object);
    delete object;
    return TRUE;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
    ViewDC* v = ViewDC::From(dc);
    if (!v) return FALSE;
    if (previous) *previous = {v->position.x(), v->position.y()};
    v->position = QPoint(x, y);
    v->patternPhase = 0;
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    ViewDC* v = ViewDC::From(dc);
    if (!v) return FALSE;
    htmlview::StrokeLine(*v, v->position, QPoint(x, y));
    v->position = QPoint(x, y);
    return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    ViewDC* v = ViewDC::From(dc);
    if (!v) return FALSE;
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (right - left < 1 || bottom - top < 1) return TRUE;
    const bool outline = !v->pen()->null;
    // Without an outline the filled area is one pixel smaller each way.
    const QRect inside = outline ? QRect(left, top, right - left, bottom - top)
                                 : QRect(left, top, right - left - 1, bottom - top - 1);
    if (!v->brush()->null) v->painter()->fillRect(inside & v->clip(), v->brush()->color);
    if (!outline) return TRUE;
    const QPoint saved = v->position;
    v->patternPhase = 0;
    const QPoint corners[] = {
        {left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}, {left, top}};
    for (int i = 0; i < 4; ++i) htmlview::StrokeLine(*v, corners[i], corners[i + 1]);
    v->position = saved;
    return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    ViewDC* v = ViewDC::From(dc);
    if (!v || !rect || !htmlview::Alive(brush) || brush->kind != GdiObject::Kind::Brush)
        return FALSE;
    if (brush->null || rect->right <= rect->left || rect->bottom <= rect->top) return TRUE;
    const QRect r(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
    v->painter()->fillRect(r & v->clip(), brush->color);
    return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    ViewDC* v = ViewDC::From(dc);
    if (!v) return CLR_INVALID;
    if (v->clip().contains(x, y))
        v->painter()->fillRect(QRect(x, y, 1, 1), htmlview::ColorOf(color));
    return color & 0xFFFFFF;
}

int SetBkMode(HDC dc, int mode) {
    ViewDC* v = ViewDC::From(dc);
    if (!v || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    return std::exchange(v->bkMode, mode);
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    ViewDC* v = ViewDC::From(dc);
    if (!v) return CLR_INVALID;
    const COLORREF old = htmlview::RefOf(v->bkColor);
    v->bkColor = htmlview::ColorOf(color);
    return old;
}

}  // namespace viewdc
