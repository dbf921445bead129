/*
 * Carries out two commands that share their argument rules but not their state: one edits the
 * selected element's inline style, the other flips a mode in the design aids. Exec asks Status
 * first and goes on only when the command is enabled. An argument sets the state outright, and
 * without one the opposite of the current state is taken.
 */
#include "platform/html/commands/PositionCommands.h"

#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/CommandSupport.h"
#include "platform/html/dom/InlineStyle.h"

namespace html {

bool FlagArgument(const CommandValue& in, bool otherwise, bool* out) {
    // The comma binds more loosely than the assignment, so each of these returns stores the value
    // and then yields true. A number such as -1 counts as true; for other kinds `out` is left
    // untouched.
    if (std::holds_alternative<std::monostate>(in)) return *out = otherwise, true;
    if (const bool* b = std::get_if<bool>(&in)) return *out = *b, true;
    if (const int32_t* i = std::get_if<int32_t>(&in)) return *out = *i != 0, true;
    return false;
}

namespace {

Element* SelectedElement(EditContext& context) {
    const Selection& s = context.selection();
    if (s.kind() != Selection::Kind::Control || s.controls().size() != 1) return nullptr;
    return s.controls().front().get();
}

bool Positioned(Element* e) {
    // Only the element's inline style is read, so a position given by a style sheet does not
    // count.
    return EqualsIgnoringCase(InlineStyle(e).Get(u"position"), u"absolute");
}

}  // namespace

bool PositionCommands::Handles(CommandGroup group, uint32_t id) const {
    return group == CommandGroup::Engine && (id == IDM_ABSOLUTE_POSITION || id == IDM_2D_POSITION);
}

CommandStatus PositionCommands::Status(EditContext& context, uint32_t id) {
    CommandStatus s = EditableStatus(context);
    if (!s.enabled) return s;
    // Answered before the element is looked up, because the mode needs no selected element.
    if (id == IDM_2D_POSITION) {
        s.latched = context.aids().dragPositioned();
        return s;
    }
    Element* e = SelectedElement(context);
    s.enabled = e != nullptr;
    s.latched = e && Positioned(e);
    return s;
}

CommandError PositionCommands::Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                                    CommandValue*) {
    // This check also guarantees that SelectedElement below gives an element, which Positioned and
    // the style edit rely on.
    if (!Status(context, id).enabled) return CommandError::Disabled;
    if (id == IDM_2D_POSITION) {
        bool on = false;
        if (!FlagArgument(args.in, !context.aids().dragPositioned(), &on))
            return CommandError::WrongType;
        context.aids().set_dragPositioned(on);
        return CommandError::None;
    }
    Element* e = SelectedElement(context);
    bool on = false;
    if (!FlagArgument(args.in, !Positioned(e), &on)) return CommandError::WrongType;
    InlineStyle style(e);
    if (on) {
        style.Set(u"position", u"absolute");
    } else {
        // Back in the flow, where its offsets mean nothing any more.
        for (const char16_t* p : {u"position", u"left", u"top"}) style.Set(p, u"");
        // A style attribute with other properties stays; one left empty by the removals is taken
        // off.
        if (const std::u16string* v = e->GetAttribute(u"style"); v && v->empty())
            e->RemoveAttribute(u"style");
    }
    return CommandError::None;
}

}  // namespace html
