#pragma once
// The document's connection point container, a tear-off of the document's
// object: a second IUnknown base on the document would make its pointer
// conversions ambiguous. Every interface but the container's is the
// document's own, asked of the document.
#include "platform/com/ConnectionPoint.h"
#include "platform/html/events/EventInterfaces.h"

namespace html {

class DocumentEventSource final
    : public com::ComObject<DocumentEventSource, com::ConnectionPointContainerImpl> {
  public:
    explicit DocumentEventSource(IUnknown* document) : document_(document) {
        AddConnectionPoint(HTMLDocumentEvents2::iid);
    }
    // The document is going; the container answers for itself alone.
    void Detach() { document_ = nullptr; }
    com::ConnectionPoint* point() const { return FindPoint(HTMLDocumentEvents2::iid); }

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (riid == IConnectionPointContainer::iid || !document_)
            return ComObject::QueryInterface(riid, ppv);
        return document_->QueryInterface(riid, ppv);
    }

  private:
    IUnknown* document_;  // not counted: the document owns this object
};

}  // namespace html
