// The position tools on a frame offscreen with a real document: markup in,
// command, markup out.
#include <gtest/gtest.h>

#include "editing/PositionCommands.h"
#include "editing/tests/EditingFixture.h"

namespace {

// Checks the layer, lock and absolute-mode commands by what they do to z-index and position in a
// real document's markup. A test loads markup, selects an element and presses a command, then
// compares the whole body or just the layers. The layer commands work from the layers present in
// the document, so the markup is loaded afresh wherever an earlier move would change the result.
class PositionCommandsTest : public EditingTest {
  protected:
    void SetUp() override {
        EditingTest::SetUp();
        editing::MapPositionCommands(*frame);
    }
};

TEST_F(PositionCommandsTest, LayersInADocumentWithoutZIndexes) {
    const std::pair<unsigned, const char*> cases[] = {
        {32876, "1"}, {32877, "-1"}, {32880, "100"}, {32881, "-100"}, {32878, "1"}, {32879, "-1"},
    };
    // With everything at layer 0, moving to the front or one forward gives 0 + 1, and to the back
    // or one backward 0 - 1. The 100 and -100 are starting layers above and below the text, used
    // while nothing stands there.
    for (auto [id, layer] : cases) {
        UseDocument(u"<p>a</p><div id=box style=\"position: absolute\">box</div>");
        SelectElement("box");
        Press(id);
        EXPECT_EQ(Body(),
                  std::string("<P>a</P><DIV id=\"box\" style=\"position: absolute; z-index: ") +
                      layer + "\">box</DIV>")
            << id;
    }
}

TEST_F(PositionCommandsTest, ForwardAndBackwardTradePlacesWithTheNextLayer) {
    const char16_t* two =
        u"<div id=a style=\"z-index: 5\">a</div><div id=b style=\"z-index: 7\">b</div>";
    UseDocument(two);
    SelectElement("a");
    Press(32878);
    // Not a plain swap: a takes b's 7 and b drops to 6, one below it, not to a's old 5. Backward
    // mirrors this further down, where b takes 5 and a becomes 6.
    EXPECT_EQ(Body(),
              "<DIV id=\"a\" style=\"z-index: 7\">a</DIV><DIV id=\"b\" style=\"z-index: "
              "6\">b</DIV>");
    Press(32878);  // alone on the highest layer now: raised by one
    EXPECT_EQ(Layers(), "8 6");

    UseDocument(two);
    SelectElement("b");
    Press(32879);
    EXPECT_EQ(Layers(), "6 5");
    // Below it now only the flow's elements at layer 0: it trades places
    // with the first of them in document order (the root).
    Press(32879);
    EXPECT_EQ(Layers(), "6 0");
    // b took layer 0 from the root, which moved up to 1.
    EXPECT_EQ(editing::LayerOf(editing::AllElements().front().get()), 1);

    // Above and below the text once something stands there already.
    UseDocument(two);
    SelectElement("a");
    Press(32880);
    // b already stands above the text at 7, so a goes to 7 + 1 and the starting value of 100 isn't
    // used.
    EXPECT_EQ(Layers(), "8 7");
    SelectElement("b");
    Press(32881);
    EXPECT_EQ(Layers(), "8 -100");
    Press(32877);
    // b is itself the lowest at -100 and still goes one further down.
    EXPECT_EQ(Layers(), "8 -101");
}

TEST_F(PositionCommandsTest, TheTopLayerStaysOnTopAtTheLimit) {
    // The largest 32-bit int. One more would overflow to a negative layer and send the element to
    // the back, so the layer stops here and two elements may share it.
    UseDocument(u"<div id=a style=\"z-index: 2147483647\">a</div><div id=b>b</div>");
    SelectElement("b");
    Press(32876);
    EXPECT_EQ(Layers(), "2147483647 2147483647");
    SelectElement("a");
    Press(32878);
    EXPECT_EQ(Layers(), "2147483647 2147483647");
}

TEST_F(PositionCommandsTest, WithTextSelectedNothingMoves) {
    // The element is absolute and has a layer, so every one of the commands would have something
    // to change if it ignored the text selection.
    const char16_t* page = u"<div id=a style=\"position: absolute; z-index: 3\">word</div>";
    UseDocument(page);
    SelectText(u"word");
    const std::string before = Body();
    for (unsigned id : {32875u, 32876u, 32877u, 32878u, 32879u, 32880u, 32881u}) Press(id);
    EXPECT_EQ(Body(), before);
}

TEST_F(PositionCommandsTest, ALayerMoveIsOneUndoStep) {
    UseDocument(u"<div id=a style=\"z-index: 5\">a</div><div id=b style=\"z-index: 7\">b</div>");
    const std::string before = Body();
    SelectElement("a");
    Press(32878);
    ASSERT_EQ(Layers(), "7 6");
    // The move changed the layers of both a and b; one undo has to restore the two together.
    Undo();
    EXPECT_EQ(Body(), before);
}

TEST_F(PositionCommandsTest, LockElementTakesAnAbsoluteElementOutAndBack) {
    UseDocument(u"<div id=a style=\"position: absolute; left: 10px; top: 20px\">a</div>");
    SelectElement("a");
    Press(32875);
    // left and top go together with position. They aren't remembered: the second press brings back
    // position alone.
    EXPECT_EQ(Body(), "<DIV id=\"a\">a</DIV>");
    SelectElement("a");
    Press(32875);
    EXPECT_EQ(Body(), "<DIV id=\"a\" style=\"position: absolute\">a</DIV>");
    // Make absolute leaves an absolute element as it is.
    Press(32866);
    EXPECT_EQ(Body(), "<DIV id=\"a\" style=\"position: absolute\">a</DIV>");
}

TEST_F(PositionCommandsTest, AbsoluteModeTogglesTheSettingAndTheEnginesDragging) {
    UseDocument(u"<p>a</p>");
    EXPECT_EQ(StateOf(32779), (CommandState{true, false}));
    Press(32779);
    EXPECT_EQ(frame->Settings().absoluteMode, 1);
    EXPECT_TRUE(Aids().dragPositioned());
    EXPECT_EQ(StateOf(32779), (CommandState{true, true}));
    Press(32779);
    EXPECT_FALSE(Aids().dragPositioned());
    // Busy disables the command even while the mode is off and the engine is there.
    frame->Settings().busy = 1;
    EXPECT_EQ(StateOf(32779).enabled, false);
    frame->Settings().busy = 0;

    host::ClearEngine();
    Press(32779);
    // The mode was off before this press, so 0 means that without the engine the setting isn't
    // toggled either and can't drift from the engine's dragging.
    EXPECT_EQ(frame->Settings().absoluteMode, 0);
}

}  // namespace
