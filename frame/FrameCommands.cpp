/*
 * Fills the frame's command map with update handlers taken from the rules table, and with handlers
 * for the toolbar toggles, engine commands, navigation, user buttons and drop-down arrows. Those
 * that need the frame capture it by reference, so they must not run after it is destroyed. Engine
 * and browser calls go through Exec and WithBrowser, which do nothing until the engine is ready.
 */
#include "frame/FrameCommands.h"

#include "frame/CNSDIMenuFrameWnd.h"
#include "frame/EnablingRules.h"
#include "host/EngineReferences.h"
#include "platform/com/Variant.h"
#include "platform/html/browser/BrowserInterfaces.h"

namespace {

// The toolbar each view-tools toggle shows or hides.
constexpr std::pair<unsigned, int> kToggles[] = {
    {32868, kGeneralBarId}, {32870, kFormatBarId},   {32871, kTableBarId},
    {32872, kLookBarId},    {32882, kPositionBarId}, {32890, kFileBarId},
    {32782, kElementBarId}, {32891, kSpecialBarId},  {32815, kFormsBarId},
};

// A command that is one Exec on the engine's command target, no argument.
struct EngineCall {
    unsigned id;
    DWORD command;
    DWORD option = OLECMDEXECOPT_DONTPROMPTUSER;
    bool standardGroup = false;
};

// Only the print row belongs to the standard group; the others are sent to the engine's own group.
constexpr EngineCall kEngineCalls[] = {
    {32847, 2150, OLECMDEXECOPT_DODEFAULT},   // horizontal line
    {32862, 2168, OLECMDEXECOPT_PROMPTUSER},  // the engine's image dialog
    {57696, 90, OLECMDEXECOPT_PROMPTUSER},    // the engine's font dialog
    {32842, OLECMDID_PRINT, OLECMDEXECOPT_PROMPTUSER, true},
};

void Exec(const GUID* group, DWORD command, DWORD option, VARIANT* in = nullptr) {
    if (!host::EngineReady()) return;
    // Held for the length of the command.
    ComPtr<IOleCommandTarget> target = host::Engine().commandTarget;
    target->Exec(group, command, option, in, nullptr);
}

// Takes the method as a pointer so that Stop and Refresh share the readiness test and the
// interface query. A failed query makes the command do nothing.
void WithBrowser(HRESULT (IWebBrowser2::*call)()) {
    if (!host::EngineReady()) return;
    ComPtr<IWebBrowser2> browser;
    if (SUCCEEDED(host::Engine().browser.As(&browser)) && browser) (browser.get()->*call)();
}

}  // namespace

void MapFrameCommands(CNSDIMenuFrameWnd& frame) {
    CommandMap& map = frame.Commands();

    // Table and Own rows are skipped, since an update mapped here would replace one already mapped
    // by the part that handles the command. The reference to `rule` stays valid because the rows
    // are static.
    for (const CommandRule& rule : CommandRules())
        if (rule.rule != Rule::Table && rule.rule != Rule::Own)
            map.OnUpdate(rule.id,
                         [&frame, &rule](ui::CommandUI& ui) { ApplyRule(rule, frame, ui); });

    // Showing a toolbar from the menu leaves the control's property alone.
    for (auto [id, barId] : kToggles)
        map.On(id, [&frame, barId = barId] {
            // The bar's state is read at the click, so a hidden bar is shown and a shown one
            // hidden. Without a bar the command does nothing.
            if (CFrameToolBar* bar = frame.Bar(barId)) frame.ShowControlBar(bar, bar->isHidden());
        });

    // Each handler keeps its own copy of the row.
    for (const EngineCall& call : kEngineCalls)
        map.On(call.id, [call] {
            Exec(call.standardGroup ? nullptr : &CGID_MSHTML, call.command, call.option);
        });
    map.On(32892, [] { WithBrowser(&IWebBrowser2::Stop); });
    map.On(32893, [] { WithBrowser(&IWebBrowser2::Refresh); });

    map.OnRange(UserButtons::kFirstId, UserButtons::kLastCommandId,
                [&frame](unsigned id) { frame.PressUserButton(id); });

    // bottomLeft() lies on the button's last row of pixels, so one more puts the menu just below
    // it: a button at 100, 22 high, gives 122.
    map.OnDropDown(32851, [&frame](const QRect& button) {
        frame.TrackImageMenu(117, {106}, button.bottomLeft() + QPoint(0, 1));
    });
    map.OnDropDown(32789, [&frame](const QRect& button) {
        frame.TrackImageMenu(119, {118}, button.bottomLeft() + QPoint(0, 1));
    });
}
