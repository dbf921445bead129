/*
 * Fires one event synchronously: the sinks run inside Fire, which then weighs their answers
 * together with the returnValue left on the event object.
 */
#include "platform/html/events/DocumentEvents.h"

#include "platform/html/com/Objects.h"
#include "platform/html/events/WindowObject.h"

namespace html {

bool DocumentEvents::Fire(Document* document, const EventInit& init) {
    if (!document || !document->wrapper()) return false;
    ComPtr<DocumentObject> face = DocumentObject::Wrap(document);
    com::ConnectionPoint* point = face->eventPoint();
    if (!point || point->SinkCount() == 0) return false;
    ComPtr<EventObject> event = com::MakeCom<EventObject>(init);
    ComPtr<WindowObject> window = face->window();
    ComPtr<EventObject> outer = window->SetEvent(event);
    bool refused = false;
    ComPtr<IDispatch> arg;
    event->QueryInterface(IID_PPV_ARGS(arg.put()));
    point->Fire(init.id, {Variant(arg.get())}, [&](const VARIANT& result) {
        // Only a VT_BOOL false counts, not an integer 0, and a later sink's true does not undo it.
        if (result.vt == VT_BOOL && result.boolVal == VARIANT_FALSE) refused = true;
    });
    // Gives a handler that fired this event its own event back.
    window->SetEvent(std::move(outer));
    return refused || event->Cancelled();
}

}  // namespace html
