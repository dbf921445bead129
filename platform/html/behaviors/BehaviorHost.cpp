/*
 * Keeps the list of behaviours attached to elements and passes their painting changes to one
 * listener shared by all hosts. Attach builds a site, has the factory find a behaviour,
 * initialises it and only then stores an entry under a cookie. Later calls look the entry up by
 * that cookie, and Remove undoes the attachment. Behaviours run their own code during these calls,
 * so entries are looked up again after callbacks.
 */
#include "platform/html/behaviors/BehaviorHost.h"

#include <algorithm>

#include "platform/html/behaviors/BehaviorSite.h"
#include "platform/html/com/Objects.h"

namespace html {
namespace {

BehaviorListener* g_listener = nullptr;
// Cookies are never reused, so a stale one cannot remove a newer behaviour.
LONG g_nextCookie = 1;

// "#default#name" and "#library#name" name a behaviour; a factory gets it.
std::u16string NameOf(std::u16string_view url) {
    // "#default#clip" has its second '#' at index 8 and yields "clip"; "#clip" has no second one
    // and yields an empty name.
    if (url.size() < 2 || url[0] != u'#') return {};
    size_t second = url.find(u'#', 1);
    return second == std::u16string_view::npos ? std::u16string()
                                               : std::u16string(url.substr(second + 1));
}

}  // namespace

BehaviorHost::~BehaviorHost() {
    RemoveAll();
}

BehaviorHost* BehaviorHost::Of(Document* document) {
    if (!document || !document->wrapper()) return nullptr;
    return &DocumentObject::Wrap(document)->behaviors();
}

void BehaviorHost::SetListener(BehaviorListener* listener) {
    g_listener = listener;
}

HRESULT BehaviorHost::Attach(Element* element, std::u16string_view url,
                             IElementBehaviorFactory* factory, LONG* cookie) {
    if (!cookie) return E_INVALIDARG;
    *cookie = 0;
    if (!element) return E_INVALIDARG;
    // Without a factory, a non-empty URL gives E_NOTIMPL and an empty one E_INVALIDARG; neither
    // uses up a cookie.
    if (!factory) return url.empty() ? E_INVALIDARG : E_NOTIMPL;
    const LONG id = g_nextCookie++;
    ComPtr<BehaviorSite> site = com::MakeCom<BehaviorSite>(this, element, id);
    ComPtr<IElementBehavior> behavior;
    Bstr name(std::u16string_view(NameOf(url))), bstrUrl(url);
    HRESULT hr = factory->FindBehavior(name.get(), bstrUrl.get(), site.get(), behavior.put());
    // Success with a null behaviour also counts as failure. The cookie number is spent, but the
    // caller's value stays 0.
    if (FAILED(hr) || !behavior) {
        site->Cut();
        return FAILED(hr) ? hr : E_FAIL;
    }
    if (hr = behavior->Init(site.get()); FAILED(hr)) {
        site->Cut();
        return hr;
    }
    auto entry = std::make_unique<Entry>();
    entry->cookie = id;
    entry->element = Ref<Element>(element);
    entry->behavior = behavior;
    entry->site = site;
    // Painting is optional: a behaviour without this interface is still stored, with a null
    // painter.
    if (SUCCEEDED(behavior->QueryInterface(IID_PPV_ARGS(entry->painter.put()))) && entry->painter)
        entry->painter->GetPainterInfo(&entry->info);
    entries_.push_back(std::move(entry));
    *cookie = id;
    // The document is loaded already: both moments have come.
    for (LONG event : {BEHAVIOREVENT_CONTENTREADY, BEHAVIOREVENT_DOCUMENTREADY})
        if (site->Wants(event) && Find(id)) behavior->Notify(event, nullptr);
    // Notify may have removed the behaviour, hence the second lookup; the result is still S_OK
    // with the cookie set.
    if (g_listener && Find(id)) g_listener->PaintersChanged(element);
    return S_OK;
}

BehaviorHost::Entry* BehaviorHost::Find(LONG cookie) {
    for (auto& e : entries_)
        if (e->cookie == cookie) return e.get();
    return nullptr;
}

bool BehaviorHost::Remove(LONG cookie) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const std::unique_ptr<Entry>& e) { return e->cookie == cookie; });
    if (it == entries_.end()) return false;
    // The entry leaves the list before Detach runs, so a nested Remove of the same cookie returns
    // false, while the local pointer keeps the behaviour, site and element usable below.
    std::unique_ptr<Entry> gone = std::move(*it);
    entries_.erase(it);
    gone->behavior->Detach();
    gone->site->Cut();
    if (g_listener) g_listener->PaintersChanged(gone->element.get());
    return true;
}

void BehaviorHost::RemoveAll() {
    while (!entries_.empty()) Remove(entries_.back()->cookie);
}

// Results follow attachment order. The painter pointers are borrowed from the entries, so removing
// a behaviour can leave them dangling.
std::vector<PainterEntry> BehaviorHost::Painters(const Element* element) const {
    std::vector<PainterEntry> out;
    for (const auto& e : entries_)
        if (e->element.get() == element && e->painter)
            out.push_back({e->cookie, e->painter.get(), e->info});
    return out;
}

// An element with two painters is listed once, at the place of its first.
std::vector<Element*> BehaviorHost::PaintedElements() const {
    std::vector<Element*> out;
    for (const auto& e : entries_)
        if (e->painter && std::find(out.begin(), out.end(), e->element.get()) == out.end())
            out.push_back(e->element.get());
    return out;
}

void BehaviorHost::SiteInvalidated(Element* element, const RECT* rect) {
    if (g_listener) g_listener->InvalidateRect(element, rect);
}

void BehaviorHost::SitePainterInfoChanged(LONG cookie) {
    // Until Attach has stored the entry, the lookup fails and the call does nothing.
    Entry* e = Find(cookie);
    if (!e || !e->painter) return;
    e->painter->GetPainterInfo(&e->info);
    if (g_listener) g_listener->PaintersChanged(e->element.get());
}

}  // namespace html
