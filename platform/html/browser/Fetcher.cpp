/*
 * Loads the bytes of a file or an http(s) address into memory, up to a size limit, and reports
 * failures as outcomes instead of exceptions. Fetch picks the path by the address's kind: files
 * are read in a loop, web addresses go through one curl transfer whose callbacks append the body.
 * Both paths watch the caller's cancel flag while they work. Initialize sets up curl's global
 * state.
 */
#include "platform/html/browser/Fetcher.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/html/dom/Ascii.h"
#include "platform/html/dom/EncodingSniffer.h"

namespace html {
namespace {

// Starts from a fresh result, so bytes read before the failure are not handed out.
FetchResult Failure(FetchResult::Outcome outcome, std::string detail) {
    FetchResult r;
    r.outcome = outcome;
    r.detail = std::move(detail);
    return r;
}

FetchResult ReadFile(const std::string& path, size_t limit, const std::atomic<bool>& cancelled) {
    using O = FetchResult::Outcome;
    // O_NONBLOCK keeps the open itself from waiting, as it would on a pipe with no writer; the
    // file's type can be checked only once it is open.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Failure(O::NotFound, "");
        if (errno == EISDIR) return Failure(O::Folder, "");
        return Failure(O::Unreadable, std::strerror(errno));
    }
    // Closes the descriptor on every return below.
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    struct stat st;
    if (fstat(fd, &st) != 0) return Failure(O::Unreadable, std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return Failure(O::Folder, "");
    // A pipe or a device could block forever or never end.
    if (!S_ISREG(st.st_mode)) return Failure(O::NotAFile, "");
    if (static_cast<uint64_t>(st.st_size) > limit) return Failure(O::TooLarge, "");
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FetchResult r;
    r.bytes.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    for (;;) {
        if (cancelled) return Failure(O::Cancelled, "");
        // A 100-byte file fills its buffer on the first read; the buffer then grows to 65636 so
        // that the next read can return 0 and prove the end. The final resize cuts it back to 100.
        if (done == r.bytes.size()) {
            // The file may have grown since it was measured.
            if (r.bytes.size() >= limit) break;
            r.bytes.resize(std::min(limit, r.bytes.size() + 65536));
        }
        ssize_t n = read(fd, r.bytes.data() + done, r.bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failure(O::Unreadable, std::strerror(errno));
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    // The loop stops at the limit without seeing the end of the file. One more byte tells a file
    // of exactly the limit, which is accepted, from a longer one.
    char extra;
    if (done >= limit && read(fd, &extra, 1) > 0) return Failure(O::TooLarge, "");
    r.bytes.resize(done);
    return r;
}

// Shared by both curl callbacks. tooLarge records why OnData stopped, since curl itself reports
// just a failed write.
struct Transfer {
    std::string* body;
    size_t limit;
    const std::atomic<bool>* cancelled;
    bool tooLarge = false;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (*t->cancelled) return 0;
    // Checked before appending, so the body never passes the limit: with a limit of 10 and 8 bytes
    // held, a block of 3 is refused whole.
    if (t->body->size() + n > t->limit) {
        t->tooLarge = true;
        return 0;  // ends the transfer
    }
    t->body->append(data, n);
    return n;
}

// A nonzero return aborts the transfer. curl also calls this while no data arrives, so a stalled
// connection can still be cancelled.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *static_cast<Transfer*>(user)->cancelled ? 1 : 0;
}

// The proxy settings of the environment, with the loopback addresses never
// proxied (a server on this machine is reached directly).
std::string NoProxy() {
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"})
        if (const char* v = std::getenv(name); v && *v) {
            list += ',';
            list += v;
            break;
        }
    return list;
}

FetchResult Download(const std::string& url, size_t limit, const std::atomic<bool>& cancelled) {
    using O = FetchResult::Outcome;
    CURL* c = curl_easy_init();
    if (!c) return Failure(O::NetworkError, "the network library could not start");
    struct Cleanup {
        CURL* c;
        ~Cleanup() { curl_easy_cleanup(c); }
    } cleanup{c};
    FetchResult r;
    Transfer t{&r.bytes, limit, &cancelled};
    char error[CURL_ERROR_SIZE] = {};
    const std::string noProxy = NoProxy();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same schemes, so a server cannot send the transfer on to a file:
    // URL.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, Fetcher::kMaxRedirects);
    // Keeps curl from using signals for its timeouts, which matters when transfers run on several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Curat/1.0");
    curl_easy_setopt(c, CURLOPT_NOPROXY, noProxy.c_str());
    // Ends the transfer early when the server announces a larger size; OnData catches bodies whose
    // size was not announced.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    // Without this curl leaves the progress callback uncalled.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    CURLcode rc = curl_easy_perform(c);
    // Cancelling and exceeding the limit both surface as curl errors, so they are told apart here
    // before rc is read as a network failure.
    if (cancelled) return Failure(O::Cancelled, "");
    if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) return Failure(O::TooLarge, "");
    if (rc == CURLE_TOO_MANY_REDIRECTS) return Failure(O::TooManyRedirects, "");
    if (rc != CURLE_OK) return Failure(O::NetworkError, error[0] ? error : curl_easy_strerror(rc));
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    char* effective = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        r.finalUrl = effective;
    char* type = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) {
        // "Text/HTML; charset=utf-8" gives the media type "text/html"; the charset is looked up in
        // the whole value. Without a ';' the whole value is the media type.
        std::string value = type;
        std::string media(ascii::Trim(std::string_view(value).substr(0, value.find(';'))));
        for (char& ch : media) ch = ascii::Lower(ch);
        r.mediaType = media;
        if (auto e = EncodingSniffer::FromContentType(value)) r.charset = std::string(e->name);
    }
    // An error status still keeps the body, final URL and media type that came with it.
    if (r.status >= 400) {
        r.outcome = O::HttpError;
        r.detail = std::to_string(r.status);
    }
    return r;
}

}  // namespace

void Fetcher::Initialize() {
    // Concurrent first calls wait here until the one setup has finished.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

FetchResult Fetcher::Fetch(const Address& address, size_t limit,
                           const std::atomic<bool>& cancelled) {
    switch (address.kind) {
        case Address::Kind::Blank:
            return {};
        case Address::Kind::File:
            return ReadFile(address.path, limit, cancelled);
        case Address::Kind::Http:
            return Download(address.fetch, limit, cancelled);
    }
    return {};
}

}  // namespace html
