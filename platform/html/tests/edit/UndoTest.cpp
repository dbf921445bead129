// The undo history: every change recorded, whatever made it; units; the
// tree restored byte for byte; the selection put back.
#include <functional>

#include "platform/html/dom/InlineStyle.h"
#include "platform/html/dom/Markup.h"
#include "platform/html/dom/Table.h"
#include "platform/html/tests/edit/EditFixture.h"

using namespace html;
using edittest::Doc;
using edittest::U;

// Each case runs on a fresh document inside one unit, so a single Undo must take back however many
// changes the case makes.
TEST(Undo, RestoresTheTreeExactlyWhateverMadeTheChange) {
    const std::pair<const char*, std::function<void(Doc&)>> cases[] = {
        {"inner html",
         [](Doc& d) { Markup::SetInnerHtml(d.body(), u"<table><tr><td>x</td></tr></table>"); }},
        {"attributes",
         [](Doc& d) {
             Element* p = d.doc->GetElementById(u"p");
             // The pointer is fetched once, because the next line but one removes the id it was
             // found by.
             p->SetAttribute(u"class", u"c");
             p->RemoveAttribute(u"id");
             p->SetAttribute(u"title", u"t", 0);
             InlineStyle(p).Set(u"color", u"red");
         }},
        {"text",
         [](Doc& d) {
             // The brackets only mark positions, so the text is "abcd"; replacing two characters
             // from offset 1 gives "aZZZd".
             static_cast<Text*>(d.body()->firstChild()->firstChild())->ReplaceData(1, 2, u"ZZZ");
         }},
        {"whole write", [](Doc& d) { d.doc->Write(u"<html><body><p>new</p></body></html>"); }},
        {"table rows",
         [](Doc& d) {
             Markup::InsertAdjacentHtml(d.body(), u"beforeEnd",
                                        u"<table><tr><td>1</td></tr></table>");
             Element* t = AsElement(d.body()->lastChild());
             Table::InsertRow(t, 0);
             Table::InsertCell(AsElement(Table::Rows(t)->item(0)), 0);
         }},
        {"range edits",
         [](Doc& d) {
             auto r = d.Range();
             r->put_text(u"T");
             r->pasteHTML(u"<p>P</p><b>B</b>");
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        Doc d("<p id=p style=\"x: y\">a[bc]d</p><!--c--><div>e&amp;f</div>");
        std::string before = d.Whole();
        d.ctx->undo().BeginUnit(u"1");
        change(d);
        d.ctx->undo().EndUnit();
        std::string after = d.Whole();
        // A case that changed nothing would pass the comparisons below without testing them.
        ASSERT_NE(before, after);
        ASSERT_TRUE(d.ctx->undo().Undo());
        EXPECT_EQ(d.Whole(), before);
        EXPECT_EQ(d.Check(), "");
        ASSERT_TRUE(d.ctx->undo().Redo());
        EXPECT_EQ(d.Whole(), after);
        // A second Undo shows that Redo put the step back on the undo side.
        ASSERT_TRUE(d.ctx->undo().Undo());
        EXPECT_EQ(d.Whole(), before);
        // The unit was the only step, so making the document left none of its own.
        EXPECT_FALSE(d.ctx->undo().CanUndo());
    }
}

TEST(Undo, UnitsMakeOneStepAndLooseChangesOneEach) {
    Doc d("<p>abc</p>");
    UndoManager& u = d.ctx->undo();
    auto* t = static_cast<Text*>(d.body()->firstChild()->firstChild());
    std::string v0 = d.Body();
    t->AppendData(u"1");
    t->AppendData(u"2");
    std::string v2 = d.Body();
    u.BeginUnit(u"outer");
    t->AppendData(u"3");
    u.BeginUnit(u"inner");
    t->AppendData(u"4");
    // Closing the inner unit ends no step: "5" still joins the outer one.
    EXPECT_TRUE(u.EndUnit());
    t->AppendData(u"5");
    EXPECT_TRUE(u.EndUnit());
    // The steps are "1", "2" and the outer unit holding "3", "4" and "5".
    EXPECT_EQ(u.undoCount(), 3u);
    EXPECT_EQ(u.undoTitle(), u"outer");
    // A unit in which nothing changed adds no step.
    u.BeginUnit(u"empty");
    u.EndUnit();
    EXPECT_EQ(u.undoCount(), 3u);

    EXPECT_TRUE(u.Undo());
    EXPECT_EQ(d.Body(), v2);
    EXPECT_TRUE(u.Undo());
    EXPECT_EQ(d.Body(), "<P>abc1</P>");
    EXPECT_TRUE(u.Undo());
    EXPECT_EQ(d.Body(), v0);
    EXPECT_FALSE(u.Undo());     // nothing left
    EXPECT_FALSE(u.EndUnit());  // no unit open
    EXPECT_EQ(d.Body(), v0);

    // A new edit after undo drops the redo steps.
    EXPECT_TRUE(u.Redo());
    // Redo brought back "1" alone; this edit drops the waiting steps for "2" and the outer unit.
    t->AppendData(u"X");
    EXPECT_FALSE(u.CanRedo());
    EXPECT_FALSE(u.Redo());
    EXPECT_EQ(d.Body(), "<P>abc1X</P>");

    // No undo while a unit is open.
    u.BeginUnit(u"open");
    EXPECT_FALSE(u.Undo());
    u.EndUnit();
}

TEST(Undo, KeepsABoundedNumberOfSteps) {
    Doc d("<p>a</p>");
    UndoManager& u = d.ctx->undo();
    u.set_limit(3);
    auto* t = static_cast<Text*>(d.body()->firstChild()->firstChild());
    // Each append is made outside a unit and is a step of its own, so the text grows to "a12345"
    // in five steps.
    for (char16_t c = u'1'; c <= u'5'; ++c) t->AppendData(std::u16string(1, c));
    EXPECT_EQ(u.undoCount(), 3u);
    while (u.Undo()) {
    }
    // The three steps kept were "3", "4" and "5"; "1" and "2" fell out of the history and stay in
    // the text.
    EXPECT_EQ(d.Body(), "<P>a12</P>");
}

TEST(Undo, PutsTheSelectionBack) {
    Doc d("<p>a[bc]d</p>");
    Selection& s = d.ctx->selection();
    s.SelectText(d.open, d.close);
    std::string selected = d.Mark(s.start(), s.end());
    {
        auto r = SelectionTextRange(d.ctx);
        r->put_text(u"XYZ");
        // After put_text the range stands behind "XYZ"; moving its start back by three characters
        // spans the new text.
        r->moveStart(RangeUnit::Character, -3);
        r->select();
    }
    std::string replaced = d.Mark(s.start(), s.end());
    EXPECT_EQ(replaced, "<P>a|XYZ|d</P>");
    ASSERT_TRUE(d.ctx->undo().Undo());
    EXPECT_EQ(d.Mark(s.start(), s.end()), selected);
    EXPECT_EQ(s.kind(), html::Selection::Kind::Text);
    // Redo must bring back the selection made by select() after the change, not the caret that
    // put_text left.
    ASSERT_TRUE(d.ctx->undo().Redo());
    EXPECT_EQ(d.Mark(s.start(), s.end()), replaced);
}
