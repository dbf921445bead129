#pragma once
// file: addresses and the local paths they name. A document loaded from a
// path reports a file:// URL (as a browser's address bar shows it), and the
// save command is handed that URL back, so both ways are needed and must
// agree: PathFromFileUrl(FileUrlFromPath(p)) == p for every absolute path.
#include <optional>
#include <string>
#include <string_view>

namespace html {

// "file:///tmp/a%20b.htm" (or "file:/...", "file://localhost/...") gives
// "/tmp/a b.htm"; an absolute path is taken as it is. Null for anything
// else: another scheme, another host, a relative path, or an escaped NUL.
std::optional<std::string> PathFromFileUrl(std::u16string_view url);
// "/tmp/a b.htm" gives "file:///tmp/a%20b.htm": bytes outside the URL's
// safe set are escaped, so the result is ASCII.
std::u16string FileUrlFromPath(std::string_view absolutePath);

}  // namespace html
