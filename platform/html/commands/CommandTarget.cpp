/*
 * Routes a command number to the family that answers it. Status, Exec and Value all go through
 * Find, which first turns standard editing numbers into engine ones and then asks the families in
 * turn. Exec adds the undo step around the family's work, while Value asks for the current value
 * without one. FromName only looks up a script's name; the caller passes the group and number it
 * gives to the other methods.
 */
#include "platform/html/commands/CommandTarget.h"

#include <memory>
#include <vector>

#include "platform/html/commands/BlockFormatCommands.h"
#include "platform/html/commands/ClipboardCommands.h"
#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/DesignAidCommands.h"
#include "platform/html/commands/EditingCommands.h"
#include "platform/html/commands/FileCommands.h"
#include "platform/html/commands/FontCommands.h"
#include "platform/html/commands/InlineCommands.h"
#include "platform/html/commands/InsertCommands.h"
#include "platform/html/commands/ListCommands.h"
#include "platform/html/commands/ParagraphCommands.h"
#include "platform/html/commands/PositionCommands.h"
#include "platform/html/dom/Element.h"
#include "platform/html/edit/EditContext.h"

namespace html {

namespace {

// Every family, made once; they keep no state of their own.
const std::vector<std::unique_ptr<CommandFamily>>& Families() {
    // Built on first use and never freed, so the family pointers Find returns stay good until the
    // process ends. A new family has to be added here to be reachable.
    static const auto* families = [] {
        auto* list = new std::vector<std::unique_ptr<CommandFamily>>;
        list->push_back(std::make_unique<EditingCommands>());
        list->push_back(std::make_unique<InlineCommands>());
        list->push_back(std::make_unique<FontCommands>());
        list->push_back(std::make_unique<ParagraphCommands>());
        list->push_back(std::make_unique<ListCommands>());
        list->push_back(std::make_unique<BlockFormatCommands>());
        list->push_back(std::make_unique<ClipboardCommands>());
        list->push_back(std::make_unique<InsertCommands>());
        list->push_back(std::make_unique<PositionCommands>());
        list->push_back(std::make_unique<DesignAidCommands>());
        list->push_back(std::make_unique<FileCommands>());
        return list;
    }();
    return *families;
}

// The standard group's editing numbers are the engine's commands.
bool ToEngine(uint32_t standard, uint32_t* engine) {
    // The two groups reuse the same numbers for different commands, so the group must change
    // together with the number: standard 12 becomes engine 15, copy, while standard 15 is undo and
    // stays in its own group.
    static const struct {
        uint32_t standard, engine;
    } kMap[] = {{11, IDM_CUT},  {12, IDM_COPY},      {13, IDM_PASTE},
                {16, IDM_REDO}, {17, IDM_SELECTALL}, {33, IDM_DELETE}};
    for (const auto& m : kMap)
        if (m.standard == standard) return *engine = m.engine, true;
    return false;
}

// Rewrites the caller's group and id in place when the number is translated, so the family is
// later called with the engine's number and not the standard one. Returns null when no family
// claims the pair.
CommandFamily* Find(CommandGroup* group, uint32_t* id) {
    uint32_t engine = 0;
    if (*group == CommandGroup::Standard && ToEngine(*id, &engine)) {
        *group = CommandGroup::Engine;
        *id = engine;
    }
    // The first family that claims a number gets it, so two families claiming the same one would
    // be settled by their order in the list.
    for (const auto& f : Families())
        if (f->Handles(*group, *id)) return f.get();
    return nullptr;
}

}  // namespace

CommandStatus CommandTarget::Status(EditContext& context, CommandGroup group, uint32_t id) {
    CommandFamily* f = Find(&group, &id);
    // With no family the default status has every flag clear, which tells an unknown command from
    // a known one that is disabled.
    return f ? f->Status(context, id) : CommandStatus{};
}

CommandError CommandTarget::Exec(EditContext& context, CommandGroup group, uint32_t id,
                                 const CommandArgs& args, CommandValue* out) {
    CommandFamily* f = Find(&group, &id);
    if (!f) return CommandError::NotSupported;
    // Stands in for a null `out`, so a family can write its result without checking the pointer.
    CommandValue ignored;
    if (!f->RunsInUndoUnit(id)) return f->Exec(context, id, args, out ? out : &ignored);
    // Lives until the family's Exec has returned, so all the changes it makes fall inside one
    // step. Undo itself must not be wrapped this way, hence the test above.
    UndoScope step(&context);
    return f->Exec(context, id, args, out ? out : &ignored);
}

// Unlike Exec, this needs a non-null `out`. It is emptied first, so no old value is left there
// when the command is unknown or has no value.
CommandError CommandTarget::Value(EditContext& context, CommandGroup group, uint32_t id,
                                  CommandValue* out) {
    *out = std::monostate{};
    CommandFamily* f = Find(&group, &id);
    if (!f) return CommandError::NotSupported;
    // A known command without a value is not an error: the caller gets None and an empty result.
    // Going on to Exec would run the command instead of asking it.
    if (!f->HasValue(id)) return CommandError::None;
    CommandArgs args;
    // With no input set, this flag is what makes a family report its value rather than act.
    args.wantsValue = true;
    return f->Exec(context, id, args, out);
}

bool CommandTarget::FromName(std::u16string_view name, Named* out) {
    static const struct {
        const char16_t* name;
        CommandGroup group;
        uint32_t id;
    } kNames[] = {
        {u"Undo", CommandGroup::Standard, STDCMD_UNDO},
        {u"Redo", CommandGroup::Engine, IDM_REDO},
        {u"Delete", CommandGroup::Engine, IDM_DELETE},
        {u"SelectAll", CommandGroup::Engine, IDM_SELECTALL},
        {u"Cut", CommandGroup::Engine, IDM_CUT},
        {u"Copy", CommandGroup::Engine, IDM_COPY},
        {u"Paste", CommandGroup::Engine, IDM_PASTE},
        {u"Bold", CommandGroup::Engine, IDM_BOLD},
        {u"Italic", CommandGroup::Engine, IDM_ITALIC},
        {u"Underline", CommandGroup::Engine, IDM_UNDERLINE},
        {u"Subscript", CommandGroup::Engine, IDM_SUBSCRIPT},
        {u"Superscript", CommandGroup::Engine, IDM_SUPERSCRIPT},
        {u"CreateLink", CommandGroup::Engine, IDM_HYPERLINK},
        {u"InsertOrderedList", CommandGroup::Engine, IDM_ORDERLIST},
        {u"InsertUnorderedList", CommandGroup::Engine, IDM_UNORDERLIST},
        {u"Indent", CommandGroup::Engine, IDM_INDENT},
        {u"Outdent", CommandGroup::Engine, IDM_OUTDENT},
        {u"JustifyLeft", CommandGroup::Engine, IDM_JUSTIFYLEFT},
        {u"JustifyCenter", CommandGroup::Engine, IDM_JUSTIFYCENTER},
        {u"JustifyRight", CommandGroup::Engine, IDM_JUSTIFYRIGHT},
        {u"ForeColor", CommandGroup::Engine, IDM_FORECOLOR},
        {u"BackColor", CommandGroup::Engine, IDM_BACKCOLOR},
        {u"FontName", CommandGroup::Engine, IDM_FONTNAME},
        {u"FontSize", CommandGroup::Engine, IDM_FONTSIZE},
        {u"FormatBlock", CommandGroup::Engine, IDM_BLOCKFMT},
        {u"InsertHorizontalRule", CommandGroup::Engine, IDM_HORIZONTALLINE},
        {u"InsertImage", CommandGroup::Engine, IDM_IMAGE},
        {u"Print", CommandGroup::Standard, STDCMD_PRINT},
    };
    // The name must match in full, apart from case; on false `*out` is left untouched.
    for (const auto& n : kNames)
        if (EqualsIgnoringCase(name, n.name)) return *out = {n.group, n.id}, true;
    return false;
}

}  // namespace html
