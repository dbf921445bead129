#include <QFontMetrics>
#include <QScrollBar>

#include "source/tests/SourceFixture.h"

namespace {

// The editor and its gutter in a bare container of their own.
class SourceEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        container.resize(400, 300);
        editor = new SourceEditor(&container);
        container.show();
        editor->show();
    }
    void Put(const std::string& text) {
        editor->SetSourceText(text);
        editor->RecountLines();
        editor->ResizeGutter();
        editor->SyncGutter();
        editor->LayoutSource();
    }
    int Widest() { return QFontMetrics(editor->font()).maxWidth(); }

    CViewContainer container{nullptr};
    SourceEditor* editor;
};

TEST_F(SourceEditorTest, TheGutterNumbersOneLineMoreThanTheTextHas) {
    const struct {
        std::string text;
        int numbers, digits;
    } cases[] = {
        {"x", 2, 1},
        {std::string(9, '\n'), 11, 1},
        {std::string(10, '\n'), 12, 2},
        {"a\r\nb\r\nc", 4, 1},
    };
    for (const auto& c : cases) {
        Put(c.text);
        LineNumberGutter* gutter = editor->Gutter();
        EXPECT_EQ(gutter->NumberCount(), c.numbers) << c.text.size();
        EXPECT_EQ(gutter->DigitCount(), c.digits);
        EXPECT_EQ(gutter->GutterWidth(), c.digits * Widest() + 10);
    }
    Put("x");
    EXPECT_EQ(editor->Gutter()->NumbersText(), "1 \n2 \n");
}

TEST_F(SourceEditorTest, TheEditorStandsRightOfTheGutter) {
    Put(std::string(120, '\n'));
    const QRect r = container.contentsRect();
    const int width = 3 * Widest() + 10;
    EXPECT_EQ(editor->geometry(), QRect(r.left() + width, r.top(), r.width() - width, r.height()));
    const QRect gutter = editor->Gutter()->geometry();
    EXPECT_EQ(gutter.topLeft(), QPoint(1, 1));
    EXPECT_EQ(gutter.width(), width - 1);
    EXPECT_EQ(gutter.height(), editor->viewport()->height() + 19);
    // In the Do TIDY mode the lower third is left to the message list.
    editor->SetFrameState({[] { return false; }, [] { return true; }});
    editor->LayoutSource();
    EXPECT_EQ(editor->geometry().height(), r.height() - r.height() / 3);
}

TEST_F(SourceEditorTest, TheGutterFollowsScrollingAndKeys) {
    std::string text;
    for (int i = 1; i <= 200; ++i) text += "line " + std::to_string(i) + "\r\n";
    Put(text);
    editor->verticalScrollBar()->setValue(40);
    EXPECT_EQ(editor->Gutter()->FirstVisibleLine(), 40) << "the top number is 41";
    // A key press recounts: a new line feed, a new number.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(editor->Gutter()->NumberCount(), 203);
    EXPECT_TRUE(editor->IsModified());
    editor->SetSourceText("x");
    EXPECT_FALSE(editor->IsModified());
}

TEST_F(SourceEditorTest, CharacterIndexesCountLineBreaksAsTheTextHasThem) {
    // CR LF: two characters each; a column past the end of a line runs on
    // into the next line, as the index gives.
    Put("ab\r\ncde\r\nf");
    EXPECT_EQ(editor->LineIndex(0), 0);
    EXPECT_EQ(editor->LineIndex(1), 4);
    EXPECT_EQ(editor->LineIndex(2), 9);
    EXPECT_EQ(editor->LineIndex(3), -1);
    EXPECT_EQ(editor->LineIndex(-1), -1);
    const struct {
        int start;
        QString selected;
    } crlf[] = {{5, "d"},
                {4 + 4, QChar(QChar::ParagraphSeparator)},
                {4 + 5, "f"},
                {2, QChar(QChar::ParagraphSeparator)}};
    for (const auto& c : crlf) {
        editor->SetSel(c.start, c.start + 1);
        EXPECT_EQ(editor->textCursor().selectedText(), c.selected) << c.start;
    }
    EXPECT_EQ(editor->SourceText(), "ab\r\ncde\r\nf");
    // A lone LF is one character.
    Put("ab\ncde\nf");
    EXPECT_EQ(editor->LineIndex(2), 7);
    editor->SetSel(7, 8);
    EXPECT_EQ(editor->textCursor().selectedText(), "f");
    EXPECT_EQ(editor->SourceText(), "ab\ncde\nf");
    // Past the end: clamped.
    editor->SetSel(50, 51);
    EXPECT_TRUE(editor->textCursor().selectedText().isEmpty());
}

TEST_F(SourceEditorTest, TextComesBackAsItWent) {
    const std::string text =
        "<P>a&nbsp;b\xC2\xA0"
        "c</P>\r\n\r\n<P>\xE2\x82\xAC</P>";
    Put(text);
    EXPECT_EQ(editor->SourceText(), text);
}

}  // namespace
