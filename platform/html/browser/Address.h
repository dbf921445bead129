#pragma once
// Where a navigation goes, from what a caller handed Navigate2: about:blank,
// a local file (an absolute or relative path, or a file: URL) or an http(s)
// address. Parsing is strict, so a malformed address is refused at once
// with a reason and the current document stays; what cannot be fetched
// later (a missing file, a dead host) ends in an error page instead.
// References inside a page (an image's src) resolve against its address.
#include <optional>
#include <string>
#include <string_view>

namespace html {

struct Address {
    enum class Kind { Blank, File, Http };
    Kind kind = Kind::Blank;
    std::u16string url;  // as LocationURL shows it: a file: URL for files
    std::string path;    // Kind::File: the local path
    std::string fetch;   // Kind::Http: the URL handed to the fetcher (ASCII)

    // Null, with `why` set, for an address that cannot be navigated to.
    static std::optional<Address> Parse(std::u16string_view text, std::string* why);
    // `reference` (an attribute value) resolved against this address; null
    // when it is empty, malformed, or not an http(s) or file address.
    std::optional<Address> Resolve(std::u16string_view reference) const;
};

}  // namespace html
