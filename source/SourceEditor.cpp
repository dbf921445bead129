#include "source/SourceEditor.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>

#include "platform/ui/WaitCursor.h"
#include "source/LineNumberGutter.h"
#include "source/SourceFont.h"

namespace {

int DecimalDigits(int n) {
    int digits = 1;
    while (n >= 10) n /= 10, ++digits;
    return digits;
}

}  // namespace

SourceEditor::SourceEditor(QWidget* container) : QPlainTextEdit(container) {
    setObjectName(QString::number(kControlId));
    font_ = SourceFont(container);
    setFont(font_);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Left and right margins only; the strips beside the text keep the
    // text's background.
    document()->setDocumentMargin(0);
    setViewportMargins(kMargin, 0, kMargin, 0);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    viewport()->setMouseTracking(true);
    gutter_ = new LineNumberGutter(container);
    gutter_->SetSharedFont(&font_);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { SyncGutter(); });
    // Setting the margin is an edit of the empty text as far as the modified
    // flag goes; left set, leaving a Source view never entered would write
    // the empty text over the document.
    document()->setModified(false);
    hide();
}

SourceEditor::~SourceEditor() {
    // The gutter may outlive the editor a moment in its container.
    if (gutter_) gutter_->SetSharedFont(nullptr);
}

void SourceEditor::SetSourceText(std::string_view text) {
    if (text.size() > static_cast<size_t>(kTextLimit)) text = text.substr(0, kTextLimit);
    crlf_ =
        text.find('\n') == std::string_view::npos || text.find("\r\n") != std::string_view::npos;
    setPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    document()->setModified(false);
}

std::string SourceEditor::SourceText() const {
    // Block by block: the document's plain text would turn non-breaking
    // spaces into blanks.
    QString text;
    const char* lineBreak = crlf_ ? "\r\n" : "\n";
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin()) text += lineBreak;
        text += block.text();
    }
    return text.toStdString();
}

bool SourceEditor::IsModified() const {
    return document()->isModified();
}

void SourceEditor::RecountLines() {
    const int lineFeeds = document()->blockCount() - 1;
    if (gutter_) gutter_->SetNumbers(lineFeeds + 2, DecimalDigits(lineFeeds));
}

void SourceEditor::ResizeGutter() {
    if (gutter_) gutter_->ResizeForFont(&font_);
}

void SourceEditor::SyncGutter() {
    if (gutter_) gutter_->SetFirstVisibleLine(FirstVisibleLine());
}

void SourceEditor::LayoutSource() {
    auto* container = qobject_cast<QFrame*>(parentWidget());
    if (!container || !gutter_) return;
    const QRect r = container->contentsRect();
    const int gutter = gutter_->GutterWidth();
    int bottom = r.top() + r.height();
    if (frameState_.doTidyMode && frameState_.doTidyMode()) bottom -= r.height() / 3;
    setGeometry(r.left() + gutter, r.top(), std::max(0, r.width() - gutter),
                std::max(0, bottom - r.top()));
    // The client height as the editor's own layout will make it, also while
    // it is hidden and has not laid itself out yet.
    const int client = height() - 2 * frameWidth() - horizontalScrollBar()->sizeHint().height();
    gutter_->setGeometry(1, 1, std::max(0, gutter - 1), std::max(0, client + kGutterOverhang));
}

int SourceEditor::FirstVisibleLine() const {
    return firstVisibleBlock().isValid() ? firstVisibleBlock().blockNumber() : 0;
}

int SourceEditor::LineIndex(int line) const {
    if (line < 0 || line >= document()->blockCount()) return -1;
    return document()->findBlockByNumber(line).position() + line * (BreakWidth() - 1);
}

int SourceEditor::PositionOf(int index, bool end) const {
    if (index <= 0) return 0;
    // The last line starting at or before the index.
    int low = 0, high = document()->blockCount() - 1;
    while (low < high) {
        const int mid = low + (high - low + 1) / 2;
        if (LineIndex(mid) <= index)
            low = mid;
        else
            high = mid - 1;
    }
    const QTextBlock block = document()->findBlockByNumber(low);
    const int offset = index - LineIndex(low);
    const int length = block.length() - 1;  // without its break
    if (offset <= length) return block.position() + offset;
    // Inside a CR LF, or past the end of the text.
    if (!block.next().isValid()) return block.position() + length;
    return block.position() + length + (end ? 1 : 0);
}

void SourceEditor::SetSel(int start, int end) {
    QTextCursor cursor(document());
    cursor.setPosition(PositionOf(start, false));
    cursor.setPosition(std::max(PositionOf(end, true), cursor.position()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void SourceEditor::keyPressEvent(QKeyEvent* event) {
    // Shift+Enter would start a line inside the line; the text window
    // knows only one kind of line break.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                        event->text(), event->isAutoRepeat(), event->count());
        QPlainTextEdit::keyPressEvent(&plain);
    } else {
        QPlainTextEdit::keyPressEvent(event);
    }
    RecountLines();
    ResizeGutter();
    LayoutSource();
    SyncGutter();
}

void SourceEditor::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    LayoutSource();
}

void SourceEditor::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    SyncGutter();
}

void SourceEditor::mouseMoveEvent(QMouseEvent* event) {
    // The frame's timer takes the cursor down once the page is loaded.
    if (frameState_.busy && frameState_.busy()) ui::SetBusyCursor(true);
    QPlainTextEdit::mouseMoveEvent(event);
}
