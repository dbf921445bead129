// Commands reach their handlers through the frame's one map, and every
// button and menu item is enabled and checked by its command's rule.
#include <QTest>

#include "frame/CViewTabs.h"
#include "frame/EnablingRules.h"
#include "frame/FrameMessages.h"
#include "frame/tests/FrameFixture.h"
#include "platform/com/OleInPlace.h"
#include "platform/com/Variant.h"

namespace {

CommandState After(DWORD status, bool checks, CommandState start) {
    ui::MenuItem item;
    item.enabled = start.enabled;
    item.checked = start.checked;
    ui::MenuCommandUI ui(item);
    ApplyEngineStatus(status, checks, ui);
    return {item.enabled, item.checked};
}

TEST(EngineStatus, TheFlagsDecideAndADisabledCommandIsNeverEnabled) {
    constexpr CommandState on{true, false}, off{false, false}, offChecked{false, true},
        onChecked{true, true};
    struct Case {
        DWORD status;
        bool checks;
        CommandState start, end;
    } cases[] = {
        {0, true, onChecked, off},  // not supported
        {1, true, onChecked, off},  // supported, not enabled
        {1, false, onChecked, offChecked},
        {3, true, offChecked, on},  // enabled
        {3, false, offChecked, onChecked},
        {7, true, off, onChecked},  // enabled and latched: bold text, a list
        {7, false, off, on},
        {5, true, on, offChecked},  // latched but not enabled
        {11, true, onChecked, on},  // mixed selection
        {15, true, onChecked, on},
    };
    for (const Case& c : cases)
        EXPECT_EQ(After(c.status, c.checks, c.start), c.end)
            << "status " << c.status << (c.checks ? " with" : " without") << " check mark";
}

// Gives every command of `rule` a handler, as the parts handling them will.
void HandleAll(CNSDIMenuFrameWnd& frame, Rule rule) {
    for (const CommandRule& r : CommandRules())
        if (r.rule == rule) frame.Commands().On(r.id, [] {});
}

TEST_F(FrameTest, TheEngineIsAskedInItsOwnGroupOrTheStandardOne) {
    Make();
    UseTarget();
    HandleAll(*frame, Rule::Engine);
    target->status = {{{true, 52}, 3},   // bold
                      {{true, 15}, 1},   // copy: in the engine's group
                      {{false, 15}, 3},  // undo: in the standard group
                      {{true, 2184}, 7}, {{true, 2185}, 3}, {{true, 56}, 7}};
    EXPECT_EQ(StateOf(32845), (CommandState{true, false}));
    EXPECT_EQ(StateOf(32774), (CommandState{false, false}));
    EXPECT_EQ(StateOf(32776), (CommandState{true, false}));
    EXPECT_EQ(StateOf(32852), (CommandState{true, true})) << "the numbered list shows its check";
    EXPECT_EQ(StateOf(32854), (CommandState{true, false}));
    EXPECT_EQ(StateOf(32844), (CommandState{true, false})) << "italic is never drawn checked";
}

TEST_F(FrameTest, WhileLoadingOnlyTheTwoNavigationCommandsStayEnabled) {
    Make();
    Settle();
    UseTarget();
    HandleAll(*frame, Rule::Engine);
    for (const CommandRule& r : CommandRules())
        if (r.rule == Rule::Engine) target->status[{!r.standardGroup, r.engineCommand}] = 3;
    frame->UpdateCommandUI();
    std::vector<unsigned> engineButtons;
    for (const FrameBar& info : FrameBars())
        for (unsigned id : frame->Bar(info.barId)->Items())
            if (const CommandRule* r = FindCommandRule(id); r && r->rule == Rule::Engine)
                engineButtons.push_back(id);
    ASSERT_GT(engineButtons.size(), 40u);
    for (unsigned id : engineButtons) EXPECT_TRUE(StateOf(id).enabled) << id;

    frame->Settings().busy = 1;
    for (unsigned id : engineButtons) EXPECT_FALSE(StateOf(id).enabled) << id;
    EXPECT_TRUE(StateOf(32892).enabled) << "Cancel any pending navigation";
    EXPECT_TRUE(StateOf(32893).enabled) << "Refresh";
    EXPECT_FALSE(StateOf(32886).enabled) << "design rule: off while busy";
}

TEST_F(FrameTest, TheSourceTabDisablesEngineAndDesignCommandsButNotTheViewToggles) {
    Make();
    Settle();
    UseTarget();
    for (Rule rule : {Rule::Engine, Rule::Design, Rule::Setting}) HandleAll(*frame, rule);
    for (const CommandRule& r : CommandRules())
        if (r.rule == Rule::Engine) target->status[{!r.standardGroup, r.engineCommand}] = 3;
    frame->Settings().grid = 1;
    EXPECT_EQ(StateOf(32778), (CommandState{true, true}));
    frame->ViewTabs()->SetCurSel(CViewTabs::kSource);
    frame->Settings().grid = 0;
    for (const CommandRule& r : CommandRules()) {
        if (r.rule != Rule::Engine && r.rule != Rule::Design && r.rule != Rule::Setting &&
            r.rule != Rule::Navigation)
            continue;
        ui::MenuItem item;
        item.id = r.id;
        ui::MenuCommandUI ui(item);
        frame->UpdateCommand(ui);
        EXPECT_FALSE(item.enabled) << r.id;
    }
    EXPECT_EQ(StateOf(32778), (CommandState{false, true})) << "a disabled setting keeps its check";

    driver->QueueMenuPick(32871);
    frame->ShowViewToolsMenu(QPoint(5, 5));
    ASSERT_EQ(driver->Menus().size(), 1u);
    ui::Menu shown = driver->Menus()[0].menu;
    shown.ForEachCommand([](ui::MenuItem& item) { EXPECT_TRUE(item.enabled) << item.id; });
    EXPECT_TRUE(frame->Bar(NamedBar::Table)->isHidden()) << "and they still work";
}

TEST_F(FrameTest, SettingDesignAndNavigationRulesFollowTheDocumentsDesignMode) {
    Make();
    UseDocument();
    Record(32864);  // show tags: a setting
    Record(32883);  // design
    frame->Settings().showTags = 1;
    EXPECT_EQ(StateOf(32864), (CommandState{true, true}));
    frame->Settings().showTags = 0;
    EXPECT_EQ(StateOf(32864), (CommandState{true, false}));
    EXPECT_TRUE(StateOf(32883).enabled);
    EXPECT_TRUE(StateOf(32892).enabled);
    frame->Settings().busy = 1;
    frame->Settings().showTags = 1;
    EXPECT_EQ(StateOf(32864), (CommandState{false, false})) << "disabled: the check is left";
    EXPECT_FALSE(StateOf(32883).enabled);
    EXPECT_TRUE(StateOf(32892).enabled) << "navigation does not mind Busy";
    frame->Settings().busy = 0;

    ASSERT_EQ(document->put_designMode(Bstr("Off").get()), S_OK);
    for (unsigned id : {32864u, 32883u, 32892u, 32845u}) EXPECT_FALSE(StateOf(id).enabled) << id;
    host::ClearEngine();
    EXPECT_FALSE(StateOf(32883).enabled) << "no document: not in design mode";
    EXPECT_FALSE(StateOf(32845).enabled) << "the engine rule changes nothing without an engine";
}

TEST_F(FrameTest, ACommandWithoutAHandlerIsDisabledAndMappingOneTakesItOver) {
    Make();
    UseDocument();
    EXPECT_FALSE(StateOf(32827).enabled) << "table commands are not built yet";
    EXPECT_FALSE(StateOf(32772).enabled) << "nor spell checking";
    EXPECT_FALSE(StateOf(32883).enabled) << "nor Insert HTML";
    EXPECT_TRUE(StateOf(32847).enabled) << "the horizontal line is the engine's own command";
    EXPECT_TRUE(StateOf(32892).enabled) << "stop is the browser's own call";

    Record(32845);
    frame->Commands().OnUpdate(32845, [](ui::CommandUI& ui) {
        ui.Enable(true);
        ui.SetCheck(true);
    });
    EXPECT_EQ(StateOf(32845), (CommandState{true, true}));
    SendMessage(frame->Hwnd(), WM_COMMAND, 32845, 0);
    EXPECT_EQ(log, std::vector<std::string>{"command 32845/0"}) << "and nothing else ran";
    EXPECT_EQ(Body(), "<P id=\"t\">text</P>");

    int ran = 0;
    int hook = CNSDIMenuFrameWnd::AddCreateHook(
        [&ran](CNSDIMenuFrameWnd& f) { f.Commands().On(32827, [&ran] { ++ran; }); });
    frame.reset();
    Make();
    CNSDIMenuFrameWnd::RemoveCreateHook(hook);
    EXPECT_TRUE(StateOf(32827).enabled) << "a part maps its commands from a creation hook";
    SendMessage(frame->Hwnd(), WM_COMMAND, 32827, 0);
    EXPECT_EQ(ran, 1);
}

TEST_F(FrameTest, ThePlainEngineCommandsAreSentAsTheyAre) {
    Make();
    UseTarget();
    for (const CommandRule& r : CommandRules())
        if (r.rule == Rule::Engine) target->status[{!r.standardGroup, r.engineCommand}] = 3;
    // The editing and formatting commands are mapped by their own part.
    const std::pair<unsigned, const char*> cases[] = {
        {32847, "engine:2150/0"}, {32862, "engine:2168/1"}, {32842, "standard:6/1"}};
    for (auto [id, exec] : cases) {
        target->execs.clear();
        SendMessage(frame->Hwnd(), WM_COMMAND, id, 0);
        EXPECT_EQ(target->execs, std::vector<std::string>{exec}) << id;
    }
    host::ClearEngine();
    target->execs.clear();
    SendMessage(frame->Hwnd(), WM_COMMAND, 32847, 0);
    EXPECT_TRUE(target->execs.empty()) << "nothing without the engine";
}

TEST_F(FrameTest, TheToolbarTogglesShowAndHideTheirBarsAndLeaveThePropertiesAlone) {
    ControlProperties properties;
    properties.tableBar = 0;
    Make(properties);
    Settle();
    const std::pair<unsigned, NamedBar> toggles[] = {
        {32868, NamedBar::General}, {32870, NamedBar::Format},   {32871, NamedBar::Table},
        {32872, NamedBar::Look},    {32882, NamedBar::Position}, {32890, NamedBar::File},
        {32782, NamedBar::Element}, {32891, NamedBar::Special},  {32815, NamedBar::Forms},
    };
    for (auto [id, bar] : toggles) {
        bool hidden = frame->Bar(bar)->isHidden();
        SendMessage(frame->Hwnd(), WM_COMMAND, id, 0);
        EXPECT_EQ(frame->Bar(bar)->isHidden(), !hidden) << id;
        SendMessage(frame->Hwnd(), WM_COMMAND, id, 0);
        EXPECT_EQ(frame->Bar(bar)->isHidden(), hidden) << id;
    }
    SendMessage(frame->Hwnd(), WM_COMMAND, 32871, 0);
    EXPECT_FALSE(frame->Bar(NamedBar::Table)->isHidden());
    EXPECT_EQ(frame->Properties().tableBar, 0) << "the property is as the host put it";
}

TEST_F(FrameTest, ButtonsFollowTheEngineOnEachTickAndAtOnceOnACommandStateChange) {
    Make();
    Settle();
    UseTarget();
    HandleAll(*frame, Rule::Engine);
    target->status[{true, 52}] = 3;
    QTest::qWait(250);
    EXPECT_TRUE(frame->Bar(NamedBar::Format)->ActionOf(32845)->isEnabled()) << "the timer";

    KillTimer(frame->Hwnd(), CNSDIMenuFrameWnd::kTimerId);
    target->status[{true, 52}] = 1;
    target->status[{true, 31}] = 3;  // select all
    PostMessage(frame->Hwnd(), WM_CURAT_COMMANDSTATE, 0, 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->Bar(NamedBar::Format)->ActionOf(32845)->isEnabled()) << "0x04FF";

    target->status[{true, 31}] = 1;  // select all
    target->status[{true, 16}] = 3;  // cut
    ASSERT_TRUE(frame->Bar(NamedBar::General)->ActionOf(32769)->isEnabled());
    SendMessage(frame->Hwnd(), WM_CURAT_CONTEXTMENU, 10, 10);
    ASSERT_EQ(driver->Menus().size(), 1u);
    const ui::Menu& shown = driver->Menus()[0].menu;
    EXPECT_FALSE(shown.Find(32769)->enabled) << "a menu's items are updated as it opens";
    EXPECT_TRUE(shown.Find(32768)->enabled);
}

// A browser whose in-place active object answers keys as told.
class FakeBrowser : public host::testing::BrowserStandInOf<FakeBrowser, IOleInPlaceActiveObject> {
  public:
    HRESULT GetWindow(HWND*) override { return E_NOTIMPL; }
    HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT TranslateAccelerator(LPMSG message) override {
        keys.push_back(message->wParam);
        return answer;
    }
    HRESULT OnFrameWindowActivate(BOOL) override { return S_OK; }
    HRESULT OnDocWindowActivate(BOOL) override { return S_OK; }
    HRESULT ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    HRESULT EnableModeless(BOOL) override { return S_OK; }
    HRESULT answer = S_OK;
    std::vector<WPARAM> keys;
};

TEST_F(FrameTest, KeysAreOfferedToTheBrowserUnlessTheSourceTabIsCurrent) {
    Make();
    const MSG key{nullptr, WM_KEYDOWN, 'B', 0, 0, {}};
    EXPECT_FALSE(frame->TranslateKeyboardMessage(key)) << "no engine";
    UseDocument();
    EXPECT_FALSE(frame->TranslateKeyboardMessage(key)) << "a browser without the interface";
    auto browser = com::MakeCom<FakeBrowser>();
    host::Engine().browser = ComPtr<IWebBrowser2>(browser.get());
    EXPECT_TRUE(frame->TranslateKeyboardMessage(key));
    browser->answer = S_FALSE;
    EXPECT_FALSE(frame->TranslateKeyboardMessage(key)) << "declined";
    browser->answer = S_OK;
    frame->ViewTabs()->SetCurSel(CViewTabs::kSource);
    EXPECT_FALSE(frame->TranslateKeyboardMessage(key));
    EXPECT_EQ(browser->keys.size(), 2u) << "the Source tab keeps its keys";
}

}  // namespace
