#include "platform/html/dom/DocumentWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "platform/base/Utf.h"
#include "platform/html/dom/CharsetEncoder.h"
#include "platform/html/dom/Document.h"
#include "platform/html/dom/EncodingSniffer.h"
#include "platform/html/dom/Serializer.h"

namespace html {
namespace {

// The META that declares the page's encoding, as the prescan finds it: the
// first with a charset attribute, or with http-equiv Content-Type and a
// charset in its content.
struct Declaration {
    const Element* meta = nullptr;
    size_t attribute = 0;
    bool isContent = false;  // the attribute is http-equiv's content
    std::optional<Encoding> encoding;
};

Declaration FindDeclaration(const Document* d) {
    Declaration found;
    for (const Node* n = d->firstChild(); n; n = n->NextInOrder(d)) {
        const Element* e = AsElement(n);
        if (!e || !e->Is(TAGID_META)) continue;
        const bool pragma = EqualsIgnoringCase(e->AttributeOr(u"http-equiv"), u"content-type");
        for (size_t i = 0; i < e->attributeCount(); ++i) {
            const Attribute& a = e->attributeAt(i);
            if (EqualsIgnoringCase(a.name, u"charset")) {
                found = {e, i, false, EncodingForLabel(base::Utf16ToUtf8(a.value))};
                return found;
            }
            if (pragma && EqualsIgnoringCase(a.name, u"content")) {
                std::string content = base::Utf16ToUtf8(a.value);
                if (content.find_first_of("cC") == std::string::npos) continue;
                if (auto enc = EncodingSniffer::FromContentType(content)) {
                    found = {e, i, true, enc};
                    return found;
                }
                // "charset=" with a label that names nothing still declares.
                found = {e, i, true, std::nullopt};
                return found;
            }
        }
    }
    return found;
}

// How a reload reads what a declaration names (UTF-16 named in a meta
// reads as UTF-8).
Encoding AsReadBack(const Encoding& e) {
    if (e.IsUtf16()) return kUtf8;
    if (e.name == "x-user-defined") return kWindows1252;
    return e;
}

// The declaration's attribute, naming `target` instead.
std::u16string Rewritten(const Declaration& d, const Encoding& target) {
    std::u16string name = base::Utf8ToUtf16(target.name);
    if (!d.isContent) return name;
    const std::u16string& old = d.meta->attributeAt(d.attribute).value;
    // Keep the media type; replace whatever follows "charset=".
    std::u16string lower = ToAsciiLower(old);
    size_t at = lower.find(u"charset");
    if (at == std::u16string::npos) return u"text/html; charset=" + name;
    size_t eq = old.find(u'=', at);
    if (eq == std::u16string::npos) return u"text/html; charset=" + name;
    size_t end = old.find(u';', eq);
    std::u16string out = old.substr(0, eq + 1) + name;
    if (end != std::u16string::npos) out += old.substr(end);
    return out;
}

struct Plan {
    Encoding target = kUtf8;
    bool bom = false;
    bool rewrite = false;
};

void AppendDocument(std::u16string& out, const Document* d, const SerializeOptions* o) {
    for (const Node* n = d->firstChild(); n; n = n->nextSibling())
        Serializer::AppendOuter(out, n, o);
}

}  // namespace

std::u16string DocumentWriter::Markup(const Document* d) {
    std::u16string out;
    AppendDocument(out, d, nullptr);
    return out;
}

std::string DocumentWriter::Bytes(const Document* d, std::string* charset) {
    const Declaration decl = FindDeclaration(d);
    const Encoding used = EncodingForLabel(d->charset()).value_or(kUtf8);
    Plan plan;
    if (decl.meta) {
        // The declared encoding where it can be written; else the one used.
        plan.target = decl.encoding ? AsReadBack(*decl.encoding) : used;
        if (!CharsetEncoder::Create(plan.target)) plan.target = AsReadBack(used);
        plan.rewrite = !decl.encoding || !(AsReadBack(*decl.encoding) == plan.target);
    } else if (used == kWindows1252) {
        plan.target = used;
    } else {
        plan.target = used.IsUtf16() ? used : kUtf8;
        plan.bom = true;
    }
    std::unique_ptr<CharsetEncoder> encoder = CharsetEncoder::Create(plan.target);
    if (!encoder) {
        plan.target = kUtf8;
        plan.rewrite = decl.meta != nullptr;
        encoder = CharsetEncoder::Create(kUtf8);
    }

    std::u16string markup;
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool lost = false;
        SerializeOptions o;
        CharsetEncoder* enc = encoder.get();
        o.canEncode = [enc](char32_t c) { return enc->CanEncode(c); };
        o.unencodable = &lost;
        if (plan.rewrite) {
            o.rewriteElement = decl.meta;
            o.rewriteAttribute = decl.attribute;
            o.rewriteValue = Rewritten(decl, plan.target);
        }
        markup.clear();
        AppendDocument(markup, d, &o);
        if (!lost || plan.target.IsUtf8()) break;
        // A script or comment holds what the encoding cannot carry: UTF-8 can.
        plan.target = kUtf8;
        if (decl.meta)
            plan.rewrite = !(decl.encoding && AsReadBack(*decl.encoding) == kUtf8);
        else
            plan.bom = true;
        encoder = CharsetEncoder::Create(kUtf8);
    }

    std::string bytes;
    if (plan.bom) {
        if (plan.target.IsUtf8())
            bytes = "\xEF\xBB\xBF";
        else if (plan.target.name == "UTF-16LE")
            bytes = "\xFF\xFE";
        else if (plan.target.name == "UTF-16BE")
            bytes = "\xFE\xFF";
    }
    if (!encoder->Encode(markup, &bytes)) {
        // Cannot happen for markup the encoder vetted; never write a broken file.
        bytes = "\xEF\xBB\xBF" + base::Utf16ToUtf8(markup);
        plan.target = kUtf8;
    }
    if (charset) *charset = std::string(plan.target.name);
    return bytes;
}

int DocumentWriter::SaveToFile(const Document* d, const std::string& path) {
    if (path.empty()) return ENOENT;
    const std::string bytes = Bytes(d);
    // Saving through a link writes the file it points at.
    std::string target = path;
    if (char* real = realpath(path.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    struct stat st;
    const bool existed = stat(target.c_str(), &st) == 0;
    if (existed && S_ISDIR(st.st_mode)) return EISDIR;
    std::string temp = target + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return errno;
    auto fail = [&](int err) {
        close(fd);
        unlink(temp.c_str());
        return err;
    };
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        done += static_cast<size_t>(n);
    }
    // The new file keeps the old one's permissions, or those a new file gets.
    mode_t mode;
    if (existed) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(fd, mode) != 0 || fsync(fd) != 0) return fail(errno);
    if (close(fd) != 0) {
        int err = errno;
        unlink(temp.c_str());
        return err;
    }
    if (rename(temp.c_str(), target.c_str()) != 0) {
        int err = errno;
        unlink(temp.c_str());
        return err;
    }
    return 0;
}

}  // namespace html
