/*
 * Builds a detached element for a command and puts it in place of the selection by pasting its
 * markup, or wraps selected text in a link through LinkFormat. Exec sends images and links to
 * their own methods, makes the horizontal line directly and looks the other ids up in kControls. A
 * string argument or the image dialog supplies the values. Arguments are checked before the
 * document is touched, so a refused one leaves it unchanged.
 */
#include "platform/html/commands/InsertCommands.h"

#include <optional>
#include <string>

#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/CommandSupport.h"
#include "platform/html/commands/InlineFormat.h"
#include "platform/html/dom/Serializer.h"
#include "platform/html/edit/TextRange.h"
#include "platform/html/services/PromptService.h"

namespace html {

namespace {

struct Control {
    uint32_t id;
    const char16_t* tag;
    const char16_t* type;   // null: none
    const char16_t* value;  // null: none
};

// Handles accepts the ids listed here and Exec builds the element from the row, so a control that
// needs no more than a type and a value takes just a new row. The two SELECT rows are alike; Exec
// tells them apart by giving the list box a size.
constexpr Control kControls[] = {
    {IDM_INSINPUTBUTTON, u"input", u"button", u"Button"},
    {IDM_INSINPUTRESET, u"input", u"reset", u"Reset"},
    {IDM_INSINPUTSUBMIT, u"input", u"submit", u"Submit"},
    {IDM_TEXTBOX, u"input", u"text", nullptr},
    {IDM_INSINPUTPASSWORD, u"input", u"password", nullptr},
    {IDM_INSINPUTHIDDEN, u"input", u"hidden", nullptr},
    {IDM_CHECKBOX, u"input", u"checkbox", nullptr},
    {IDM_RADIOBUTTON, u"input", u"radio", nullptr},
    {IDM_TEXTAREA, u"textarea", nullptr, nullptr},
    {IDM_DROPDOWNBOX, u"select", nullptr, nullptr},
    {IDM_LISTBOX, u"select", nullptr, nullptr},
};

const Control* ControlFor(uint32_t id) {
    for (const Control& c : kControls)
        if (c.id == id) return &c;
    return nullptr;
}

// Puts `e` (detached) in place of the selection through a paste of its
// markup, which splits paragraphs for a block as typing would, and leaves
// the caret after it.
void InsertAtSelection(EditContext& context, Element* e) {
    Selection& s = context.selection();
    if (s.kind() != Selection::Kind::None) s.Clear();
    auto range = SelectionTextRange(Shared(context));
    if (!range) return;
    // What enters the document is parsed from the markup, and `e` itself stays detached.
    // Attributes and children must therefore be in place before this call, and later changes to
    // `e` would not show.
    range->pasteHTML(Serializer::OuterHtml(e));
    s.CollapseTo(range->end());
}

// The one image a control selection holds, else null.
Element* SelectedImage(EditContext& context) {
    const Selection& s = context.selection();
    // With two images selected this gives null, and Image takes the path that inserts a new one.
    if (s.kind() != Selection::Kind::Control || s.controls().size() != 1) return nullptr;
    Element* e = s.controls().front().get();
    return e->Is(TAGID_IMG) ? e : nullptr;
}

// An empty value removes the attribute instead of leaving it there empty, so alt text cleared in
// the dialog takes `alt` off.
void SetOrDrop(Element* e, std::u16string_view name, std::u16string_view value) {
    if (value.empty())
        e->RemoveAttribute(name);
    else
        e->SetAttribute(name, value);
}

// Zero is a value and is written as "0"; the attribute goes when there is no number.
void SetOrDrop(Element* e, std::u16string_view name, const std::optional<int32_t>& value) {
    if (!value) {
        e->RemoveAttribute(name);
        return;
    }
    std::string n = std::to_string(*value);
    // The characters are ASCII digits or a minus sign, so widening them one by one gives the same
    // text in UTF-16.
    e->SetAttribute(name, std::u16string(n.begin(), n.end()));
}

// Accepts nothing but decimal digits. The limit of nine keeps `n` within int32_t, as the largest
// result is 999999999. "12" is read as 1, then 1 * 10 + 2 = 12, while "-1", "50%" and an empty
// string give no number.
std::optional<int32_t> Number(const Element* e, std::u16string_view name) {
    const std::u16string* v = e->GetAttribute(name);
    if (!v || v->empty() || v->size() > 9) return std::nullopt;
    int32_t n = 0;
    for (char16_t c : *v) {
        if (c < u'0' || c > u'9') return std::nullopt;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// A link: an A with an address, taken off and put on like a format.
class LinkFormat final : public InlineFormat {
  public:
    explicit LinkFormat(std::u16string href = {}) : href_(std::move(href)) {}
    // An A without an address, such as a named anchor, gives no value, so the lookup goes on to
    // its ancestors. Carries passes over it in the same way, and Remove leaves it in place.
    std::optional<std::u16string> ValueOf(Element& e) const override {
        if (const std::u16string* h = e.Is(TAGID_A) ? e.GetAttribute(u"href") : nullptr) return *h;
        return std::nullopt;
    }
    bool Carries(Element& e) const override { return e.Is(TAGID_A) && e.HasAttribute(u"href"); }
    void Strip(EditContext& context, Element* e) const override {
        // Keeps `e` alive while it is taken out of the tree.
        Ref<Element> keep(e);
        e->RemoveAttribute(u"href");
        // An anchor that still has a name or another attribute stays, no longer a link.
        UnwrapIfBare(context, e);
    }
    Ref<Element> Make(Document* document) const override {
        Ref<Element> a = document->CreateElementById(TAGID_A);
        a->SetAttribute(u"href", href_);
        return a;
    }

  private:
    // Make is what uses this; reading and stripping work on links to any address.
    std::u16string href_;
};

}  // namespace

bool InsertCommands::Handles(CommandGroup group, uint32_t id) const {
    return group == CommandGroup::Engine &&
           (ControlFor(id) || id == IDM_HORIZONTALLINE || id == IDM_IMAGE || id == IDM_HYPERLINK);
}

CommandStatus InsertCommands::Status(EditContext& context, uint32_t) {
    return EditableStatus(context);
}

CommandError InsertCommands::Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                                  CommandValue*) {
    if (!Editable(context)) return CommandError::Disabled;
    if (id == IDM_IMAGE) return Image(context, args);
    if (id == IDM_HYPERLINK) return Hyperlink(context, args);
    Document* doc = context.document();
    if (id == IDM_HORIZONTALLINE) {
        // Done before the argument is looked at, so a horizontal line ignores one.
        InsertAtSelection(context, doc->CreateElementById(TAGID_HR).get());
        return CommandError::None;
    }
    // Besides the ids dealt with above, Handles admits just those in the table, so the lookup
    // finds a row for any id that passed it.
    const Control* c = ControlFor(id);
    Ref<Element> e = doc->CreateElement(c->tag);
    if (c->type) e->SetAttribute(u"type", c->type);
    if (c->value) e->SetAttribute(u"value", c->value);
    if (id == IDM_LISTBOX) e->SetAttribute(u"size", u"2");
    // An empty string is accepted and sets no id. A value that is neither a string nor absent is
    // refused while `e` is still detached.
    if (const auto* name = std::get_if<std::u16string>(&args.in)) {
        if (!name->empty()) e->SetAttribute(u"id", *name);
    } else if (!std::holds_alternative<std::monostate>(args.in)) {
        return CommandError::WrongType;
    }
    InsertAtSelection(context, e.get());
    return CommandError::None;
}

CommandError InsertCommands::Image(EditContext& context, const CommandArgs& args) {
    Element* selected = SelectedImage(context);
    ImageChoice choice;
    // The choice starts from what the image has now, so the dialog can show it, and a command that
    // brings just a new address keeps the alternative text and alignment.
    if (selected) {
        choice.src = selected->AttributeOr(u"src");
        choice.alt = selected->AttributeOr(u"alt");
        choice.align = selected->AttributeOr(u"align");
        choice.border = Number(selected, u"border");
        choice.hspace = Number(selected, u"hspace");
        choice.vspace = Number(selected, u"vspace");
    }
    // An address in the argument skips the dialog even when a prompt is allowed. An empty string
    // counts as no address and goes on to the prompt.
    if (const auto* src = std::get_if<std::u16string>(&args.in); src && !src->empty()) {
        choice.src = *src;
    } else if (!std::holds_alternative<std::monostate>(args.in) &&
               !std::holds_alternative<std::u16string>(args.in)) {
        return CommandError::WrongType;
    } else if (!args.prompt) {
        return CommandError::BadArgument;
    } else if (!PromptService::Get().ImageDialog(&choice)) {
        return CommandError::Cancelled;
    }
    // Catches a dialog that was accepted without an address.
    if (choice.src.empty()) return CommandError::BadArgument;
    Ref<Element> img =
        selected ? Ref<Element>(selected) : context.document()->CreateElementById(TAGID_IMG);
    SetOrDrop(img.get(), u"src", choice.src);
    SetOrDrop(img.get(), u"alt", choice.alt);
    SetOrDrop(img.get(), u"align", choice.align);
    SetOrDrop(img.get(), u"border", choice.border);
    SetOrDrop(img.get(), u"hspace", choice.hspace);
    SetOrDrop(img.get(), u"vspace", choice.vspace);
    // A selected image was changed where it stands. A new one goes in last, once its attributes
    // are set.
    if (!selected) InsertAtSelection(context, img.get());
    return CommandError::None;
}

CommandError InsertCommands::Hyperlink(EditContext& context, const CommandArgs& args) {
    const auto* href = std::get_if<std::u16string>(&args.in);
    if (!href && !std::holds_alternative<std::monostate>(args.in)) return CommandError::WrongType;
    // The engine has no link dialog of its own: the editor brings one.
    if (!href) return args.prompt ? CommandError::Cancelled : CommandError::BadArgument;
    if (href->empty()) return CommandError::BadArgument;
    // With false, a caret inside a word stays a caret, so the address is inserted as text and the
    // word is not linked.
    auto range = FormatRange::FromSelection(context, false);
    if (range->collapsed()) {
        Ref<Element> a = LinkFormat(*href).Make(context.document());
        a->AppendChild(context.document()->CreateText(*href));
        InsertAtSelection(context, a.get());
        return CommandError::None;
    }
    // Apply takes old links off the range before it wraps. With "one two" linked and "two"
    // selected, "one " keeps the old address and "two" gets the new one.
    LinkFormat(*href).Apply(*range);
    range->Select();
    return CommandError::None;
}

}  // namespace html
