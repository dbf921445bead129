#include "editing/FormattingCommands.h"

#include <QComboBox>
#include <memory>

#include "editing/CColorPopup.h"
#include "editing/FormatLists.h"
#include "editing/SubSupCommand.h"
#include "frame/CNSDIMenuFrameWnd.h"
#include "host/EngineOperations.h"
#include "platform/com/Variant.h"
#include "platform/html/commands/CommandIds.h"

namespace editing {
namespace {

using namespace html;

// A command that is one Exec with no argument.
struct EngineCall {
    unsigned id;
    DWORD command;
    bool standardGroup = false;  // undo alone goes to the standard group
};

constexpr EngineCall kCalls[] = {
    {32768, IDM_CUT},          {32774, IDM_COPY},        {32775, IDM_PASTE},
    {32769, IDM_SELECTALL},    {32770, IDM_DELETE},      {32776, STDCMD_UNDO, true},
    {32777, IDM_REDO},         {32845, IDM_BOLD},        {32844, IDM_ITALIC},
    {32846, IDM_UNDERLINE},    {32850, IDM_JUSTIFYLEFT}, {32856, IDM_JUSTIFYCENTER},
    {32853, IDM_JUSTIFYRIGHT}, {32858, IDM_INDENT},      {32855, IDM_OUTDENT},
    {32852, IDM_ORDERLIST},    {32854, IDM_UNORDERLIST},
};

constexpr unsigned kTextColorButton = 32848;
constexpr unsigned kBackColorButton = 32849;
constexpr unsigned kFontDialog = 57696;
constexpr unsigned kSuperscript = 32783;
constexpr unsigned kSubscript = 32784;
constexpr unsigned kSelectionChanged = 1;  // a list's notification

HRESULT Exec(const GUID* group, DWORD command, DWORD option, VARIANT* in = nullptr) {
    if (!host::EngineReady()) return E_FAIL;
    // Held for the length of the command.
    ComPtr<IOleCommandTarget> target = host::Engine().commandTarget;
    return target->Exec(group, command, option, in, nullptr);
}

// The colour button's current colour, and the engine command it applies.
COLORREF& CurrentColor(CNSDIMenuFrameWnd& frame, unsigned button) {
    return button == kTextColorButton ? frame.Settings().textColor : frame.Settings().backColor;
}

void ApplyColor(CNSDIMenuFrameWnd& frame, unsigned button) {
    Variant color(static_cast<int32_t>(CurrentColor(frame, button)));
    Exec(&CGID_MSHTML, button == kTextColorButton ? IDM_FORECOLOR : IDM_BACKCOLOR,
         OLECMDEXECOPT_DONTPROMPTUSER, &color);
}

void PickColor(CNSDIMenuFrameWnd& frame, unsigned button, const QRect& screen) {
    if (!host::EngineReady()) return;
    COLORREF picked = 0;
    // Below the button's lower-left corner; a popup that could not be shown
    // changes nothing.
    if (FAILED(ShowColorPopup(&frame, screen.left(), screen.top() + screen.height(),
                              CurrentColor(frame, button), &picked)))
        return;
    CurrentColor(frame, button) = picked;
    ApplyColor(frame, button);
}

void FontDialog(CNSDIMenuFrameWnd& frame) {
    if (!host::EngineReady()) return;
    // The engine asks and applies; the lists then show what it made.
    Exec(&CGID_MSHTML, IDM_FONT, OLECMDEXECOPT_PROMPTUSER);
    format_lists::SelectFontEntries(frame);
}

// The chosen item of list `id`, or nothing when none is chosen.
void OnListChoice(CNSDIMenuFrameWnd& frame, unsigned id) {
    QComboBox* list = frame.Combo(id);
    if (!list || list->currentIndex() < 0 || !host::EngineReady()) return;
    const int item = list->currentIndex();
    Variant value;
    DWORD command = IDM_BLOCKFMT;
    if (id == CNSDIMenuFrameWnd::kSizeCombo) {
        command = IDM_FONTSIZE;
        value = Variant(static_cast<int32_t>(list->itemData(item).toInt()));
    } else {
        if (id == CNSDIMenuFrameWnd::kFontCombo) command = IDM_FONTNAME;
        value = Variant(list->itemText(item).toStdU16String());
    }
    Exec(&CGID_MSHTML, command, OLECMDEXECOPT_DONTPROMPTUSER, &value);
}

// Runs `then` after whatever the hook did before.
void Chain(std::function<void()>& hook, std::function<void()> then) {
    hook = [before = std::move(hook), then = std::move(then)] {
        if (before) before();
        then();
    };
}

}  // namespace

void MapFormattingCommands(CNSDIMenuFrameWnd& frame) {
    CommandMap& map = frame.Commands();
    for (const EngineCall& call : kCalls)
        map.On(call.id, [call] {
            Exec(call.standardGroup ? nullptr : &CGID_MSHTML, call.command,
                 OLECMDEXECOPT_DONTPROMPTUSER);
        });

    for (unsigned button : {kTextColorButton, kBackColorButton}) {
        map.On(button, [&frame, button] { ApplyColor(frame, button); });
        map.OnDropDown(button,
                       [&frame, button](const QRect& screen) { PickColor(frame, button, screen); });
    }
    map.On(kFontDialog, [&frame] { FontDialog(frame); });
    for (unsigned list : {CNSDIMenuFrameWnd::kBlockFormatCombo, CNSDIMenuFrameWnd::kFontCombo,
                          CNSDIMenuFrameWnd::kSizeCombo})
        map.On(
            list, [&frame, list] { OnListChoice(frame, list); }, kSelectionChanged);

    const std::pair<unsigned, const SubSupCommand::Kind*> twins[] = {
        {kSuperscript, &SubSupCommand::kSuperscript}, {kSubscript, &SubSupCommand::kSubscript}};
    for (auto [id, kind] : twins) {
        // The flags live as long as the frame's map, which holds the command.
        auto command = std::make_shared<SubSupCommand>(*kind);
        map.On(id, [command] { command->Run(); });
        map.OnUpdate(id, [command, &frame](ui::CommandUI& ui) { command->Update(frame, ui); });
    }

    CNSDIMenuFrameWnd::Hooks& hooks = frame.hooks();
    Chain(hooks.selectFormatCombos, [&frame] { format_lists::SelectAllEntries(frame); });
    Chain(hooks.documentComplete, [&frame] { format_lists::FillBlockFormats(frame); });
    Chain(hooks.firstSync, [&frame] { format_lists::SynchroniseOnce(frame); });
}

}  // namespace editing
