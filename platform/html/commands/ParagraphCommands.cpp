/*
 * Aligns, indents and outdents the paragraphs of the selection. Alignment is set on each paragraph
 * by itself, while indenting and outdenting work on groups of siblings, so neighbours share one
 * wrapper and leave it together. Status reads alignment through EffectiveAlign, which Justify also
 * asks whether "left" has to be written at all. For indent and outdent, Status returns the plain
 * editable state.
 */
#include "platform/html/commands/ParagraphCommands.h"

#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/CommandSupport.h"
#include "platform/html/commands/ElementEdit.h"
#include "platform/html/commands/Paragraphs.h"
#include "platform/html/dom/InlineStyle.h"

namespace html {

namespace {

// Whatever is not center or right gives "left", so this relies on being asked for the three
// justify commands alone.
const char16_t* AlignOf(uint32_t id) {
    return id == IDM_JUSTIFYCENTER ? u"center" : id == IDM_JUSTIFYRIGHT ? u"right" : u"left";
}

// Items and definitions have no align attribute of their own.
bool AlignsByStyle(const Element* e) {
    return e->Is(TAGID_LI) || e->Is(TAGID_DT) || e->Is(TAGID_DD);
}

// How text in `e` lines up: its own setting, else its nearest block's.
std::u16string EffectiveAlign(Element* e) {
    // Climbs until an element answers: a P without a setting inside a DIV aligned right gives
    // "right". Values are lowered so that "CENTER" in the markup equals what AlignOf returns.
    for (; e; e = e->parentElement()) {
        if (e->Is(TAGID_CENTER)) return u"center";
        if (const std::u16string* a = e->GetAttribute(u"align"); a && IsFlowBlock(e))
            return ToAsciiLower(*a);
        if (e->HasAttribute(u"style")) {
            std::u16string t = ToAsciiLower(InlineStyle(e).Get(u"text-align"));
            if (!t.empty()) return t;
        }
        if (e->Is(TAGID_BODY)) break;
    }
    // Nothing set up to BODY reads as left.
    return u"left";
}

void Justify(Element* p, const char16_t* align) {
    const bool byStyle = AlignsByStyle(p);
    // The paragraph's own setting comes off first, so that EffectiveAlign below sees what applies
    // without it.
    if (byStyle)
        InlineStyle(p).Set(u"text-align", u"");
    else
        p->RemoveAttribute(u"align");
    // Left is written only against something else: a P in a DIV aligned right gets align "left",
    // while one with nothing set around it stays without the attribute.
    if (std::u16string_view(align) == u"left" && EffectiveAlign(p) == u"left") return;
    if (byStyle)
        InlineStyle(p).Set(u"text-align", align);
    else
        p->SetAttribute(u"align", align);
}

void Indent(EditContext& context, const std::vector<Element*>& paragraphs) {
    for (const auto& group : SiblingGroups(paragraphs)) {
        Element* parent = group.front()->parentElement();
        // Items go into a list of their own kind nested in theirs.
        const std::u16string tag =
            group.front()->Is(TAGID_LI) && IsList(parent) ? parent->localName() : u"blockquote";
        // One wrapper takes the whole group. With items 2 and 3 of an OL selected, a new OL around
        // both stands between items 1 and 4.
        WrapSiblings(context, group.front(), group.back(), tag);
    }
}

void Outdent(EditContext& context, const std::vector<Element*>& paragraphs) {
    for (const auto& group : SiblingGroups(paragraphs)) {
        Element* first = group.front();
        Element* holder = nullptr;
        Element* parent = first->parentElement();
        if (!parent || !context.InBody(first)) continue;
        Element* grand = parent->parentElement();
        // Tested before the search for a quote, so an item of a nested list goes up one list level
        // even when a BLOCKQUOTE lies around the lists. Items of an outermost list take the other
        // branch.
        if (first->Is(TAGID_LI) && IsList(parent) && grand &&
            (IsList(grand) || grand->Is(TAGID_LI))) {
            holder = parent;  // a nested list: its items go up a level
        } else {
            // Finds the nearest BLOCKQUOTE, but stops at BODY and at a table cell: outdenting text
            // in a cell must not split a quote that surrounds the table.
            for (Element* e = parent;
                 e && !e->Is(TAGID_BODY) && !e->Is(TAGID_TD) && !e->Is(TAGID_TH);
                 e = e->parentElement())
                if (e->Is(TAGID_BLOCKQUOTE)) {
                    holder = e;
                    break;
                }
        }
        // Neither a nested list nor a quote to leave, so the group stays where it is.
        if (!holder) continue;
        // Just the group's piece is unwrapped: with the second of three quoted paragraphs
        // selected, the first and third stay quoted.
        if (Element* piece = IsolateGroup(context, holder, first, group.back()))
            context.edit().Unwrap(piece);
    }
}

}  // namespace

bool ParagraphCommands::Handles(CommandGroup group, uint32_t id) const {
    return group == CommandGroup::Engine &&
           (id == IDM_JUSTIFYLEFT || id == IDM_JUSTIFYCENTER || id == IDM_JUSTIFYRIGHT ||
            id == IDM_INDENT || id == IDM_OUTDENT);
}

CommandStatus ParagraphCommands::Status(EditContext& context, uint32_t id) {
    CommandStatus s = EditableStatus(context);
    if (!s.enabled || id == IDM_INDENT || id == IDM_OUTDENT) return s;
    auto range = FormatRange::FromSelection(context, false);
    std::vector<Element*> paragraphs = Paragraphs(*range, false);
    // No paragraphs means not latched, and a single paragraph aligned another way turns it off for
    // the whole selection.
    s.latched = !paragraphs.empty();
    for (Element* p : paragraphs) s.latched = s.latched && EffectiveAlign(p) == AlignOf(id);
    return s;
}

CommandError ParagraphCommands::Exec(EditContext& context, uint32_t id, const CommandArgs&,
                                     CommandValue*) {
    if (!Editable(context)) return CommandError::Disabled;
    auto range = FormatRange::FromSelection(context, false);
    // Taken once, before any change, so the loops and groups below work from this list and not
    // from the altered tree.
    std::vector<Element*> paragraphs = Paragraphs(*range, true);
    switch (id) {
        case IDM_INDENT:
            Indent(context, paragraphs);
            break;
        case IDM_OUTDENT:
            Outdent(context, paragraphs);
            break;
        default:
            for (Element* p : paragraphs) Justify(p, AlignOf(id));
    }
    range->Select();
    return CommandError::None;
}

}  // namespace html
