#pragma once
// A character format (bold, a font, a colour) and the three things the
// commands do with one over a FormatRange: ask whether all its text carries
// it (or which value it carries), take it off, and put it on.
//
// Putting on first takes the format off the whole range, then wraps each
// run of inline content in one new element (or, when the run is exactly one
// element of the wrapper's tag, sets the format on that element), and joins
// the wrapper to a like sibling: formatting twice never nests, and taking a
// toggle back leaves the markup as it was. Taking off splits the carrying
// elements at the range's ends, then unwraps them (or drops the attribute
// or style property that carries the format, when the element has others).
#include <optional>
#include <string>

#include "platform/html/commands/FormatRange.h"

namespace html {

class InlineFormat {
  public:
    virtual ~InlineFormat() = default;
    // The value `e` gives its text, if it gives one ("" for a plain toggle).
    // Any element may answer, a block included, for reading.
    virtual std::optional<std::u16string> ValueOf(Element& e) const = 0;
    // Whether `e` is an inline element that carries the format and may be
    // split and stripped of it.
    virtual bool Carries(Element& e) const = 0;
    // Takes the format off `e`, unwrapping it when nothing else is left.
    virtual void Strip(EditContext& context, Element* e) const = 0;
    // A new element carrying the format.
    virtual Ref<Element> Make(Document* document) const = 0;
    // Puts the format on `e`, which covers a whole run; false when it does
    // not take it (the run is then wrapped).
    virtual bool PutOn(Element* e) const {
        (void)e;
        return false;
    }

    // The value at the text of the range (at the caret when collapsed):
    // null when the text differs, "" ... as ValueOf gives; none when no
    // text carries it.
    struct Reading {
        bool mixed = false;
        std::optional<std::u16string> value;  // the one value all text has
    };
    Reading Read(FormatRange& range) const;
    // Every text of the range carries the format.
    bool Covers(FormatRange& range) const;
    void Remove(FormatRange& range) const;
    void Apply(FormatRange& range) const;

  protected:
    // Helpers for Strip: unwrap `e` when it has no attributes left (or
    // becomes a SPAN keeping them when its tag alone carried the format).
    static void UnwrapIfBare(EditContext& context, Element* e);
};

}  // namespace html
