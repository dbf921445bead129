#pragma once
// The site one attached behaviour talks to: its element, the notifications
// it asked for, and its paint site. The host cuts the link when the
// behaviour is removed, so a behaviour that keeps its site longer reaches
// nothing.
#include "platform/com/ComObject.h"
#include "platform/html/behaviors/BehaviorInterfaces.h"
#include "platform/html/dom/Element.h"

namespace html {

class BehaviorHost;

class BehaviorSite final
    : public com::ComObject<BehaviorSite, IElementBehaviorSite, IHTMLPaintSite> {
  public:
    BehaviorSite(BehaviorHost* host, Element* element, LONG cookie)
        : host_(host), element_(element), cookie_(cookie) {}
    void Cut() { host_ = nullptr; }
    bool Wants(LONG event) const { return event >= 0 && event < 32 && (wanted_ >> event) & 1; }

    HRESULT GetElement(IHTMLElement** element) override;
    HRESULT RegisterNotification(LONG event) override;
    HRESULT InvalidatePainterInfo() override;
    HRESULT InvalidateRect(RECT* rect) override;

  private:
    BehaviorHost* host_;
    Ref<Element> element_;
    LONG cookie_;
    uint32_t wanted_ = 0;
};

}  // namespace html
