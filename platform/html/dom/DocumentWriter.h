#pragma once
// The whole document as a save writes it, so that a browser reads back the
// same page: the doctype with its identifiers (which select the rendering
// mode), comments before and after the root where they stood, the root
// element with its attributes (lang, dir), and bytes in the encoding the
// page declares. Characters that encoding cannot carry are written as
// numeric references; if one stands where no reference can (a script, a
// comment), the page is written in UTF-8 instead. A page that declares no
// encoding is written in the one it was read in when a reload would find
// it (windows-1252, or a Unicode form with a byte-order mark), else in
// UTF-8 with a byte-order mark. A declaration that no longer matches the
// bytes (`<meta charset>`, or the charset of an http-equiv Content-Type) is
// rewritten to the encoding written. The document itself is not changed.
//
// The editor's whole-document read (ReadMarkup) is not this: it stays the
// root element's inner HTML.
#include <string>

namespace html {

class Document;

class DocumentWriter {
  public:
    // The markup of the whole document, as text.
    static std::u16string Markup(const Document* document);
    // The bytes a save writes; `charset` (if given) receives the canonical
    // name of their encoding.
    static std::string Bytes(const Document* document, std::string* charset = nullptr);
    // Writes Bytes to `path`, replacing the file whole (a failed save leaves
    // the old file as it was). 0, or the errno value of the failure.
    static int SaveToFile(const Document* document, const std::string& path);
};

// The save the engine's save commands run.
inline int SaveDocument(const Document* document, const std::string& path) {
    return DocumentWriter::SaveToFile(document, path);
}

}  // namespace html
