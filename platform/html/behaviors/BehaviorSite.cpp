/*
 * Answers a behaviour's calls on its site, from the element it holds or by passing them to the
 * host with its cookie or element; once the host has cut the link, invalidations fail with
 * E_UNEXPECTED.
 */
#include "platform/html/behaviors/BehaviorSite.h"

#include "platform/html/behaviors/BehaviorHost.h"
#include "platform/html/com/ElementObject.h"

namespace html {

HRESULT BehaviorSite::GetElement(IHTMLElement** element) {
    if (!element) return E_INVALIDARG;
    return ElementObject::Out(element_.get(), element);
}

HRESULT BehaviorSite::RegisterNotification(LONG event) {
    if (event != BEHAVIOREVENT_CONTENTREADY && event != BEHAVIOREVENT_DOCUMENTREADY)
        return E_INVALIDARG;
    // Event 0 sets bit 1 and event 1 sets bit 2, which Wants tests; registering twice changes
    // nothing.
    wanted_ |= 1u << event;
    return S_OK;
}

HRESULT BehaviorSite::InvalidatePainterInfo() {
    if (!host_) return E_UNEXPECTED;
    host_->SitePainterInfoChanged(cookie_);
    return S_OK;
}

HRESULT BehaviorSite::InvalidateRect(RECT* rect) {
    if (!host_) return E_UNEXPECTED;
    host_->SiteInvalidated(element_.get(), rect);
    return S_OK;
}

}  // namespace html
