/*
 * Serves the engine as behaviour factory, behaviour and painter in a single object. The engine
 * calls FindBehavior, then Init, which stores the site and its paint site; Draw later turns the
 * element's bounds and the current step into lines. A size change or a detach invalidates through
 * that paint site, so each does no repainting while it is null.
 */
#include "host/Grid.h"

#include "platform/htmlview/ViewDC.h"

namespace host {

std::vector<GridLine> GridLines(const RECT& b, LONG size) {
    std::vector<GridLine> lines;
    // A step of 0 or less would never carry the loops past their end.
    if (size < 1) return lines;
    // Counting in 64 bits keeps the last addition from overflowing near the top of LONG. With left
    // 0, right 120 and size 50 the lines fall at 0, 50 and 100.
    for (int64_t x = b.left; x <= b.right; x += size)
        lines.push_back({static_cast<LONG>(x), b.top, static_cast<LONG>(x), b.bottom});
    for (int64_t y = b.top; y <= b.bottom; y += size)
        lines.push_back({b.left, static_cast<LONG>(y), b.right, static_cast<LONG>(y)});
    return lines;
}

HRESULT Grid::get_GridSize(LONG* value) {
    if (!value) return E_POINTER;
    *value = size_;
    return S_OK;
}

HRESULT Grid::put_GridSize(LONG value) {
    size_ = value;
    if (paintSite_) paintSite_->InvalidateRect(nullptr);
    return S_OK;
}

HRESULT Grid::FindBehavior(BSTR, BSTR, IElementBehaviorSite*, IElementBehavior** behavior) {
    if (!behavior) return E_POINTER;
    *behavior = this;
    // The caller receives a counted reference of its own.
    AddRef();
    return S_OK;
}

HRESULT Grid::Init(IElementBehaviorSite* site) {
    if (!site) return E_INVALIDARG;
    site_ = site;
    // The result is not checked: without a paint site the pointer stays null and Init still
    // succeeds.
    site->QueryInterface(IID_PPV_ARGS(paintSite_.put()));
    return S_OK;
}

HRESULT Grid::Notify(LONG, VARIANT*) {
    return S_OK;
}

HRESULT Grid::Detach() {
    // Must come before the pointer is dropped, or the old lines would stay on screen.
    if (paintSite_) paintSite_->InvalidateRect(nullptr);  // the lines go with it
    paintSite_ = nullptr;
    site_ = nullptr;
    return S_OK;
}

HRESULT Grid::OnResize(SIZE) {
    return S_OK;
}

HRESULT Grid::GetPainterInfo(HTML_PAINTER_INFO* info) {
    if (!info) return E_POINTER;
    info->lFlags = HTMLPAINTER_TRANSPARENT;
    info->lZOrder = HTMLPAINT_ZORDER_BELOW_CONTENT;
    info->iidDrawObject = IID_NULL;
    info->rcExpand = RECT{0, 0, 0, 0};
    return S_OK;
}

HRESULT Grid::HitTestPoint(POINT, BOOL* hit, LONG* partId) {
    if (hit) *hit = FALSE;
    if (partId) *partId = 0;
    return E_NOTIMPL;
}

HRESULT Grid::Draw(RECT bounds, RECT, LONG, HDC hdc, void*) {
    using namespace viewdc;
    HPEN pen = CreatePen(PS_DOT, 1, RGB(255, 153, 153));
    HGDIOBJ old = pen ? SelectObject(hdc, pen) : nullptr;
    if (!old) {
        if (pen) DeleteObject(pen);
        return E_FAIL;  // not a device context of the view's
    }
    for (const GridLine& line : GridLines(bounds, size_)) {
        MoveToEx(hdc, line.x1, line.y1, nullptr);
        LineTo(hdc, line.x2, line.y2);
    }
    // The pen has to leave the device context before it can be deleted.
    SelectObject(hdc, old);
    DeleteObject(pen);
    return S_OK;
}

ComPtr<IGrid>& CurrentGrid() {
    // Never destroyed, as the engine references are not.
    static ComPtr<IGrid>* grid = new ComPtr<IGrid>;
    return *grid;
}

}  // namespace host
