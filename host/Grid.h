#pragma once
// Grid, the dotted grid over the document's body: an element-behaviour
// factory, the behaviour it gives (itself) and that behaviour's painter in
// one object. Attached to the body, it draws below the content, starting at
// the body's top-left corner, a dotted line every GridSize pixels; changing
// the size repaints the whole element at once.
#include "control/CuratInterfaces.h"
#include "control/activex/ObjectSafetyImpl.h"
#include "platform/com/ComObject.h"
#include "platform/html/behaviors/BehaviorInterfaces.h"

namespace host {

// One line of the grid, from (x1, y1) to (x2, y2).
struct GridLine {
    LONG x1, y1, x2, y2;
};
// The lines over `bounds` with step `size`: vertical ones at left, left +
// size, ... while x <= right, each from top to bottom; then horizontal ones
// at top, top + size, ... while y <= bottom. None for a step below 1.
std::vector<GridLine> GridLines(const RECT& bounds, LONG size);

class Grid
    : public com::ComObject<Grid, IGrid, IElementBehaviorFactory, IElementBehavior, IHTMLPainter,
                            activex::ObjectSafetyImpl<Grid, INTERFACESAFE_FOR_UNTRUSTED_CALLER |
                                                                INTERFACESAFE_FOR_UNTRUSTED_DATA>> {
  public:
    // IGrid; the getter gives the size last put.
    HRESULT get_GridSize(LONG* value) override;
    HRESULT put_GridSize(LONG value) override;
    // IElementBehaviorFactory: the behaviour is this object.
    HRESULT FindBehavior(BSTR name, BSTR url, IElementBehaviorSite* site,
                         IElementBehavior** behavior) override;
    // IElementBehavior
    HRESULT Init(IElementBehaviorSite* site) override;
    HRESULT Notify(LONG event, VARIANT* var) override;
    HRESULT Detach() override;
    // IHTMLPainter: transparent, below the content, no expansion, drawn on
    // the view's device context with a dotted pen of red 255, green 153,
    // blue 153; hit testing is not supported.
    HRESULT Draw(RECT bounds, RECT update, LONG flags, HDC hdc, void* drawObject) override;
    HRESULT OnResize(SIZE size) override;
    HRESULT GetPainterInfo(HTML_PAINTER_INFO* info) override;
    HRESULT HitTestPoint(POINT point, BOOL* hit, LONG* partId) override;

  private:
    LONG size_ = 50;
    ComPtr<IElementBehaviorSite> site_;
    ComPtr<IHTMLPaintSite> paintSite_;
};

// The grid on the current document's body while one is attached (null
// otherwise).
ComPtr<IGrid>& CurrentGrid();

}  // namespace host
