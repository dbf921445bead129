#include "platform/html/dom/Doctype.h"

#include <array>
#include <string>

#include "platform/html/dom/Ascii.h"

namespace html {
namespace {

using ascii::IsSpace;
using ascii::Lower;

std::string Lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Lower(c);
    return out;
}

// The identifier lists below are in their usual mixed case.
bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix) {
    return ascii::StartsWithIgnoringCase(s, Lowered(prefix));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ascii::EqualsIgnoringCase(a, Lowered(b));
}

// Reads the declaration from just past `<!DOCTYPE` to its `>` (or the end
// of the text), as the tokenizer's doctype states do.
class DoctypeReader {
  public:
    DoctypeReader(std::string_view s, size_t at, DoctypeToken* t) : s_(s), i_(at), t_(t) {}

    void Read() {
        SkipSpace();
        if (AtEnd()) return Quirk();
        if (s_[i_] == '>') return Finish(true);
        while (!AtEnd() && !IsSpace(s_[i_]) && s_[i_] != '>') t_->name += Lower(s_[i_++]);
        SkipSpace();
        if (AtEnd()) return Quirk();
        if (s_[i_] == '>') return Finish(false);
        std::string_view rest = s_.substr(i_);
        if (StartsWithIgnoringCase(rest, "public")) {
            i_ += 6;
            if (!Identifier(&t_->publicId)) return;
            if (AtEnd()) return Quirk();
            if (s_[i_] == '>') return Finish(false);
            if (!Identifier(&t_->systemId, /*optional=*/true)) return;
        } else if (StartsWithIgnoringCase(rest, "system")) {
            i_ += 6;
            if (!Identifier(&t_->systemId)) return;
        } else {
            return Bogus(true);
        }
        SkipSpace();
        if (AtEnd()) return Quirk();
        if (s_[i_] == '>') return Finish(false);
        Bogus(false);  // text after the identifiers is ignored, without quirks
    }

  private:
    bool AtEnd() const { return i_ >= s_.size(); }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(s_[i_])) ++i_;
    }
    void Finish(bool quirks) {
        if (quirks) t_->forceQuirks = true;
        t_->end = AtEnd() ? i_ : i_ + 1;
    }
    void Quirk() {
        t_->forceQuirks = true;
        t_->end = s_.size();
    }
    void Bogus(bool quirks) {
        while (!AtEnd() && s_[i_] != '>') ++i_;
        Finish(quirks);
    }
    // A quoted identifier after its keyword (or, for a system identifier
    // after a public one, on its own). False when the declaration ended.
    bool Identifier(std::optional<std::string>* out, bool optional = false) {
        SkipSpace();
        if (AtEnd()) {
            Quirk();
            return false;
        }
        char q = s_[i_];
        if (q != '"' && q != '\'') {
            if (optional && s_[i_] == '>') return true;
            Bogus(true);
            return false;
        }
        ++i_;
        std::string value;
        while (!AtEnd() && s_[i_] != q) {
            if (s_[i_] == '>') {  // an unclosed identifier ends at '>'
                *out = std::move(value);
                Finish(true);
                return false;
            }
            value += s_[i_++];
        }
        *out = std::move(value);
        if (AtEnd()) {
            Quirk();
            return false;
        }
        ++i_;
        return true;
    }

    std::string_view s_;
    size_t i_;
    DoctypeToken* t_;
};

// Public identifiers that select quirks mode by their start.
constexpr std::array<std::string_view, 49> kQuirksPrefixes = {
    "+//Silmaril//dtd html Pro v0r11 19970101//",
    "-//AS//DTD HTML 3.0 asWedit + extensions//",
    "-//AdvaSoft Ltd//DTD HTML 3.0 asWedit + extensions//",
    "-//IETF//DTD HTML 2.0 Level 1//",
    "-//IETF//DTD HTML 2.0 Level 2//",
    "-//IETF//DTD HTML 2.0 Strict Level 1//",
    "-//IETF//DTD HTML 2.0 Strict Level 2//",
    "-//IETF//DTD HTML 2.0 Strict//",
    "-//IETF//DTD HTML 2.0//",
    "-//IETF//DTD HTML 2.1E//",
    "-//IETF//DTD HTML 3.0//",
    "-//IETF//DTD HTML 3.2 Final//",
    "-//IETF//DTD HTML 3.2//",
    "-//IETF//DTD HTML 3//",
    "-//IETF//DTD HTML Level 0//",
    "-//IETF//DTD HTML Level 1//",
    "-//IETF//DTD HTML Level 2//",
    "-//IETF//DTD HTML Level 3//",
    "-//IETF//DTD HTML Strict Level 0//",
    "-//IETF//DTD HTML Strict Level 1//",
    "-//IETF//DTD HTML Strict Level 2//",
    "-//IETF//DTD HTML Strict Level 3//",
    "-//IETF//DTD HTML Strict//",
    "-//IETF//DTD HTML//",
    "-//Metrius//DTD Metrius Presentational//",
    "-//Netscape Comm. Corp.//DTD HTML//",
    "-//Netscape Comm. Corp.//DTD Strict HTML//",
    "-//O'Reilly and Associates//DTD HTML 2.0//",
    "-//O'Reilly and Associates//DTD HTML Extended 1.0//",
    "-//O'Reilly and Associates//DTD HTML Extended Relaxed 1.0//",
    "-//SQ//DTD HTML 2.0 HoTMetaL + extensions//",
    "-//SoftQuad Software//DTD HoTMetaL PRO 6.0::19990601::extensions to HTML 4.0//",
    "-//SoftQuad//DTD HoTMetaL PRO 4.0::19971010::extensions to HTML 4.0//",
    "-//Spyglass//DTD HTML 2.0 Extended//",
    "-//Sun Microsystems Corp.//DTD HotJava HTML//",
    "-//Sun Microsystems Corp.//DTD HotJava Strict HTML//",
    "-//W3C//DTD HTML 3 1995-03-24//",
    "-//W3C//DTD HTML 3.2 Draft//",
    "-//W3C//DTD HTML 3.2 Final//",
    "-//W3C//DTD HTML 3.2//",
    "-//W3C//DTD HTML 3.2S Draft//",
    "-//W3C//DTD HTML 4.0 Frameset//",
    "-//W3C//DTD HTML 4.0 Transitional//",
    "-//W3C//DTD HTML Experimental 19960712//",
    "-//W3C//DTD HTML Experimental 970421//",
    "-//W3C//DTD W3 HTML//",
    "-//W3O//DTD W3 HTML 3.0//",
    "-//WebTechs//DTD Mozilla HTML 2.0//",
    "-//WebTechs//DTD Mozilla HTML//",
};

}  // namespace

std::optional<DoctypeToken> Doctype::Scan(std::string_view s) {
    size_t i = 0, comments = 0;
    for (;;) {
        while (i < s.size() && IsSpace(s[i])) ++i;
        if (i + 1 >= s.size() || s[i] != '<') return std::nullopt;
        std::string_view rest = s.substr(i);
        if (rest.substr(0, 4) == "<!--") {
            // `<!-->` and `<!--->` are whole comments; else up to `-->` or `--!>`.
            size_t from = i + 4;
            if (rest.substr(4, 1) == ">") {
                i = from + 1;
            } else if (rest.substr(4, 2) == "->") {
                i = from + 2;
            } else {
                size_t end = s.find("--", from);
                while (end != std::string_view::npos && s.substr(end, 3) != "-->" &&
                       s.substr(end, 4) != "--!>")
                    end = s.find("--", end + 1);
                if (end == std::string_view::npos) return std::nullopt;
                i = end + (s.substr(end, 3) == "-->" ? 3 : 4);
            }
            ++comments;
        } else if (StartsWithIgnoringCase(rest, "<!doctype")) {
            DoctypeToken t;
            t.begin = i;
            t.commentsBefore = comments;
            DoctypeReader(s, i + 9, &t).Read();
            return t;
        } else if (rest[1] == '?' || rest[1] == '!') {
            size_t end = s.find('>', i);  // a bogus comment
            if (end == std::string_view::npos) return std::nullopt;
            i = end + 1;
            ++comments;
        } else {
            return std::nullopt;
        }
    }
}

CompatMode Doctype::ModeOf(const std::optional<DoctypeToken>& token) {
    if (!token) return CompatMode::Quirks;
    const DoctypeToken& t = *token;
    if (t.forceQuirks || t.name != "html") return CompatMode::Quirks;
    std::string_view pub = t.publicId ? std::string_view(*t.publicId) : std::string_view();
    if (t.publicId) {
        for (std::string_view whole :
             {"-//W3O//DTD W3 HTML Strict 3.0//EN//", "-/W3C/DTD HTML 4.0 Transitional/EN", "HTML"})
            if (EqualsIgnoringCase(pub, whole)) return CompatMode::Quirks;
        for (std::string_view prefix : kQuirksPrefixes)
            if (StartsWithIgnoringCase(pub, prefix)) return CompatMode::Quirks;
    }
    if (t.systemId &&
        EqualsIgnoringCase(*t.systemId,
                           "http://www.ibm.com/data/dtd/v11/ibmxhtml1-transitional.dtd"))
        return CompatMode::Quirks;
    const bool html401Loose = StartsWithIgnoringCase(pub, "-//W3C//DTD HTML 4.01 Frameset//") ||
                              StartsWithIgnoringCase(pub, "-//W3C//DTD HTML 4.01 Transitional//");
    if (t.publicId && html401Loose)
        return t.systemId ? CompatMode::LimitedQuirks : CompatMode::Quirks;
    if (StartsWithIgnoringCase(pub, "-//W3C//DTD XHTML 1.0 Frameset//") ||
        StartsWithIgnoringCase(pub, "-//W3C//DTD XHTML 1.0 Transitional//"))
        return CompatMode::LimitedQuirks;
    return CompatMode::NoQuirks;
}

}  // namespace html
