#pragma once
// What the view hears from element behaviours: a painter asked for part of
// its element to be drawn again, or an element's painters changed.
#include "platform/com/OleTypes.h"

namespace html {

class Element;

class BehaviorListener {
  public:
    virtual ~BehaviorListener() = default;
    // `rect` in the element's coordinates; null: the whole element.
    virtual void InvalidateRect(Element* element, const RECT* rect) = 0;
    // A painter was attached or detached, or its painter information changed:
    // read BehaviorHost::Painters again.
    virtual void PaintersChanged(Element* element) = 0;
};

}  // namespace html
