/*
 * Holds formats for a caret until text arrives to carry them. The pending list lives in the
 * context, stamped with the caret's position and the document's version, and this code keeps
 * nothing itself. Keep edits the list, while Toggled and Value read it through Find. Typing must
 * call Take before it inserts, because the insertion makes the stamp out of date; afterwards it
 * calls Apply on the new text, or KeepAgain to stamp the list anew.
 */
#include "platform/html/commands/CaretFormatting.h"

#include <algorithm>

#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/FontFormat.h"
#include "platform/html/commands/FormatRange.h"
#include "platform/html/commands/TagFormat.h"
#include "platform/html/dom/CharacterData.h"
#include "platform/html/edit/TextWalker.h"

namespace html {

namespace {

// The formats kept for the caret at `at`, when they are still good there.
std::vector<CaretFormat>* KeptAt(EditContext& context, Position at) {
    CaretFormats& kept = context.caretFormats();
    // A stale list is only passed over here, not erased; the next Keep or Take overwrites it.
    if (kept.formats.empty() || kept.version != context.document()->version() || !(kept.at == at))
        return nullptr;
    return &kept.formats;
}

const CaretFormat* Find(EditContext& context, uint32_t id) {
    if (context.selection().kind() != Selection::Kind::None) return nullptr;
    const std::vector<CaretFormat>* kept = KeptAt(context, context.selection().caret());
    if (!kept) return nullptr;
    auto it =
        std::find_if(kept->begin(), kept->end(), [id](const CaretFormat& f) { return f.id == id; });
    return it == kept->end() ? nullptr : &*it;
}

}  // namespace

void CaretFormatting::Keep(EditContext& context, uint32_t id, std::u16string value) {
    if (context.selection().kind() != Selection::Kind::None) return;
    const Position caret = context.selection().caret();
    if (!KeptAt(context, caret))
        context.caretFormats() = {{}, caret, context.document()->version()};
    // From here the list carries the current stamp, freshly emptied if the old one had lapsed, so
    // nothing kept for another place mixes with the new entry.
    std::vector<CaretFormat>& kept = context.caretFormats().formats;
    auto drop = [&](uint32_t other) {
        auto it = std::find_if(kept.begin(), kept.end(),
                               [other](const CaretFormat& f) { return f.id == other; });
        if (it == kept.end()) return false;
        kept.erase(it);
        return true;
    };
    // A toggle asked for again is taken back; a value replaces the last.
    if (drop(id) && value.empty()) return;
    // The two exclude each other, so asking for one at the caret withdraws the other.
    if (id == IDM_SUBSCRIPT) drop(IDM_SUPERSCRIPT);
    if (id == IDM_SUPERSCRIPT) drop(IDM_SUBSCRIPT);
    kept.push_back({id, std::move(value)});
}

bool CaretFormatting::Toggled(EditContext& context, uint32_t id) {
    const CaretFormat* f = Find(context, id);
    // An empty value is what marks an entry as a toggle, so a kept font or colour answers false
    // here.
    return f && f->value.empty();
}

const std::u16string* CaretFormatting::Value(EditContext& context, uint32_t id) {
    const CaretFormat* f = Find(context, id);
    return f && !f->value.empty() ? &f->value : nullptr;
}

std::vector<CaretFormat> CaretFormatting::Take(EditContext& context) {
    std::vector<CaretFormat> formats;
    if (context.selection().kind() == Selection::Kind::None)
        if (std::vector<CaretFormat>* kept = KeptAt(context, context.selection().caret()))
            formats = std::move(*kept);
    // Cleared even when the list was stale or there is a selection, so a second Take gives nothing
    // until formats are kept again.
    context.caretFormats() = {};
    return formats;
}

void CaretFormatting::KeepAgain(EditContext& context, std::vector<CaretFormat> formats) {
    if (formats.empty() || context.selection().kind() != Selection::Kind::None) return;
    context.caretFormats() = {std::move(formats), context.selection().caret(),
                              context.document()->version()};
}

void CaretFormatting::Apply(EditContext& context, const std::vector<CaretFormat>& formats,
                            Position a, Position b) {
    if (formats.empty()) return;
    FormatRange range(context, a, b);
    for (const CaretFormat& f : formats) {
        if (!f.value.empty()) {
            FontFormat(FontFormat::KindOf(f.id), f.value).Apply(range);
            continue;
        }
        const TagFormat& tag = TagFormat::OfCommand(f.id);
        // A toggle is relative to what the text already has: typed inside bold with bold kept, the
        // text comes out of bold.
        if (tag.Covers(range))
            tag.Remove(range);
        else
            tag.Apply(range);
    }
    // The caret after the last of the text, inside the formats it got, so
    // what is typed next goes on in them.
    TextWalker walker(context.body());
    size_t offset = 0;
    bool crossed = false;
    Text* last = walker.TextAtOrBefore(range.end(), &offset, &crossed);
    // The end is read from the range after the formats have run, not from `b`, and falls back to
    // the bare range end when the walker finds no text.
    context.selection().CollapseTo(last ? Position{last, offset} : range.end());
}

}  // namespace html
