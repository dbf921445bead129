/*
 * Puts the engine's markup and text on Qt's clipboard and reads them back. Write stores markup as
 * given, while Read passes it through Fragment to cut it down to the copied part. Without a
 * clipboard, Write returns false and Read returns empty data.
 */
#include "platform/ui/services/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>

namespace ui {
namespace {

QString Q(const std::u16string& s) {
    return QString::fromStdU16String(s);
}

}  // namespace

bool QtClipboard::Write(const html::ClipboardData& data) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    auto* mime = new QMimeData;
    if (!data.html.empty()) mime->setHtml(Q(data.html));
    // Markup alone offers no text format; with both empty, an empty text is still set.
    if (!data.text.empty() || data.html.empty()) mime->setText(Q(data.text));
    // The clipboard takes ownership of the mime object, so it is not deleted here.
    clipboard->setMimeData(mime);
    return true;
}

html::ClipboardData QtClipboard::Read() {
    html::ClipboardData data;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* mime = clipboard ? clipboard->mimeData() : nullptr;
    if (!mime) return data;
    if (mime->hasHtml()) data.html = Fragment(mime->html().toStdU16String());
    if (mime->hasText()) data.text = mime->text().toStdU16String();
    return data;
}

std::u16string QtClipboard::Fragment(const std::u16string& html) {
    QString text = Q(html);
    qsizetype start = text.indexOf("<!--StartFragment-->");
    qsizetype end = text.indexOf("<!--EndFragment-->");
    if (start >= 0 && end > start) {
        // The 1 taken off is the literal's terminating zero. With the markers at 10 and 35, start
        // moves on by 20 to 30 and five characters are returned.
        start += qsizetype(sizeof "<!--StartFragment-->" - 1);
        return text.mid(start, end - start).toStdU16String();
    }
    // The greedy group runs to the last closing body tag, and the dot must match newlines because
    // a body usually spans lines.
    static const QRegularExpression body(
        "<body[^>]*>(.*)</body>",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QRegularExpressionMatch match = body.match(text);
    if (match.hasMatch()) return match.captured(1).toStdU16String();
    // A lone leading meta tag (the charset some programs put first) says nothing.
    static const QRegularExpression meta("^\\s*<meta[^>]*>",
                                         QRegularExpression::CaseInsensitiveOption);
    return text.remove(meta).toStdU16String();
}

}  // namespace ui
