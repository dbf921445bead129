/*
 * Gets the edit host from the client site's service provider and lets it adjust the box of a
 * dragged element. The lookup is made on first need, and its answer, found or not, is kept until a
 * provider is set again.
 */
#include "platform/html/behaviors/EditHost.h"

#include "platform/html/com/Objects.h"

namespace html {

void EditHost::SetServiceProvider(IServiceProvider* provider) {
    provider_ = ComPtr<IServiceProvider>(provider);
    host_ = nullptr;
    asked_ = false;
}

IHTMLEditHost* EditHost::Host() {
    if (!asked_ && provider_) {
        // Set before the call, so a provider that calls back in is not asked again and a failed
        // lookup is not repeated at each drag step.
        asked_ = true;
        if (FAILED(
                provider_->QueryService(SID_SHTMLEditHost, IHTMLEditHost::iid, host_.put_void())))
            host_ = nullptr;
    }
    return host_.get();
}

bool EditHost::SnapRect(Element* element, RECT* rect, ELEMENT_CORNER corner) {
    if (!element || !rect) return false;
    IHTMLEditHost* host = Host();
    if (!host) return false;
    ComPtr<IHTMLEditHost> keep(host);  // a host may drop the site from inside
    ComPtr<IHTMLElement> e;
    if (FAILED(ElementObject::Out(element, e.put()))) return false;
    // The host works on a copy, so a failing call leaves the caller's box unchanged.
    RECT snapped = *rect;
    if (FAILED(host->SnapRect(e.get(), &snapped, corner))) return true;
    *rect = snapped;
    return true;
}

void EditHost::SetServiceProvider(Document* document, IServiceProvider* provider) {
    if (!document) return;
    DocumentObject::Wrap(document)->editHost().SetServiceProvider(provider);
}

bool EditHost::SnapRect(Document* document, Element* element, RECT* rect, ELEMENT_CORNER corner) {
    if (!document || !document->wrapper()) return false;
    return DocumentObject::Wrap(document)->editHost().SnapRect(element, rect, corner);
}

}  // namespace html
