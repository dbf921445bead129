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

constexpr EngineCall kEngineCalls[] = {
    {32768, 16},  // cut
    {32774, 15},  // copy
    {32775, 26},  // paste
    {32769, 31},  // select all
    {32770, 17},  // delete
    {32776, OLECMDID_UNDO, OLECMDEXECOPT_DONTPROMPTUSER, true},
    {32777, 29},                              // redo
    {32845, 52},                              // bold
    {32844, 56},                              // italic
    {32846, 63},                              // underline
    {32850, 59},                              // align left
    {32856, 57},                              // align center
    {32853, 60},                              // align right
    {32858, 2186},                            // indent
    {32855, 2187},                            // outdent
    {32852, 2184},                            // numbered list
    {32854, 2185},                            // bullet list
    {32847, 2150, OLECMDEXECOPT_DODEFAULT},   // horizontal line
    {32862, 2168, OLECMDEXECOPT_PROMPTUSER},  // the engine's image dialog
    {32842, OLECMDID_PRINT, OLECMDEXECOPT_PROMPTUSER, true},
};

constexpr DWORD kForeColor = 55;
constexpr DWORD kBackColor = 51;

void Exec(const GUID* group, DWORD command, DWORD option, VARIANT* in = nullptr) {
    if (!host::EngineReady()) return;
    // Held for the length of the command.
    ComPtr<IOleCommandTarget> target = host::Engine().commandTarget;
    target->Exec(group, command, option, in, nullptr);
}

void WithBrowser(HRESULT (IWebBrowser2::*call)()) {
    if (!host::EngineReady()) return;
    ComPtr<IWebBrowser2> browser;
    if (SUCCEEDED(host::Engine().browser.As(&browser)) && browser) (browser.get()->*call)();
}

}  // namespace

void MapFrameCommands(CNSDIMenuFrameWnd& frame) {
    CommandMap& map = frame.Commands();

    for (const CommandRule& rule : CommandRules())
        if (rule.rule != Rule::Table && rule.rule != Rule::Own)
            map.OnUpdate(rule.id,
                         [&frame, &rule](ui::CommandUI& ui) { ApplyRule(rule, frame, ui); });

    // Showing a toolbar from the menu leaves the control's property alone.
    for (auto [id, barId] : kToggles)
        map.On(id, [&frame, barId = barId] {
            if (CFrameToolBar* bar = frame.Bar(barId)) frame.ShowControlBar(bar, bar->isHidden());
        });

    for (const EngineCall& call : kEngineCalls)
        map.On(call.id, [call] {
            Exec(call.standardGroup ? nullptr : &CGID_MSHTML, call.command, call.option);
        });
    // The colour buttons' button parts apply the current colours; their
    // arrows (the colour picker) belong to the formatting commands.
    map.On(32848, [&frame] {
        Variant colour(static_cast<int32_t>(frame.Settings().textColor));
        Exec(&CGID_MSHTML, kForeColor, OLECMDEXECOPT_DONTPROMPTUSER, &colour);
    });
    map.On(32849, [&frame] {
        Variant colour(static_cast<int32_t>(frame.Settings().backColor));
        Exec(&CGID_MSHTML, kBackColor, OLECMDEXECOPT_DONTPROMPTUSER, &colour);
    });
    map.On(32892, [] { WithBrowser(&IWebBrowser2::Stop); });
    map.On(32893, [] { WithBrowser(&IWebBrowser2::Refresh); });

    map.OnRange(UserButtons::kFirstId, UserButtons::kLastCommandId,
                [&frame](unsigned id) { frame.PressUserButton(id); });

    map.OnDropDown(32851, [&frame](const QRect& button) {
        frame.TrackImageMenu(117, {106}, button.bottomLeft() + QPoint(0, 1));
    });
    map.OnDropDown(32789, [&frame](const QRect& button) {
        frame.TrackImageMenu(119, {118}, button.bottomLeft() + QPoint(0, 1));
    });
}
