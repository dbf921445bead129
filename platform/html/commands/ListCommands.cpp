/*
 * Toggles the paragraphs of the selection into and out of a list, with ListEdit doing the tree
 * work. Status and Exec put the same question to AllInList, so the latched state tells which way
 * the command will go.
 */
#include "platform/html/commands/ListCommands.h"

#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/CommandSupport.h"
#include "platform/html/commands/ListEdit.h"
#include "platform/html/commands/Paragraphs.h"

namespace html {

namespace {

std::u16string_view TagOf(uint32_t id) {
    // Handles admits two ids, so anything but the ordered one means bullets.
    return id == IDM_ORDERLIST ? u"ol" : u"ul";
}

}  // namespace

bool ListCommands::Handles(CommandGroup group, uint32_t id) const {
    return group == CommandGroup::Engine && (id == IDM_ORDERLIST || id == IDM_UNORDERLIST);
}

CommandStatus ListCommands::Status(EditContext& context, uint32_t id) {
    CommandStatus s = EditableStatus(context);
    if (!s.enabled) return s;
    auto range = FormatRange::FromSelection(context, false);
    s.latched = AllInList(Paragraphs(*range, false), TagOf(id));
    return s;
}

CommandError ListCommands::Exec(EditContext& context, uint32_t id, const CommandArgs&,
                                CommandValue*) {
    if (!Editable(context)) return CommandError::Disabled;
    auto range = FormatRange::FromSelection(context, false);
    std::vector<Element*> paragraphs = Paragraphs(*range, true);
    // One loose paragraph among items is enough to fail this test, so a mixed selection becomes a
    // list throughout before a further run can take it apart.
    if (AllInList(paragraphs, TagOf(id)))
        RemoveFromList(context, paragraphs);
    else
        MakeList(context, paragraphs, TagOf(id));
    range->Select();
    return CommandError::None;
}

}  // namespace html
