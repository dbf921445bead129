/*
 * Implements the commands that list the block formats, report the selection's format and apply a
 * new one. Exec tells reading from applying by its input: no input with a value wanted reads, and
 * a format name applies. Both work on the paragraphs of the selection, and both use kFormats to
 * pass between the names callers see and the tags in the document. List formats are handed to
 * MakeList for all the paragraphs together, while the others go through SetParagraph one at a
 * time.
 */
#include "platform/html/commands/BlockFormatCommands.h"

#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/CommandSupport.h"
#include "platform/html/commands/ElementEdit.h"
#include "platform/html/commands/ListEdit.h"
#include "platform/html/commands/Paragraphs.h"

namespace html {

namespace {

struct Format {
    const char16_t* name;
    const char16_t* tag;
    bool list;
};

// The order here is the order in which IDM_GETBLOCKFMTS lists the names. The flag marks tags that
// are list containers, which FormatOf looks for around an item rather than on the paragraph
// itself.
constexpr Format kFormats[] = {
    {u"Normal", u"p", false},        {u"Formatted", u"pre", false},
    {u"Address", u"address", false}, {u"Heading 1", u"h1", false},
    {u"Heading 2", u"h2", false},    {u"Heading 3", u"h3", false},
    {u"Heading 4", u"h4", false},    {u"Heading 5", u"h5", false},
    {u"Heading 6", u"h6", false},    {u"Numbered List", u"ol", true},
    {u"Bulleted List", u"ul", true}, {u"Directory List", u"dir", true},
    {u"Menu List", u"menu", true},   {u"Definition Term", u"dt", false},
    {u"Definition", u"dd", false},
};

const Format* FormatNamed(std::u16string_view name) {
    for (const Format& f : kFormats)
        if (EqualsIgnoringCase(name, f.name)) return &f;
    return nullptr;
}

// The format a paragraph (or a container of loose text) is in.
const char16_t* FormatOf(const Element* p) {
    const Element* parent = p->parentElement();
    // A list item, or a block directly inside one, takes the name of the list: both the li and the
    // p in <ol><li><p> give "Numbered List". An li with no matching list is "Normal", but an h1 in
    // such an li goes on to the loop below and gives "Heading 1".
    if (p->Is(TAGID_LI) || (parent && parent->Is(TAGID_LI) && !p->Is(TAGID_LI))) {
        const Element* item = p->Is(TAGID_LI) ? p : parent;
        const Element* list = item->parentElement();
        if (IsList(list))
            for (const Format& f : kFormats)
                if (f.list && list->localName() == f.tag) return f.name;
        if (p->Is(TAGID_LI)) return u"Normal";
    }
    for (const Format& f : kFormats)
        if (!f.list && p->localName() == f.tag) return f.name;
    return u"Normal";
}

bool IsItemPart(const Element* p) {
    return p->Is(TAGID_LI) || p->Is(TAGID_DT) || p->Is(TAGID_DD);
}

void SetParagraph(EditContext& context, Element* p, const Format& f) {
    std::u16string_view tag = f.tag;
    if (p->Is(TAGID_LI)) {
        // The item stays; the format goes on the block it holds, or a new one.
        Element* inner = AsElement(p->firstChild());
        // True only when the item holds one paragraph block and nothing else, not even loose text
        // beside it.
        bool single = inner && inner == p->lastChild() && IsParagraph(inner);
        if (tag == u"p" || tag == u"dt" || tag == u"dd") {
            if (single) context.edit().Unwrap(inner);
            return;
        }
        // With Heading 1, <li><p>a</p></li> becomes <li><h1>a</h1></li> by renaming, and
        // <li>a</li> gets a new h1 around its content. An empty item is left alone.
        if (single)
            Rename(context, inner, tag);
        else if (p->firstChild())
            WrapSiblings(context, p->firstChild(), p->lastChild(), tag);
        return;
    }
    if (p->localName() == tag) return;
    Ref<Element> made = Rename(context, p, tag, !IsItemPart(p));
    // A term or definition belongs in a dl, so one is put around the new element unless its parent
    // already is one.
    if ((tag == u"dt" || tag == u"dd") && !made->parentElement()->Is(TAGID_DL))
        WrapSiblings(context, made.get(), made.get(), u"dl");
}

}  // namespace

bool BlockFormatCommands::Handles(CommandGroup group, uint32_t id) const {
    return group == CommandGroup::Engine && (id == IDM_GETBLOCKFMTS || id == IDM_BLOCKFMT);
}

CommandStatus BlockFormatCommands::Status(EditContext& context, uint32_t id) {
    return id == IDM_GETBLOCKFMTS ? CommandStatus::Enabled() : EditableStatus(context);
}

bool BlockFormatCommands::HasValue(uint32_t) const {
    return true;
}

// Listing the names changes nothing and needs no undo unit.
bool BlockFormatCommands::RunsInUndoUnit(uint32_t id) const {
    return id == IDM_BLOCKFMT;
}

CommandError BlockFormatCommands::Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                                       CommandValue* out) {
    if (id == IDM_GETBLOCKFMTS) {
        std::vector<std::u16string> names;
        for (const Format& f : kFormats) names.emplace_back(f.name);
        *out = std::move(names);
        return CommandError::None;
    }
    // Comes after the listing branch, so the names can be had even where nothing is editable, in
    // line with Status.
    if (!Editable(context)) return CommandError::Disabled;
    auto range = FormatRange::FromSelection(context, false);
    if (std::holds_alternative<std::monostate>(args.in)) {
        if (!args.wantsValue) return CommandError::BadArgument;
        const char16_t* name = nullptr;
        for (Element* p : Paragraphs(*range, false)) {
            const char16_t* n = FormatOf(p);
            // Compares the text, not the pointers. Two h1 paragraphs give "Heading 1"; an h1
            // followed by a p stops here with an empty value, meaning mixed. With no paragraphs at
            // all the answer is "Normal".
            if (name && std::u16string_view(name) != n) {
                *out = std::monostate{};
                return CommandError::None;
            }
            name = n;
        }
        *out = std::u16string(name ? name : u"Normal");
        return CommandError::None;
    }
    const auto* name = std::get_if<std::u16string>(&args.in);
    if (!name) return CommandError::WrongType;
    const Format* f = FormatNamed(*name);
    if (!f) return CommandError::BadArgument;
    // The list is gathered in full before any change, so renaming and wrapping in the loop do not
    // disturb the walk.
    std::vector<Element*> paragraphs = Paragraphs(*range, true);
    if (f->list) {
        MakeList(context, paragraphs, f->tag);
    } else {
        for (Element* p : paragraphs) SetParagraph(context, p, *f);
    }
    // Puts the selection back on the range taken before the edits.
    range->Select();
    return CommandError::None;
}

}  // namespace html
