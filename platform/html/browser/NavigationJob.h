#pragma once
// One navigation's work off the UI thread: fetch the address, build the
// document (decoded, or the error page), and, when the download control
// asks for images, fetch the page's images into its ImageStore. The
// document is made and filled on the worker and handed whole to the UI
// thread, which alone touches it from then on. `cancelled` is shared with
// the browser, which sets it on Stop, on a new navigation or when it goes.
#include <atomic>
#include <memory>
#include <string>

#include "platform/html/browser/Address.h"
#include "platform/html/browser/Fetcher.h"
#include "platform/html/dom/Document.h"

namespace html {

struct NavigationJob {
    // In.
    Address address;
    bool fetchImages = false;
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);

    // Out, once Run has returned.
    Ref<Document> document;
    Address finalAddress;  // after redirects
    bool failed = false;   // the document is an error page
    long status = 0;       // http: the response code

    static constexpr size_t kMaxImages = 200;
    static constexpr size_t kMaxImageBytes = size_t{64} << 20;  // all of a page's images

    void Run();
};

}  // namespace html
