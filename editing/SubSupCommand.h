#pragma once
// Superscript and subscript, the twin commands the editor builds itself
// from the engine's markup services. Each toolbar update reads whether the
// selection's start and its end lie inside an element of the command's tag
// (below BODY) and checks the button when both do; the command then takes
// the formatting off through the engine when either end is inside one, or
// else wraps the selected text in a new element of its tag and puts the
// caret just inside its end. Subscript's wrap is one undo step of its own;
// superscript's is left to the engine as it comes.
#include "platform/html/com/EditInterfaces.h"
#include "platform/ui/CommandUI.h"

class CNSDIMenuFrameWnd;

namespace editing {

class SubSupCommand {
  public:
    struct Kind {
        const char16_t* tag;  // as the engine reports tag names
        ELEMENT_TAG_ID tagId;
        const char16_t* name;  // the engine's command name
        bool undoUnit;
    };
    static const Kind kSuperscript;
    static const Kind kSubscript;

    explicit SubSupCommand(const Kind& kind) : kind_(kind) {}

    // The button's state, refreshing the two flags.
    void Update(CNSDIMenuFrameWnd& frame, ui::CommandUI& ui);
    void Run();

    bool StartInside() const { return startInside_; }
    bool EndInside() const { return endInside_; }

  private:
    // Set when an element of the tag is met walking up from `element`
    // before BODY.
    bool InsideTag(IHTMLElement* element) const;
    void Wrap(IHTMLDocument2* document, IHTMLTxtRange* range);

    const Kind& kind_;
    bool startInside_ = false;
    bool endInside_ = false;
};

}  // namespace editing
