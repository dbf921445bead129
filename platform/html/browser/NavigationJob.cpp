/*
 * Carries one navigation through on the calling thread: fetch, build the document, then fetch its
 * images one after another into the store attached to it. The order matters, because redirects
 * settle the final address, and that address and the page's BASE settle what image references
 * mean. The cancel flag is polled between steps, and a cancelled run may leave the document null
 * or its images incomplete.
 */
#include "platform/html/browser/NavigationJob.h"

#include "platform/base/Utf.h"
#include "platform/html/browser/ImageStore.h"
#include "platform/html/browser/PageBuilder.h"

namespace html {
namespace {

// The address references resolve against: the page's BASE when it has one.
Address BaseOf(const Document* d, const Address& address) {
    if (Element* head = d->head())
        for (Node* n = head->firstChild(); n; n = n->nextSibling())
            if (Element* e = AsElement(n); e && e->Is(TAGID_BASE))
                if (const std::u16string* href = e->GetAttribute(u"href"))
                    if (auto base = address.Resolve(*href)) return *base;
    return address;
}

}  // namespace

void NavigationJob::Run() {
    FetchResult fetched = Fetcher::Fetch(address, Fetcher::kMaxDocument, *cancelled);
    if (*cancelled) return;
    finalAddress = address;
    if (!fetched.finalUrl.empty() && fetched.finalUrl != address.fetch)
        if (auto moved = Address::Parse(base::Utf8ToUtf16(fetched.finalUrl), nullptr))
            finalAddress = *moved;
    status = fetched.status;
    document = PageBuilder::Build(finalAddress, fetched, &failed);
    document->set_url(finalAddress.url);
    // Frees the raw page before the image downloads add to memory; clear alone may keep the
    // capacity.
    fetched.bytes.clear();
    fetched.bytes.shrink_to_fit();
    if (!fetchImages || failed) return;

    const Address base = BaseOf(document.get(), finalAddress);
    std::vector<Address> images = ImageStore::References(document.get(), base, kMaxImages);
    if (images.empty()) return;
    ImageStore& store = ImageStore::Attach(document.get(), base);
    size_t total = 0;
    for (const Address& image : images) {
        if (*cancelled || total >= kMaxImageBytes) return;
        // The smaller allowance wins: with 60 MiB already stored, the next image may take 4 MiB,
        // not 16.
        FetchResult got =
            Fetcher::Fetch(image, std::min(Fetcher::kMaxImage, kMaxImageBytes - total), *cancelled);
        if (got.outcome != FetchResult::Outcome::Ok) continue;
        total += got.bytes.size();
        store.Add(image, {std::move(got.bytes), std::move(got.mediaType)});
    }
}

}  // namespace html
