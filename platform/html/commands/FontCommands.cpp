/*
 * Reads and sets the font name, size and colours, directly or through the font dialog. Arguments
 * become markup strings first, then FontFormat applies them over a FormatRange built from the
 * selection; a query runs the other way, from markup back to a command value. At a bare caret
 * there is no text to format, so the value goes to CaretFormatting, which later queries consult
 * before the document. Bad arguments are refused before any markup changes.
 */
#include "platform/html/commands/FontCommands.h"

#include "platform/html/commands/CaretFormatting.h"
#include "platform/html/commands/Colors.h"
#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/CommandSupport.h"
#include "platform/html/commands/FontFormat.h"
#include "platform/html/commands/TagFormat.h"
#include "platform/html/services/PromptService.h"

namespace html {

namespace {

// The argument as the value markup carries; an error for one the command
// does not take.
CommandError ToMarkupValue(uint32_t id, const CommandValue& in, std::u16string* out) {
    // A name of only spaces or tabs is refused, but an accepted one is passed on untrimmed.
    if (id == IDM_FONTNAME) {
        const auto* s = std::get_if<std::u16string>(&in);
        if (!s) return CommandError::WrongType;
        if (s->find_first_not_of(u" \t") == std::u16string::npos) return CommandError::BadArgument;
        *out = *s;
        return CommandError::None;
    }
    if (id == IDM_FONTSIZE) {
        int32_t n = 0;
        // A size comes as an integer or a one-character string, so "3" works and "10" is a bad
        // argument. A letter needs no test of its own: "a" gives 97 - 48 = 49, which the range
        // check below turns down.
        if (const int32_t* i = std::get_if<int32_t>(&in))
            n = *i;
        else if (const auto* s = std::get_if<std::u16string>(&in); s && s->size() == 1)
            n = (*s)[0] - u'0';
        else
            return std::holds_alternative<std::u16string>(in) ? CommandError::BadArgument
                                                              : CommandError::WrongType;
        if (n < 1 || n > 7) return CommandError::BadArgument;
        *out = std::u16string(1, static_cast<char16_t>(u'0' + n));
        return CommandError::None;
    }
    uint32_t bgr = 0;
    if (const int32_t* i = std::get_if<int32_t>(&in)) {
        // Integer colours have red in the low byte and must leave the top byte clear: 255 is pure
        // red and becomes "#ff0000".
        if (*i < 0 || *i > 0xFFFFFF) return CommandError::BadArgument;
        bgr = static_cast<uint32_t>(*i);
    } else if (const auto* s = std::get_if<std::u16string>(&in)) {
        if (!ParseColor(*s, &bgr)) return CommandError::BadArgument;
    } else {
        return CommandError::WrongType;
    }
    *out = FormatColor(bgr);
    return CommandError::None;
}

// The engine's answer for a value markup carries.
CommandValue FromMarkupValue(uint32_t id, const std::u16string& v) {
    if (id == IDM_FONTNAME) return v;
    // Relies on values already normalised to a single digit from 1 to 7; an empty string must not
    // get here.
    if (id == IDM_FONTSIZE) return static_cast<int32_t>(v[0] - u'0');
    uint32_t bgr = 0;
    ParseColor(v, &bgr);
    return static_cast<int32_t>(bgr);
}

// What text reads as when nothing around it sets the format. The last case is the background,
// white.
CommandValue Default(uint32_t id) {
    switch (id) {
        case IDM_FONTNAME:
            return std::u16string(u"Times New Roman");
        case IDM_FONTSIZE:
            return int32_t{3};
        case IDM_FORECOLOR:
            return int32_t{0};
        default:
            return int32_t{0xFFFFFF};
    }
}

// A value kept for the caret wins over the document, as the markup there does not show it yet. An
// empty result means the selected text differs, which is not the same as text with no value, for
// which the default is given.
CommandValue Current(EditContext& context, uint32_t id) {
    if (const std::u16string* kept = CaretFormatting::Value(context, id))
        return FromMarkupValue(id, *kept);
    auto range = FormatRange::FromSelection(context, false);
    if (!range) return Default(id);
    InlineFormat::Reading r = FontFormat(FontFormat::KindOf(id)).Read(*range);
    if (r.mixed) return std::monostate{};
    return r.value ? FromMarkupValue(id, *r.value) : Default(id);
}

}  // namespace

bool FontCommands::Handles(CommandGroup group, uint32_t id) const {
    return group == CommandGroup::Engine &&
           (id == IDM_FONTNAME || id == IDM_FONTSIZE || id == IDM_FORECOLOR ||
            id == IDM_BACKCOLOR || id == IDM_FONT);
}

CommandStatus FontCommands::Status(EditContext& context, uint32_t) {
    return EditableStatus(context);
}

bool FontCommands::HasValue(uint32_t id) const {
    return id != IDM_FONT;
}

CommandError FontCommands::Exec(EditContext& context, uint32_t id, const CommandArgs& args,
                                CommandValue* out) {
    // Tested before the argument is looked at, so asking for the current value also needs editable
    // content.
    if (!Editable(context)) return CommandError::Disabled;
    if (id == IDM_FONT) return FontDialog(context, args);
    // No argument makes this a query, valid only if the caller wants a value back.
    if (std::holds_alternative<std::monostate>(args.in)) {
        if (!args.wantsValue) return CommandError::BadArgument;
        *out = Current(context, id);
        return CommandError::None;
    }
    std::u16string value;
    if (CommandError e = ToMarkupValue(id, args.in, &value); e != CommandError::None) return e;
    // Passing true lets a caret inside a word stand for that word; a caret at a word's edge leaves
    // the range collapsed.
    auto range = FormatRange::FromSelection(context, true);
    if (range->collapsed()) {
        CaretFormatting::Keep(context, id, std::move(value));
        return CommandError::None;
    }
    FontFormat(FontFormat::KindOf(id), value).Apply(*range);
    // Applying may rebuild the elements around the text, so the selection is set again from the
    // range, which puts a caret back in its word rather than selecting it.
    range->Select();
    return CommandError::None;
}

CommandError FontCommands::FontDialog(EditContext& context, const CommandArgs& args) {
    // The dialog is the whole command: without leave to ask it does nothing.
    if (!args.prompt) return CommandError::Cancelled;
    FontChoice choice;
    CommandValue face = Current(context, IDM_FONTNAME), size = Current(context, IDM_FONTSIZE),
                 color = Current(context, IDM_FORECOLOR);
    // A mixed property comes back without a value, so its field is left as it was constructed and
    // the dialog is not told a false one.
    if (const auto* f = std::get_if<std::u16string>(&face)) choice.face = *f;
    if (const int32_t* n = std::get_if<int32_t>(&size)) choice.size = *n;
    if (const int32_t* c = std::get_if<int32_t>(&color)) choice.color = static_cast<uint32_t>(*c);
    auto range = FormatRange::FromSelection(context, true);
    // Pairs each on/off format with its dialog field, so one table serves both for filling the
    // dialog and for applying the answer.
    const struct {
        const TagFormat& format;
        std::optional<bool> FontChoice::*field;
    } toggles[] = {{TagFormat::Bold(), &FontChoice::bold},
                   {TagFormat::Italic(), &FontChoice::italic},
                   {TagFormat::Underline(), &FontChoice::underline},
                   {TagFormat::Strikeout(), &FontChoice::strikeout}};
    for (const auto& t : toggles) choice.*t.field = t.format.Covers(*range);
    // The state as offered, kept to tell the user's changes from values that merely came back.
    const FontChoice before = choice;
    if (!PromptService::Get().FontDialog(&choice)) return CommandError::Cancelled;
    // All checks on the answer come before the first edit, so a refused one leaves the document as
    // it was.
    if (choice.size && (*choice.size < 1 || *choice.size > 7)) return CommandError::BadArgument;
    if (choice.color && *choice.color > 0xFFFFFF) return CommandError::BadArgument;
    if (range->collapsed()) return CommandError::None;
    // Only what the user changed is put on, so a mixed selection keeps the
    // rest as it was.
    if (!choice.face.empty() && choice.face != before.face)
        FontFormat(FontFormat::Kind::Face, choice.face).Apply(*range);
    // An unset size differs from any chosen one: choosing 3 over mixed sizes applies it, but 3
    // over an even 3 does nothing.
    if (choice.size && choice.size != before.size)
        FontFormat(FontFormat::Kind::Size,
                   std::u16string(1, static_cast<char16_t>(u'0' + *choice.size)))
            .Apply(*range);
    if (choice.color && choice.color != before.color)
        FontFormat(FontFormat::Kind::Color, FormatColor(*choice.color)).Apply(*range);
    for (const auto& t : toggles) {
        const std::optional<bool>& now = choice.*t.field;
        // Skips a toggle left undecided or unchanged; bold going from true to false reaches
        // Remove.
        if (!now || now == before.*t.field) continue;
        if (*now)
            t.format.Apply(*range);
        else
            t.format.Remove(*range);
    }
    // One range serves all the changes above, so the selection needs setting only once, at the
    // end.
    range->Select();
    return CommandError::None;
}

}  // namespace html
