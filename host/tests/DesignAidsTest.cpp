// The design aids' commands and the Properties dialog, on a frame offscreen
// with a real document, answered through the scripted driver.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "control/CuratInterfaces.h"
#include "frame/tests/FrameFixture.h"
#include "host/CPropertiesDlg.h"
#include "host/DesignAidCommands.h"
#include "host/DesignAids.h"
#include "host/EngineOperations.h"
#include "host/Grid.h"
#include "host/Snap.h"
#include "host/tests/DialogShots.h"
#include "platform/com/OleControl.h"
#include "platform/html/behaviors/BehaviorHost.h"
#include "platform/html/com/ElementObject.h"
#include "platform/html/edit/EditContext.h"

namespace {

// A browser that records what its control interface is told.
class ControlBrowser final : public host::testing::BrowserStandInOf<ControlBrowser, IOleControl> {
  public:
    using BrowserStandInOf::BrowserStandInOf;
    HRESULT GetControlInfo(CONTROLINFO*) override { return E_NOTIMPL; }
    HRESULT OnMnemonic(MSG*) override { return E_NOTIMPL; }
    // Keeps every notification in order, repeats included, so a test can prove that exactly one
    // was sent, or none.
    HRESULT OnAmbientPropertyChange(DISPID id) override {
        changes.push_back(id);
        return S_OK;
    }
    HRESULT FreezeEvents(BOOL) override { return S_OK; }
    std::vector<DISPID> changes;
};

class DesignAidsTest : public FrameTest {
  protected:
    // The frame must exist before the commands are mapped onto it. The recording browser wraps the
    // fixture's document and then takes the browser's place in the engine references. The current
    // grid and edit host are process-wide, so both are emptied here, lest one from an earlier test
    // be taken for this test's own.
    void SetUp() override {
        FrameTest::SetUp();
        Make();
        host::MapDesignAidCommands(*frame);
        UseDocument(u"<p>text</p>");
        ComPtr<IDispatch> disp;
        document->QueryInterface(IID_PPV_ARGS(disp.put()));
        browser = com::MakeCom<ControlBrowser>(disp.get());
        host::Engine().browser = ComPtr<IWebBrowser2>(browser.get());
        host::CurrentGrid() = nullptr;
        host::CurrentSnap() = nullptr;
    }
    // Lets go of the grid and the edit host while the fixture's frame and document are still
    // there.
    void TearDown() override {
        host::CurrentGrid() = nullptr;
        host::CurrentSnap() = nullptr;
        FrameTest::TearDown();
    }

    // Reaches the engine's own document object from the COM one by way of the body element, and
    // looks it up afresh on each call, so it follows a later UseDocument.
    html::Document* Doc() {
        ComPtr<IHTMLElement> body;
        document->get_body(body.put());
        return html::ElementObject::ElementOf(body.get())->document();
    }
    html::DesignAids& Aids() { return html::EditContext::For(Doc())->aids(); }
    // The grid sizes of the body's painters, in attach order.
    std::vector<LONG> Grids() {
        std::vector<LONG> sizes;
        // A painter that is not a grid still adds an entry, of 0. An empty result therefore means
        // that the body has no painters at all, and a single size means that the grid is the only
        // one.
        for (const html::PainterEntry& p : html::BehaviorHost::Of(Doc())->Painters(Doc()->body())) {
            ComPtr<IGrid> grid;
            LONG size = 0;
            if (SUCCEEDED(p.painter->QueryInterface(IID_PPV_ARGS(grid.put()))))
                grid->get_GridSize(&size);
            sizes.push_back(size);
        }
        return sizes;
    }
    // Routing must succeed even where the command then has nothing to do, as before the engine is
    // ready. A failed assertion here leaves only this helper; the test goes on.
    void Press(unsigned id) { ASSERT_TRUE(frame->Commands().Route(id)); }

    ComPtr<ControlBrowser> browser;
};

using Sizes = std::vector<LONG>;

TEST_F(DesignAidsTest, ShowTagsEmptiesAndRebuildsTheWholeGlyphTable) {
    ASSERT_EQ(frame->Settings().showTags, 1);
    // The setting starts at 1 while the engine's table is still empty, so the 17 entries checked
    // below can only come from the second press.
    Press(32864);
    EXPECT_EQ(frame->Settings().showTags, 0);
    EXPECT_TRUE(Aids().glyphs().empty());
    Press(32864);
    EXPECT_EQ(frame->Settings().showTags, 1);
    EXPECT_EQ(Aids().glyphs().entries().size(), 17u);
}

TEST_F(DesignAidsTest, ShowBordersGivesTheEngineTheNewSetting) {
    Press(32863);
    EXPECT_EQ(frame->Settings().showZeroBorders, 0);
    EXPECT_FALSE(Aids().zeroBorders());
    Press(32863);
    EXPECT_TRUE(Aids().zeroBorders());
}

TEST_F(DesignAidsTest, TheGridIsAttachedToTheBodyWithTheSnapIncrementAndRemovedAgain) {
    // Differs from the default of 50, so the size found on the painter must have come from the
    // setting.
    frame->Settings().snapIncrement = 30;
    Press(32778);
    EXPECT_EQ(frame->Settings().grid, 1);
    EXPECT_EQ(Grids(), Sizes{30});
    // The cookie is what shows the frame that a grid is attached; it goes back to 0 with the
    // removal.
    EXPECT_NE(frame->Settings().gridCookie, 0);
    ASSERT_TRUE(host::CurrentGrid());
    Press(32778);
    EXPECT_EQ(frame->Settings().grid, 0);
    EXPECT_EQ(Grids(), Sizes{});
    EXPECT_EQ(frame->Settings().gridCookie, 0);
    EXPECT_FALSE(host::CurrentGrid());
}

TEST_F(DesignAidsTest, ANewDocumentsGridIsTheOneThatTakesTheStep) {
    // A grid left on an earlier document (not removed when the document
    // went) must not keep the new document's grid from its step.
    Press(32778);
    // Holding a reference keeps the earlier grid alive, so the new one cannot be given the same
    // address and the comparison at the end is sound.
    ComPtr<IGrid> earlier = host::CurrentGrid();
    UseDocument(u"<p>another</p>");
    // Attaches a grid to the new document at the old step of 50. The second call, with the step at
    // 10, must change that grid and not add another, which would give two sizes.
    host::ApplyGrid(true);
    frame->Settings().snapIncrement = 10;
    host::ApplyGrid(true);  // again on the same body: still one grid
    EXPECT_EQ(Grids(), Sizes{10});
    EXPECT_NE(host::CurrentGrid().get(), earlier.get());
}

TEST_F(DesignAidsTest, AWholeDocumentWriteKeepsTheGridShown) {
    Press(32778);
    ASSERT_EQ(Grids(), Sizes{50});
    // With false the whole document is written, not just the body's content. Grids() asks for the
    // body again, so the next check is on whichever body stands after the write.
    ASSERT_EQ(host::WriteMarkup(Bstr("<BODY><P>new</P></BODY>").get(), false), S_OK);
    EXPECT_EQ(Grids(), Sizes{50});
    // Removal has to work on the grid as it is attached after the write, so a cookie gone stale
    // would show here.
    Press(32778);
    EXPECT_EQ(Grids(), Sizes{}) << "and the button takes it off again";
}

TEST_F(DesignAidsTest, SnapToGridWaitsForAnEditHostAndThenSwitchesIt) {
    // With no edit host the press must leave the setting at 0 as well, or the frame would show
    // snapping that nothing carries out.
    Press(32867);
    EXPECT_EQ(frame->Settings().snap, 0);  // the engine has not asked for one yet
    ComPtr<host::Snap> snap = com::MakeCom<host::Snap>();
    // The slot and the local pointer share one object, so what the command switches through the
    // slot can be read from snap.
    host::CurrentSnap() = ComPtr<ISnap>(snap.get());
    Press(32867);
    EXPECT_EQ(frame->Settings().snap, 1);
    EXPECT_TRUE(snap->on());
    Press(32867);
    EXPECT_FALSE(snap->on());
}

TEST_F(DesignAidsTest, TheCommandsDoNothingBeforeTheEngineIsReady) {
    host::ClearEngine();
    // An edit host is supplied so that the snap command has only the missing engine to stop it.
    host::CurrentSnap() = ComPtr<ISnap>(com::MakeCom<host::Snap>().get());
    for (unsigned id : {32864u, 32863u, 32778u, 32867u, 32780u}) Press(id);
    const FrameSettings& s = frame->Settings();
    // The expected values are the settings' defaults: tags and borders on, grid and snap off.
    EXPECT_EQ(std::vector<int>({s.showTags, s.showZeroBorders, s.grid, s.snap}),
              std::vector<int>({1, 1, 0, 0}));
    EXPECT_TRUE(driver->Dialogs().empty());
}

TEST_F(DesignAidsTest, PropertiesOkUnchangedKeepsTheDownloadControlAndTellsTheBrowser) {
    // An answer with no fields leaves each control as the dialog filled it, so OK stores the same
    // settings again. They are still handed to the engine, which is why the glyph table is full
    // afterwards.
    driver->Queue({CPropertiesDlg::kTitle, {}, IDOK});
    Press(32780);
    EXPECT_EQ(driver->Dialogs(), std::vector<std::string>{"Properties"});
    EXPECT_EQ(frame->Settings().downloadControl, 0x70);
    EXPECT_EQ(browser->changes, std::vector<DISPID>{DISPID_AMBIENT_DLCONTROL});
    EXPECT_EQ(Aids().glyphs().entries().size(), 17u);
    EXPECT_TRUE(driver->Problems().empty());
}

TEST_F(DesignAidsTest, PropertiesActivationBoxesSetAndClearTheirDownloadBits) {
    using D = CPropertiesDlg;
    // Each case answers all three boxes: the dialog shows what the last one left.
    struct Case {
        bool dtcs, java, activeX;
        // A cleared box adds its bits and a ticked one removes them: 0x80 for dtcs, 0x100 for
        // java, 0x600 for activeX. With all three cleared, 0x70 | 0x80 | 0x100 | 0x600 is 0x7F0.
        int32_t flags;
    } cases[] = {
        {false, true, true, 0x70 | 0x80},  {true, false, true, 0x70 | 0x100},
        {true, true, false, 0x70 | 0x600}, {false, false, false, 0x7F0},
        {true, true, true, 0x70},
    };
    for (const Case& c : cases) {
        driver->Queue({D::kTitle,
                       {{D::kDtcs, c.dtcs}, {D::kJavaApplets, c.java}, {D::kActiveX, c.activeX}},
                       IDOK});
        Press(32780);
        EXPECT_EQ(frame->Settings().downloadControl, c.flags);
    }
    // The last case ticks every box, so the stored setting is 1 again.
    EXPECT_EQ(frame->Settings().dtcs, 1);
    EXPECT_TRUE(driver->Problems().empty());
}

TEST_F(DesignAidsTest, PropertiesTakesTagsBordersTidyAndANewGridStep) {
    using D = CPropertiesDlg;
    Press(32778);  // the grid shown, step 50
    driver->Queue({D::kTitle,
                   {{D::kViewTags, false},
                    {D::kZeroBorders, false},
                    {D::kUseTidy, false},
                    {D::kGridStep, std::string("10")}},
                   IDOK});
    Press(32780);
    // A reference, not a copy: the check after the second dialog reads the settings as they are
    // then.
    const FrameSettings& s = frame->Settings();
    EXPECT_EQ(std::vector<int>({s.showTags, s.showZeroBorders, s.useTidy, s.snapIncrement}),
              std::vector<int>({0, 0, 0, 10}));
    EXPECT_TRUE(Aids().glyphs().empty());
    EXPECT_FALSE(Aids().zeroBorders());
    EXPECT_EQ(Grids(), Sizes{10});  // redrawn every 10 pixels

    // With spell marking on, View Tags is kept but the glyphs stay away.
    frame->Settings().spellMarking = 1;
    // Only View Tags is answered; the other boxes keep what the first dialog stored.
    driver->Queue({D::kTitle, {{D::kViewTags, true}}, IDOK});
    Press(32780);
    EXPECT_EQ(s.showTags, 1);
    EXPECT_TRUE(Aids().glyphs().empty());
}

TEST_F(DesignAidsTest, PropertiesCancelAndABadStepChangeNothing) {
    using D = CPropertiesDlg;
    // The step of 20 is valid, so only the cancel keeps it from being stored.
    driver->Queue(
        {D::kTitle, {{D::kViewTags, false}, {D::kGridStep, std::string("20")}}, IDCANCEL});
    Press(32780);
    // View Tags is answered too, to show that a bad step holds back the whole dialog and not just
    // its own field.
    driver->Queue({D::kTitle, {{D::kViewTags, false}, {D::kGridStep, std::string("")}}, IDOK});
    Press(32780);
    const FrameSettings& s = frame->Settings();
    EXPECT_EQ(std::vector<int>({s.showTags, s.snapIncrement}), std::vector<int>({1, 50}));
    // One box for two dialogs: the cancelled one does not check its fields.
    ASSERT_EQ(driver->Boxes().size(), 1u);
    EXPECT_EQ(driver->Boxes()[0].text, "Please enter an integer.");
    EXPECT_TRUE(browser->changes.empty());
    EXPECT_TRUE(Aids().glyphs().empty());  // nothing was given to the engine
}

TEST_F(DesignAidsTest, TheGridStepArrowsStepTheNumberAndTheDialogShowsTheSettings) {
    frame->Settings().snapIncrement = 40;
    frame->Settings().javaApplets = 0;
    // A driver of our own to press the arrows as a user would.
    struct Arrows : ui::ScriptedUiDriver {
        std::vector<std::string> seen;
        // Reads the fields before and after the clicks, so seen holds both what the settings put
        // in the dialog and what the arrows made of it. From 40 the clicks give 41, 42, 41 and 42.
        int RunDialog(ui::Dialog& d) override {
            seen.push_back(d.Text(CPropertiesDlg::kGridStep));
            seen.push_back(d.IsChecked(CPropertiesDlg::kJavaApplets) ? "java" : "no java");
            QWidget* arrows = d.Control(CPropertiesDlg::kGridStepArrows);
            for (const char* name : {"up", "up", "down", "up"})
                if (auto* b = arrows->findChild<QAbstractButton*>(name)) b->click();
            seen.push_back(d.Text(CPropertiesDlg::kGridStep));
            d.Press(IDOK);
            return d.EndCode();
        }
    };
    auto owned = std::make_unique<Arrows>();
    // The installed driver is owned elsewhere from here on; this pointer is good only until the
    // driver is replaced, so seen is checked before that.
    Arrows* arrows = owned.get();
    ui::InstallDriver(std::move(owned));
    host::ShowPropertiesDialog(*frame);
    EXPECT_EQ(arrows->seen, (std::vector<std::string>{"40", "no java", "42"}));
    EXPECT_EQ(frame->Settings().snapIncrement, 42);
    // The cleared java setting reached the dialog as an unticked box, and OK turned it into its
    // 0x100 bit.
    EXPECT_EQ(frame->Settings().downloadControl, 0x70 | 0x100);
    ui::InstallDriver(nullptr);
}

}  // namespace

namespace {

TEST_F(DesignAidsTest, ScreenshotOfThePropertiesDialog) {
    host::testing::ScopedShotDriver shots;  // replaces the fixture's driver
    frame->Settings().javaApplets = 0;
    // The picture is taken before this queued answer is used, and cancelling leaves the settings
    // alone.
    shots->Queue({CPropertiesDlg::kTitle, {}, IDCANCEL});
    host::ShowPropertiesDialog(*frame);
    // A path is added only when the image was really written, so this also checks the save.
    EXPECT_EQ(shots->saved.size(), 1u);
}

}  // namespace
