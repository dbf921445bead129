// The toolbar layout and view settings kept in the user's profile: what the
// host's properties do over a saved layout, a record the frame cannot use,
// a registry that cannot be written, and the user buttons, which are never kept.
#include <QTest>
#include <random>

#include "frame/tests/FrameFixture.h"
#include "platform/ui/AppProfile.h"
#include "platform/ui/ToolBar.h"

namespace {

// Uses three frames in a row. The first saves the Format toolbar on the left; the second hides it
// by property and saves again when destroyed; the third has default properties and must show it,
// still on the left. Hiding by property therefore must not cost the bar its place.
TEST_F(FrameTest, FormatBarZeroHidesTheFormatToolbarAndTheLayoutKeepsItsPlace) {
    Make();
    Settle();
    frame->addToolBar(Qt::LeftToolBarArea, frame->Bar(NamedBar::Format));
    Settle();
    frame.reset();

    ControlProperties properties;
    properties.formatBar = 0;
    Make(properties);
    Settle();
    CFrameToolBar* format = frame->Bar(NamedBar::Format);
    EXPECT_TRUE(format->isHidden()) << "the property wins";
    EXPECT_EQ(frame->toolBarArea(format), Qt::LeftToolBarArea);
    frame.reset();

    Make();
    Settle();
    format = frame->Bar(NamedBar::Format);
    EXPECT_FALSE(format->isHidden());
    EXPECT_EQ(frame->toolBarArea(format), Qt::LeftToolBarArea) << "the docking place was kept";
    EXPECT_TRUE(frame->IsFormatCompact());
}

// A layout record of a frame with the editor's General toolbar and one the
// editor does not have.
std::vector<uint8_t> ForeignRecord() {
    // The record is well formed and one of its bars is known, so the unknown id 0xEEEE alone makes
    // it unusable. Both bars are children of the local frame and go with it.
    ui::DockingFrame other;
    other.DockControlBar(new ui::ToolBar("General tools", 0xE800, &other));
    other.DockControlBar(new ui::ToolBar("Somebody's tools", 0xEEEE, &other));
    QByteArray record = other.SaveLayout();
    return {record.begin(), record.end()};
}

TEST_F(FrameTest, ADamagedOrForeignBarStateResetsTheProfileAndTheDefaultLayoutComesUp) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<uint8_t> noise(4096);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
    std::vector<uint8_t> cut, changed;
    {
        Make();
        Settle();
        frame->addToolBar(Qt::BottomToolBarArea, frame->Bar(NamedBar::Table));
        frame.reset();
        // Read after the frame is gone, because the layout is written when it is destroyed.
        ui::GetProfileBinary("BarState-Summary", "Layout", &cut);
        changed = cut;
        cut.resize(cut.size() / 2);
        // Flips a single bit in the middle and leaves the length alone, so a check of the size
        // would not notice it.
        changed[changed.size() / 2] ^= 0x20;
        loadCompletes = 0;
    }
    const std::pair<const char*, std::vector<uint8_t>> records[] = {
        {"names a bar the editor lacks", ForeignRecord()},
        {"random bytes", noise},
        {"cut short", cut},
        {"one byte changed", changed},
    };
    for (const auto& [what, record] : records) {
        ui::WriteProfileInt("ButtonState", "Grid", 1);
        ASSERT_TRUE(ui::WriteProfileBinary("BarState-Summary", "Layout", record));
        Make();
        Settle();
        EXPECT_EQ(loadCompletes, 1) << what;
        // Grid was written as 1 just before, so the default 5 coming back shows that the value was
        // deleted and not merely set to 0.
        EXPECT_EQ(ui::GetProfileInt("ButtonState", "Grid", 5), 5u) << what << ": profile reset";
        for (const FrameBar& info : FrameBars())
            if (info.named) {
                EXPECT_EQ(frame->toolBarArea(frame->Bar(info.barId)), Qt::TopToolBarArea) << what;
                EXPECT_FALSE(frame->Bar(info.barId)->isHidden()) << what;
            }
        frame.reset();
        loadCompletes = 0;
        std::vector<uint8_t> saved;
        EXPECT_TRUE(ui::GetProfileBinary("BarState-Summary", "Layout", &saved))
            << what << ": the next save writes a fresh record";
        // Clears what this round's frame saved, so the next record starts from an empty profile.
        ui::DeleteProfile();
    }
}

TEST_F(FrameTest, WithARegistryThatCannotBeWrittenTheEditorRunsAndKeepsNothing) {
    setenv("CURAT_REGISTRY", registry.folder().c_str(), 1);  // a folder: no database there
    registry::Reset();
    Make();
    Settle();
    EXPECT_EQ(loadCompletes, 1);
    // Changes a setting and a toolbar, then destroys the frame, so that saving is really attempted
    // and has to fail quietly.
    frame->Settings().grid = 1;
    frame->ShowNamedBar(NamedBar::File, false);
    frame.reset();
    Make();
    Settle();
    EXPECT_EQ(frame->Settings().grid, 0);
    EXPECT_FALSE(frame->Bar(NamedBar::File)->isHidden());
}

TEST_F(FrameTest, AUserButtonIsGoneInTheNextFrameAndUserToolsStartsHidden) {
    Make();
    Settle();
    // The call returns 1 and shows the bar although the picture is not there to be loaded.
    EXPECT_EQ(frame->AddUserButton("/nowhere/icon.png", "f"), 1);
    EXPECT_FALSE(frame->BarByTitle("User tools")->isHidden());
    frame.reset();
    Make();
    Settle();
    CFrameToolBar* user = frame->BarByTitle("User tools");
    EXPECT_TRUE(user->isHidden()) << "though the saved layout had it shown";
    EXPECT_TRUE(user->Items().empty());
    // Numbering starts again at 500 in the new frame, and the old function is no longer found
    // under that number.
    EXPECT_EQ(frame->Users().NextId(), 500u);
    EXPECT_FALSE(frame->Users().FunctionOf(500));
}

}  // namespace
