/*
 * Turns a fetch result into a document to show. Build sends a blank address straight to an empty
 * document, a failed fetch to ErrorPage with a sentence from Reason, and a successful one through
 * KindOf, which picks the HTML parser, a PRE page or the error page for binary data. Text and
 * error pages are assembled node by node through Append on a blank document.
 */
#include "platform/html/browser/PageBuilder.h"

#include "platform/base/Utf.h"
#include "platform/html/dom/Ascii.h"
#include "platform/html/dom/EncodingSniffer.h"
#include "platform/html/dom/PageParser.h"
#include "platform/html/dom/TextDecoder.h"

namespace html {
namespace {

enum class Kind { Html, Text, Binary };

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() &&
           ascii::EqualsIgnoringCase(s.substr(s.size() - suffix.size()), suffix);
}

// The declared type is consulted first and the bytes second. HTML types are believed without
// looking at the content, while text/plain is still checked for control bytes. Other text/ types
// and a missing type fall through to the sniffing below.
Kind KindOf(const Address& address, const FetchResult& f) {
    const std::string_view type = f.mediaType;
    if (type == "text/html" || type == "application/xhtml+xml") return Kind::Html;
    if (type == "text/plain") return PageBuilder::LooksBinary(f.bytes) ? Kind::Binary : Kind::Text;
    // For example, image/png stops here as binary, while text/css goes on and ends as HTML unless
    // its bytes look binary.
    if (!type.empty() && type.substr(0, 5) != "text/") return Kind::Binary;
    if (PageBuilder::LooksBinary(f.bytes)) return Kind::Binary;
    // Only local files are judged by extension; an http address ending in .txt without a type is
    // parsed as HTML.
    if (address.kind == Address::Kind::File)
        for (std::string_view ext : {".txt", ".text", ".log"})
            if (EndsWith(address.path, ext)) return Kind::Text;
    return Kind::Html;
}

std::u16string Reason(const FetchResult& f) {
    using O = FetchResult::Outcome;
    switch (f.outcome) {
        case O::NotFound:
            return u"The file was not found.";
        case O::Folder:
            return u"The address names a folder, not a document.";
        case O::NotAFile:
            return u"The address names a device or a pipe, not a document.";
        case O::TooLarge:
            return u"The document is too large to open.";
        case O::Unreadable:
            return u"The file could not be read: " + base::Utf8ToUtf16(f.detail) + u".";
        case O::HttpError:
            return u"The server answered with the error " + base::Utf8ToUtf16(f.detail) + u".";
        case O::NetworkError:
            return u"The server could not be reached: " + base::Utf8ToUtf16(f.detail) + u".";
        case O::TooManyRedirects:
            return u"The server redirected the page in a loop.";
        case O::Cancelled:
            return u"The navigation was stopped.";
        case O::Ok:
            break;
    }
    return u"The page could not be opened.";
}

Element* Append(Document* d, Node* parent, TagId tag, std::u16string_view text = {}) {
    Ref<Element> e = d->CreateElementById(tag);
    if (!text.empty()) e->AppendChild(d->CreateText(text));
    parent->AppendChild(e);
    // The parent now holds a reference, so the raw pointer stays good while the element remains in
    // the tree.
    return e.get();
}

Ref<Document> TextPage(const Address& address, const FetchResult& f) {
    // Text has no meta to read: a byte-order mark, the server's charset,
    // UTF-8 when it is valid UTF-8, else windows-1252.
    SniffedEncoding sniffed = EncodingSniffer::Sniff(f.bytes, f.charset);
    std::string_view bytes = std::string_view(f.bytes).substr(sniffed.bomLength);
    Encoding encoding = sniffed.encoding;
    // A meta found by the sniffer is just characters in plain text, so it is overruled like the
    // default. Only valid UTF-8 survives the round trip through UTF-16 unchanged: a lone byte E9
    // does not, which selects windows-1252.
    if (sniffed.source == EncodingSource::Meta || sniffed.source == EncodingSource::Default)
        encoding = base::Utf16ToUtf8(base::Utf8ToUtf16(bytes)) == bytes ? kUtf8 : kWindows1252;
    std::string utf8;
    if (!TextDecoder::ToUtf8(bytes, encoding, &utf8)) encoding = kWindows1252;
    Ref<Document> d = Document::CreateBlank();
    // For /docs/notes.txt the title is notes.txt. Without a slash, rfind gives npos, and adding 1
    // wraps to 0, so the whole path is used.
    std::string name = address.kind == Address::Kind::File
                           ? address.path.substr(address.path.rfind('/') + 1)
                           : base::Utf16ToUtf8(address.url);
    Append(d.get(), d->head(), TAGID_TITLE, base::Utf8ToUtf16(name));
    Append(d.get(), d->body(), TAGID_PRE, base::Utf8ToUtf16(utf8));
    d->set_charset(std::string(encoding.name));
    return d;
}

}  // namespace

bool PageBuilder::LooksBinary(std::string_view bytes) {
    // UTF-16 text is full of zero bytes, which the loop would take for binary, so either
    // byte-order mark settles the question first.
    if (bytes.substr(0, 2) == "\xFE\xFF" || bytes.substr(0, 2) == "\xFF\xFE") return false;
    // Tab, line feed, form feed, carriage return and escape (09, 0A, 0C, 0D, 1B) are let through.
    // Control bytes beyond the prefix examined here have no effect, and empty input counts as
    // text.
    for (unsigned char c : bytes.substr(0, 1445))
        if (c <= 0x08 || c == 0x0B || (c >= 0x0E && c <= 0x1A) || (c >= 0x1C && c <= 0x1F))
            return true;
    return false;
}

Ref<Document> PageBuilder::ErrorPage(std::u16string_view url, std::u16string_view reason) {
    Ref<Document> d = Document::CreateBlank();
    Append(d.get(), d->head(), TAGID_TITLE, u"The page cannot be opened");
    Append(d.get(), d->body(), TAGID_H1, u"The page cannot be opened");
    Append(d.get(), d->body(), TAGID_P, reason);
    // The address goes into a CODE inside this paragraph, after its label.
    Element* where = Append(d.get(), d->body(), TAGID_P, u"Address: ");
    Append(d.get(), where, TAGID_CODE, url);
    return d;
}

Ref<Document> PageBuilder::Build(const Address& address, const FetchResult& f, bool* failed) {
    *failed = false;
    // Tested before the outcome, so a blank address never becomes an error page whatever the fetch
    // result holds.
    if (address.kind == Address::Kind::Blank) return Document::CreateBlank();
    if (f.outcome == FetchResult::Outcome::Ok) {
        switch (KindOf(address, f)) {
            case Kind::Html:
                return PageParser::Parse(f.bytes, f.charset);
            case Kind::Text:
                return TextPage(address, f);
            case Kind::Binary:
                break;
        }
        *failed = true;
        return ErrorPage(
            address.url,
            u"The address names binary data (" +
                base::Utf8ToUtf16(f.mediaType.empty() ? std::string("no type") : f.mediaType) +
                u"), not a document.");
    }
    *failed = true;
    return ErrorPage(address.url, Reason(f));
}

}  // namespace html
