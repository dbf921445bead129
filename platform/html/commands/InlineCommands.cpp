#include "platform/html/commands/InlineCommands.h"

#include <algorithm>

#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/CommandSupport.h"
#include "platform/html/commands/FormatRange.h"
#include "platform/html/commands/TagFormat.h"
#include "platform/html/dom/CharacterData.h"
#include "platform/html/edit/TextWalker.h"

namespace html {

namespace {

const TagFormat& FormatOf(uint32_t id) {
    switch (id) {
        case IDM_BOLD:
            return TagFormat::Bold();
        case IDM_ITALIC:
            return TagFormat::Italic();
        case IDM_UNDERLINE:
            return TagFormat::Underline();
        case IDM_SUBSCRIPT:
            return TagFormat::Subscript();
        default:
            return TagFormat::Superscript();
    }
}

// The formats kept for the caret at `at`, when they are still good there.
std::vector<uint32_t>* KeptAt(EditContext& context, Position at) {
    CaretFormats& kept = context.caretFormats();
    if (kept.ids.empty() || kept.version != context.document()->version() || !(kept.at == at))
        return nullptr;
    return &kept.ids;
}

bool Kept(EditContext& context, uint32_t id) {
    if (context.selection().kind() != Selection::Kind::None) return false;
    const std::vector<uint32_t>* ids = KeptAt(context, context.selection().caret());
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

// Toggles `id` among the formats kept for the caret.
void Keep(EditContext& context, uint32_t id) {
    const Position caret = context.selection().caret();
    if (!KeptAt(context, caret))
        context.caretFormats() = {{}, caret, context.document()->version()};
    std::vector<uint32_t>& ids = context.caretFormats().ids;
    auto drop = [&](uint32_t other) {
        auto it = std::find(ids.begin(), ids.end(), other);
        if (it == ids.end()) return false;
        ids.erase(it);
        return true;
    };
    if (drop(id)) return;
    if (id == IDM_SUBSCRIPT) drop(IDM_SUPERSCRIPT);
    if (id == IDM_SUPERSCRIPT) drop(IDM_SUBSCRIPT);
    ids.push_back(id);
}

}  // namespace

bool InlineCommands::Handles(CommandGroup group, uint32_t id) const {
    return group == CommandGroup::Engine &&
           (id == IDM_BOLD || id == IDM_ITALIC || id == IDM_UNDERLINE || id == IDM_SUBSCRIPT ||
            id == IDM_SUPERSCRIPT);
}

CommandStatus InlineCommands::Status(EditContext& context, uint32_t id) {
    CommandStatus s = EditableStatus(context);
    if (!s.enabled) return s;
    auto range = FormatRange::FromSelection(context, false);
    s.latched = range && FormatOf(id).Covers(*range);
    if (Kept(context, id)) s.latched = !s.latched;
    return s;
}

CommandError InlineCommands::Exec(EditContext& context, uint32_t id, const CommandArgs&,
                                  CommandValue*) {
    if (!Editable(context)) return CommandError::Disabled;
    auto range = FormatRange::FromSelection(context, true);
    if (range->collapsed()) {
        if (context.selection().kind() == Selection::Kind::None) Keep(context, id);
        return CommandError::None;
    }
    const TagFormat& f = FormatOf(id);
    // Subscript and superscript come off when either end of the selection
    // has them, as the editor's buttons read them.
    auto atEnd = [&](Position p) {
        FormatRange at(context, p, p);
        return f.Covers(at);
    };
    const bool script = id == IDM_SUBSCRIPT || id == IDM_SUPERSCRIPT;
    if (f.Covers(*range) || (script && (atEnd(range->start()) || atEnd(range->end())))) {
        f.Remove(*range);
    } else {
        if (id == IDM_SUBSCRIPT) FormatOf(IDM_SUPERSCRIPT).Remove(*range);
        if (id == IDM_SUPERSCRIPT) FormatOf(IDM_SUBSCRIPT).Remove(*range);
        f.Apply(*range);
    }
    range->Select();
    return CommandError::None;
}

std::vector<uint32_t> InlineCommands::TakeCaretFormats(EditContext& context) {
    std::vector<uint32_t> ids;
    if (context.selection().kind() == Selection::Kind::None)
        if (std::vector<uint32_t>* kept = KeptAt(context, context.selection().caret()))
            ids = std::move(*kept);
    context.caretFormats() = {};
    return ids;
}

void InlineCommands::KeepCaretFormats(EditContext& context, std::vector<uint32_t> ids) {
    if (ids.empty() || context.selection().kind() != Selection::Kind::None) return;
    context.caretFormats() = {std::move(ids), context.selection().caret(),
                              context.document()->version()};
}

void InlineCommands::ApplyFormats(EditContext& context, const std::vector<uint32_t>& ids,
                                  Position a, Position b) {
    if (ids.empty()) return;
    FormatRange range(context, a, b);
    for (uint32_t id : ids) {
        const TagFormat& f = FormatOf(id);
        if (f.Covers(range))
            f.Remove(range);
        else
            f.Apply(range);
    }
    // The caret after the last of the text, inside the formats it got, so
    // what is typed next goes on in them.
    TextWalker walker(context.body());
    size_t offset = 0;
    bool crossed = false;
    Text* last = walker.TextAtOrBefore(range.end(), &offset, &crossed);
    context.selection().CollapseTo(last ? Position{last, offset} : range.end());
}

}  // namespace html
