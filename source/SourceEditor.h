#pragma once
// The Source view's text window (control 557, in the view container): the
// document's markup as plain text in a fixed-width font, unwrapped, with
// both scroll bars and the line-number gutter (558) standing left of it.
//
// Character indexes count line breaks as the text put in wrote them, CR LF
// as two characters and a lone LF as one, so a position the cleaner reports
// for that text lands on the same character here; the text read back has
// the same breaks. Putting text in clears the modified flag; any edit sets
// it. After a key, a scroll, a resize or gaining the focus the gutter
// follows the editor.
#include <QPlainTextEdit>
#include <QPointer>
#include <functional>
#include <string>
#include <string_view>

#include "source/LineNumberGutter.h"

class SourceEditor : public QPlainTextEdit {
  public:
    static constexpr int kControlId = 557;
    static constexpr int kMargin = 5;
    static constexpr qsizetype kTextLimit = 1024000000;
    // The gutter is this much taller than the editor's client area.
    static constexpr int kGutterOverhang = 19;

    // What the editor needs to know of its frame: whether a page is loading
    // (the wait cursor over the text) and whether the Do TIDY mode is on
    // (the message list takes the container's lower third).
    struct FrameState {
        std::function<bool()> busy;
        std::function<bool()> doTidyMode;
    };

    // A child of `container`, hidden until the Source view shows it; makes
    // the gutter, hidden, in the same container.
    explicit SourceEditor(QWidget* container);
    ~SourceEditor() override;

    void SetFrameState(FrameState state) { frameState_ = std::move(state); }
    LineNumberGutter* Gutter() const { return gutter_.data(); }

    // At most kTextLimit characters; the modified flag is cleared.
    void SetSourceText(std::string_view text);
    std::string SourceText() const;
    bool IsModified() const;

    // The gutter's numbers: one more than the text has lines.
    void RecountLines();
    void ResizeGutter();
    // The editor's first visible line into the gutter, repainted.
    void SyncGutter();
    // Editor and gutter in the container: the editor right of the gutter,
    // above the lower third in the Do TIDY mode.
    void LayoutSource();

    int FirstVisibleLine() const;
    // The character index at which `line` (0-based) starts; -1 when the
    // text has no such line.
    int LineIndex(int line) const;
    // Selects the characters from `start` up to `end` (character indexes,
    // clamped to the text) and scrolls the caret into view.
    void SetSel(int start, int end);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // Qt's position of character index `index`; at a line break, `end`
    // tells whether the index ends a selection (after the break) or not.
    int PositionOf(int index, bool end) const;
    int BreakWidth() const { return crlf_ ? 2 : 1; }

    // A sibling in the container, which may destroy it first.
    QPointer<LineNumberGutter> gutter_;
    QFont font_;
    FrameState frameState_;
    bool crlf_ = true;
};
