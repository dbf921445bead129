#pragma once
// The plain entry point through which the view fires document events: it
// makes the event object, makes it the window's current event for the
// length of the firing, calls every HTMLDocumentEvents2 sink of the
// document's object and reports whether the default action was cancelled.
#include "platform/html/events/EventObject.h"

namespace html {

class DocumentEvents {
  public:
    // True when a sink answered a boolean false or set the event's
    // returnValue to false: the view then skips what it would have done (its
    // context menu, the click's selection...). A document whose object was
    // never made has no sinks: nothing happens and nothing is cancelled.
    static bool Fire(Document* document, const EventInit& init);
};

}  // namespace html
