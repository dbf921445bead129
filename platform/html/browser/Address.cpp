/*
 * Turns typed text or a page's reference into an address of one of three kinds: blank, file or
 * http(s). Parse picks the kind from a leading slash or the scheme, and text without a scheme
 * becomes a path under the working folder. Resolve lets curl join a reference to the current
 * address. Both end in the same two builders, one for files and one for http(s), which keep the
 * fields consistent.
 */
#include "platform/html/browser/Address.h"

#include <curl/curl.h>
#include <unistd.h>

#include <memory>

#include "platform/base/Utf.h"
#include "platform/html/dom/Ascii.h"
#include "platform/html/dom/FileUrl.h"

namespace html {
namespace {

// The scheme in front of ':' in lower case, or empty when there is none.
std::u16string SchemeOf(std::u16string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        char16_t c = s[i];
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const bool other = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
        if (!(letter || (i > 0 && other))) break;
        ++i;
    }
    if (i == 0 || i >= s.size() || s[i] != u':') return {};
    std::u16string scheme(s.substr(0, i));
    for (char16_t& c : scheme) c = ascii::Lower(c);
    return scheme;
}

// Owns one curl URL handle. Get copies the part into a string and frees curl's buffer; a part that
// is absent comes back as null.
struct UrlHandle {
    CURLU* h = curl_url();
    ~UrlHandle() { curl_url_cleanup(h); }
    std::optional<std::string> Get(CURLUPart part) const {
        char* out = nullptr;
        if (curl_url_get(h, part, &out, 0) != CURLUE_OK || !out) return std::nullopt;
        std::string s(out);
        curl_free(out);
        return s;
    }
};

std::optional<Address> FileAddress(std::string path) {
    Address a;
    a.kind = Address::Kind::File;
    // Must come before the move below, which empties path.
    a.url = FileUrlFromPath(path);
    a.path = std::move(path);
    return a;
}

// An http(s) URL from curl's parse, with a host.
std::optional<Address> HttpAddress(const UrlHandle& u, std::string* why) {
    auto scheme = u.Get(CURLUPART_SCHEME);
    auto host = u.Get(CURLUPART_HOST);
    auto url = u.Get(CURLUPART_URL);
    // Tested before the scheme, so a URL without a host gets this reason whatever its scheme is.
    if (!scheme || !url || !host || host->empty()) {
        if (why) *why = "the address has no host";
        return std::nullopt;
    }
    if (*scheme != "http" && *scheme != "https") {
        if (why) *why = "only http, https and file addresses can be opened";
        return std::nullopt;
    }
    Address a;
    a.kind = Address::Kind::Http;
    a.fetch = *url;
    a.url = base::Utf8ToUtf16(*url);
    return a;
}

}  // namespace

std::optional<Address> Address::Parse(std::u16string_view text, std::string* why) {
    text = ascii::Trim(text);
    if (text.empty()) {
        if (why) *why = "the address is empty";
        return std::nullopt;
    }
    // Trim has dealt with the ends only; a tab or line break in the middle is refused here.
    for (char16_t c : text)
        if (c < 0x20 || c == 0x7F) {
            if (why) *why = "the address holds a control character";
            return std::nullopt;
        }
    if (text[0] == u'/') return FileAddress(base::Utf16ToUtf8(text));
    const std::u16string scheme = SchemeOf(text);
    if (scheme.empty()) {
        // A relative path, as a command line gives one: from the working folder.
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd)) {
            if (why) *why = "the working folder is unknown";
            return std::nullopt;
        }
        // In /home/u, "a.html" becomes "/home/u/a.html"; the root folder already ends in '/', so
        // there it becomes "/a.html".
        std::string path = cwd;
        if (path.empty() || path.back() != '/') path += '/';
        return FileAddress(path + base::Utf16ToUtf8(text));
    }
    if (scheme == u"about") {
        // "ABOUT:Blank" matches too, and url is set to the lower-case form. The kind stays Blank,
        // its default.
        if (ascii::EqualsIgnoringCase(text, u"about:blank")) {
            Address a;
            a.url = u"about:blank";
            return a;
        }
        if (why) *why = "only about:blank is known";
        return std::nullopt;
    }
    if (scheme == u"file") {
        if (auto path = PathFromFileUrl(text)) return FileAddress(*path);
        if (why) *why = "the file address does not name a local file";
        return std::nullopt;
    }
    if (scheme != u"http" && scheme != u"https") {
        if (why) *why = "only http, https and file addresses can be opened";
        return std::nullopt;
    }
    UrlHandle u;
    if (curl_url_set(u.h, CURLUPART_URL, base::Utf16ToUtf8(text).c_str(), CURLU_URLENCODE) !=
        CURLUE_OK) {
        if (why) *why = "the address is malformed";
        return std::nullopt;
    }
    return HttpAddress(u, why);
}

std::optional<Address> Address::Resolve(std::u16string_view reference) const {
    reference = ascii::Trim(reference);
    if (reference.empty() || kind == Kind::Blank) return std::nullopt;
    for (char16_t c : reference)
        if (c < 0x20 || c == 0x7F) return std::nullopt;
    UrlHandle u;
    // curl needs a full URL as the base, so a file page uses its file: URL and not its bare path.
    const std::string base = kind == Kind::Http ? fetch : base::Utf16ToUtf8(url);
    if (curl_url_set(u.h, CURLUPART_URL, base.c_str(), 0) != CURLUE_OK) return std::nullopt;
    if (curl_url_set(u.h, CURLUPART_URL, base::Utf16ToUtf8(reference).c_str(), CURLU_URLENCODE) !=
        CURLUE_OK)
        return std::nullopt;
    auto scheme = u.Get(CURLUPART_SCHEME);
    if (!scheme) return std::nullopt;
    if (*scheme == "file") {
        auto url = u.Get(CURLUPART_URL);
        if (!url) return std::nullopt;
        // A page from the web never reaches the local disk.
        if (kind != Kind::File) return std::nullopt;
        if (auto path = PathFromFileUrl(base::Utf8ToUtf16(*url))) return FileAddress(*path);
        return std::nullopt;
    }
    return HttpAddress(u, nullptr);
}

}  // namespace html
