#pragma once
// The device context the view hands to element painters (IHTMLPainter::Draw):
// an HDC that draws on the view's Qt painter, in the painter's current
// coordinates. The drawing calls a painter makes on it live in the
// namespace viewdc, with the platform's names and meanings: cosmetic pens
// one pixel wide (solid, dotted, dashed), solid and stock brushes, lines
// that leave out their last pixel, rectangles that leave out their right
// and bottom edges, single pixels.
//
// A handle is checked before use: a call with an HDC or object that is not
// (or no longer) alive fails instead of touching memory. A DC lives only
// for the length of one Draw call; objects a painter made live until it
// deletes them, and an object still selected into a DC is not deleted.
// Background mode starts transparent, so the gaps of a dotted line show
// what is below.
#include <QColor>
#include <QPoint>
#include <QRect>

#include "platform/com/OleTypes.h"

class QPainter;

namespace viewdc {

using COLORREF = uint32_t;
constexpr COLORREF RGB(int r, int g, int b) {
    return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

struct GdiObject;
using HGDIOBJ = GdiObject*;
using HPEN = GdiObject*;
using HBRUSH = GdiObject*;

enum : int {
    PS_SOLID = 0,
    PS_DASH = 1,
    PS_DOT = 2,
    PS_DASHDOT = 3,
    PS_DASHDOTDOT = 4,
    PS_NULL = 5
};
enum : int {
    WHITE_BRUSH = 0,
    LTGRAY_BRUSH = 1,
    GRAY_BRUSH = 2,
    DKGRAY_BRUSH = 3,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    HOLLOW_BRUSH = NULL_BRUSH,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
};
enum : int { TRANSPARENT = 1, OPAQUE = 2 };

HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HGDIOBJ GetStockObject(int which);
// The object of the same kind that was selected before; null on failure.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
int SetBkMode(HDC dc, int mode);
COLORREF SetBkColor(HDC dc, COLORREF color);

}  // namespace viewdc

namespace htmlview {

class ViewDC {
  public:
    // Draws on `painter` (not owned), never outside `clip` (the painter's
    // coordinates).
    ViewDC(QPainter* painter, const QRect& clip);
    ~ViewDC();
    ViewDC(const ViewDC&) = delete;
    ViewDC& operator=(const ViewDC&) = delete;

    HDC handle() { return reinterpret_cast<HDC>(this); }
    // The live DC behind `dc`, or null.
    static ViewDC* From(HDC dc);

    QPainter* painter() const { return painter_; }
    const QRect& clip() const { return clip_; }
    viewdc::GdiObject* pen() const { return pen_; }
    viewdc::GdiObject* brush() const { return brush_; }
    viewdc::HGDIOBJ Select(viewdc::GdiObject* object);

    QPoint position;
    int patternPhase = 0;  // how far into its dash pattern the pen is
    int bkMode = viewdc::TRANSPARENT;
    QColor bkColor = Qt::white;

  private:
    QPainter* painter_;
    QRect clip_;
    viewdc::GdiObject* pen_;
    viewdc::GdiObject* brush_;
};

}  // namespace htmlview
