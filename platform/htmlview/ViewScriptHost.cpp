#include "platform/htmlview/ViewScriptHost.h"

#include "platform/base/Utf.h"
#include "platform/com/Bstr.h"

namespace htmlview {

namespace {

std::u16string Text(BSTR b) {
    return b ? std::u16string(b) : std::u16string();
}

// {x, y} for scripts.
struct IViewPoint : IDispatch {
    COM_INTERFACE(IViewPoint, IDispatch, "7C2A9E41-0B35-4F6D-9E18-2D4B6A8C0F73");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_x(LONG* v) = 0;
    virtual HRESULT get_y(LONG* v) = 0;
};

const com::InterfaceInfo& IViewPoint::Info() {
    static const com::InterfaceInfo info("IViewPoint", iid, com::InterfaceKind::Dual,
                                         com::PropGet<&IViewPoint::get_x>("x", 1),
                                         com::PropGet<&IViewPoint::get_y>("y", 2));
    return info;
}

class ViewPoint : public com::ComObject<ViewPoint, com::DispatchImpl<IViewPoint>> {
  public:
    ViewPoint(LONG x, LONG y) : x_(x), y_(y) {}
    HRESULT get_x(LONG* v) override {
        if (!v) return E_INVALIDARG;
        *v = x_;
        return S_OK;
    }
    HRESULT get_y(LONG* v) override {
        if (!v) return E_INVALIDARG;
        *v = y_;
        return S_OK;
    }

  private:
    LONG x_, y_;
};

}  // namespace

const com::InterfaceInfo& IViewScriptHost::Info() {
    using I = IViewScriptHost;
    static const com::InterfaceInfo info(
        "IViewScriptHost", iid, com::InterfaceKind::Dual,
        com::Method<&I::click>("click", 101, {"x", "y", com::Optional("button", 1)}),
        com::Method<&I::doubleClick>("doubleClick", 102, {"x", "y"}),
        com::Method<&I::drag>("drag", 103, {"x1", "y1", "x2", "y2"}),
        com::Method<&I::type>("type", 104, {"text"}),
        com::Method<&I::key>("key", 105, {"name", "ok"}),
        com::Method<&I::pointOf>("pointOf", 106, {"text", "point"}),
        com::Method<&I::screenshot>("screenshot", 107, {"path", "ok"}),
        com::Method<&I::designMode>("designMode", 108, {"on"}),
        com::Method<&I::print>("print", 109, {"path", "pages"}));
    return info;
}

HRESULT ViewScriptHost::click(LONG x, LONG y, LONG button) {
    if (button != 1 && button != 2) return E_INVALIDARG;
    input_.Click(x, y, button);
    return S_OK;
}

HRESULT ViewScriptHost::doubleClick(LONG x, LONG y) {
    input_.DoubleClick(x, y);
    return S_OK;
}

HRESULT ViewScriptHost::drag(LONG x1, LONG y1, LONG x2, LONG y2) {
    input_.Drag(x1, y1, x2, y2);
    return S_OK;
}

HRESULT ViewScriptHost::type(BSTR text) {
    input_.Type(Text(text));
    return S_OK;
}

HRESULT ViewScriptHost::key(BSTR name, VARIANT_BOOL* ok) {
    if (!ok) return E_INVALIDARG;
    const bool known = input_.Key(base::Utf16ToUtf8(Text(name)));
    *ok = known ? VARIANT_TRUE : VARIANT_FALSE;
    return known ? S_OK : E_INVALIDARG;
}

HRESULT ViewScriptHost::pointOf(BSTR text, VARIANT* point) {
    if (!point) return E_INVALIDARG;
    VariantInit(point);
    std::optional<QPoint> p = input_.PointOf(Text(text));
    if (!p) {
        point->vt = VT_NULL;
        return S_OK;
    }
    ComPtr<ViewPoint> object = com::MakeCom<ViewPoint>(p->x(), p->y());
    point->vt = VT_DISPATCH;
    point->pdispVal = static_cast<IDispatch*>(object.Detach());
    return S_OK;
}

HRESULT ViewScriptHost::screenshot(BSTR path, VARIANT_BOOL* ok) {
    if (!ok) return E_INVALIDARG;
    const std::string file = base::Utf16ToUtf8(Text(path));
    if (file.empty()) return E_INVALIDARG;
    *ok = input_.Screenshot(file) ? VARIANT_TRUE : VARIANT_FALSE;
    return *ok ? S_OK : E_FAIL;
}

HRESULT ViewScriptHost::designMode(VARIANT_BOOL on) {
    input_.DesignMode(on != VARIANT_FALSE);
    return S_OK;
}

HRESULT ViewScriptHost::print(BSTR path, LONG* pages) {
    if (!pages) return E_INVALIDARG;
    const std::string file = base::Utf16ToUtf8(Text(path));
    if (file.empty()) return E_INVALIDARG;
    *pages = input_.Print(file);
    return *pages > 0 ? S_OK : E_FAIL;
}

HRESULT ViewScriptHost::DynamicIdOfName(std::u16string_view name, DISPID* id) {
    if (!inner_) return DISP_E_UNKNOWNNAME;
    std::u16string copy(name);
    LPOLESTR names[] = {copy.data()};
    DISPID innerId = DISPID_UNKNOWN;
    HRESULT hr = inner_->GetIDsOfNames(IID_NULL, names, 1, 0, &innerId);
    if (FAILED(hr)) return hr;
    for (size_t i = 0; i < innerIds_.size(); ++i)
        if (innerIds_[i] == innerId) {
            *id = kForwarded + DISPID(i);
            return S_OK;
        }
    innerIds_.push_back(innerId);
    *id = kForwarded + DISPID(innerIds_.size() - 1);
    return S_OK;
}

HRESULT ViewScriptHost::DynamicInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                                      EXCEPINFO* excep, UINT* argErr) {
    const DISPID index = id - kForwarded;
    if (!inner_ || index < 0 || size_t(index) >= innerIds_.size()) return DISP_E_MEMBERNOTFOUND;
    return inner_->Invoke(innerIds_[size_t(index)], IID_NULL, 0, flags, params, result, excep,
                          argErr);
}

}  // namespace htmlview
