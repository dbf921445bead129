#pragma once
// The element behaviours attached to one document's elements, with their
// painters, kept for the view to draw in plain C++. Each attachment has a
// cookie, unique in the process, that removes it again; the painter
// information is read when the behaviour attaches and whenever its site
// says it changed. Behaviours live as long as the document's object: when
// it goes every behaviour is detached.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/html/behaviors/BehaviorInterfaces.h"
#include "platform/html/behaviors/BehaviorListener.h"
#include "platform/html/behaviors/BehaviorSite.h"
#include "platform/html/dom/Document.h"

namespace html {

// One painter of an element, as the view draws it.
struct PainterEntry {
    LONG cookie = 0;
    IHTMLPainter* painter = nullptr;  // alive while the entry is attached
    HTML_PAINTER_INFO info;
};

class BehaviorHost {
  public:
    BehaviorHost() = default;
    ~BehaviorHost();
    BehaviorHost(const BehaviorHost&) = delete;
    BehaviorHost& operator=(const BehaviorHost&) = delete;

    // The document's host; null when the document has no object.
    static BehaviorHost* Of(Document* document);
    // The view, for every document (not owned; null removes it).
    static void SetListener(BehaviorListener* listener);

    // Asks `factory` for a behaviour for `element` and attaches it:
    // FindBehavior, Init, the notifications it registered for. Behaviours
    // named by a URL alone would have to be fetched and are not offered
    // (E_NOTIMPL). The factory's and the behaviour's failures come back.
    HRESULT Attach(Element* element, std::u16string_view url, IElementBehaviorFactory* factory,
                   LONG* cookie);
    // Detaches the behaviour (it may still use its site inside Detach).
    // False for a cookie that is not attached here.
    bool Remove(LONG cookie);
    void RemoveAll();

    // The element's painters in the order they were attached.
    std::vector<PainterEntry> Painters(const Element* element) const;
    // Every element that has a painter, in the order of its first one.
    std::vector<Element*> PaintedElements() const;
    size_t count() const { return entries_.size(); }

    // From the sites.
    void SiteInvalidated(Element* element, const RECT* rect);
    void SitePainterInfoChanged(LONG cookie);

  private:
    struct Entry {
        LONG cookie;
        Ref<Element> element;
        ComPtr<IElementBehavior> behavior;
        ComPtr<IHTMLPainter> painter;
        HTML_PAINTER_INFO info;
        ComPtr<BehaviorSite> site;
    };
    Entry* Find(LONG cookie);

    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace html
