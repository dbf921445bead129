#pragma once
// The bytes behind an address, fetched on a worker thread: a local file
// read whole, or an http(s) resource through libcurl (redirects followed to
// a limit, only to http(s); no overall timeout, so a server that never
// finishes keeps the fetch going until it is cancelled). A cancel flag set
// from another thread ends the fetch within about a second. Sizes are
// capped, so a huge file or an endless response cannot exhaust memory.
#include <atomic>
#include <string>

#include "platform/html/browser/Address.h"

namespace html {

struct FetchResult {
    enum class Outcome {
        Ok,
        NotFound,          // no such file
        Folder,            // a directory, not a document
        NotAFile,          // a device, a pipe...
        TooLarge,          // over the limit
        Unreadable,        // permissions, I/O
        HttpError,         // the server answered with an error status
        NetworkError,      // no connection, name not resolved, TLS...
        TooManyRedirects,  // a redirect loop
        Cancelled,
    };
    Outcome outcome = Outcome::Ok;
    std::string bytes;
    std::string mediaType;  // lower case, without parameters ("text/html"); empty if none
    std::string charset;    // the Content-Type's charset parameter
    std::string finalUrl;   // http: where the redirects ended
    long status = 0;        // http: the response code
    std::string detail;     // what went wrong, for the error page
};

class Fetcher {
  public:
    static constexpr size_t kMaxDocument = size_t{128} << 20;
    static constexpr size_t kMaxImage = size_t{16} << 20;
    static constexpr long kMaxRedirects = 10;

    // Once, on the UI thread, before the first fetch (libcurl's global state).
    static void Initialize();
    // Blocking; meant for a worker thread.
    static FetchResult Fetch(const Address& address, size_t limit,
                             const std::atomic<bool>& cancelled);
};

}  // namespace html
