/*
 * Displays the cleaner's report as plain read-only text and turns a double click into a go-to
 * request. The clicked line's text is parsed afresh each time, so no table of positions is kept
 * beside the report. The request goes to the target window, which has to be set first; without one
 * a double click only selects.
 */
#include "source/TidyMessageList.h"

#include <QMouseEvent>
#include <QTextBlock>

#include "frame/FrameMessages.h"
#include "source/SourceEditor.h"
#include "source/SourceFont.h"
#include "source/TidyReport.h"

TidyMessageList::TidyMessageList(QWidget* container) : QPlainTextEdit(container) {
    setObjectName(QString::number(kControlId));
    setFont(SourceFont(container));
    setReadOnly(true);
    // Read-only, yet the caret shows where a double click will go from.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    document()->setDocumentMargin(0);
    setViewportMargins(SourceEditor::kMargin, 0, SourceEditor::kMargin, 0);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    hide();
}

void TidyMessageList::SetReport(std::string_view text) {
    // The limit is applied to the UTF-8 bytes, before the conversion to UTF-16.
    if (text.size() > static_cast<size_t>(SourceEditor::kTextLimit))
        text = text.substr(0, SourceEditor::kTextLimit);
    setPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// The base class is not called, so its word selection does not replace the line selection made
// here.
void TidyMessageList::mouseDoubleClickEvent(QMouseEvent* event) {
    // The press before placed the caret: its whole line is selected.
    QTextCursor line = textCursor();
    line.movePosition(QTextCursor::StartOfBlock);
    line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    setTextCursor(line);
    ensureCursorVisible();
    const QString under = cursorForPosition(event->position().toPoint()).block().text();
    const ReportPosition at = ParseReportPosition(under.toStdString());
    // Lines without a position are sent too, as -1 and -1; the receiver must cast both parameters
    // back to signed values.
    if (target_)
        SendMessage(target_, WM_CURAT_GOTOLINE, static_cast<WPARAM>(at.line),
                    static_cast<LPARAM>(at.column));
}
