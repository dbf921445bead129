#include "platform/html/dom/Document.h"

#include <algorithm>

#include "platform/base/Utf.h"
#include "platform/html/dom/ElementCollection.h"
#include "platform/html/dom/HtmlParser.h"

namespace html {

Document::Document() : Node(this, NodeType::Document) {}

Document::~Document() = default;

Ref<Document> Document::Create() {
    return Ref<Document>(new Document());
}

// Even empty text goes through the parser, so the tree holds whatever that builds from it.
Ref<Document> Document::CreateBlank() {
    Ref<Document> d = Create();
    d->Write(u"");
    return d;
}

Ref<Document> Document::Parse(std::u16string_view markup) {
    Ref<Document> d = Create();
    d->Write(markup);
    return d;
}

Ref<Document> Document::ParseBytes(std::string_view bytes) {
    Ref<Document> d = Create();
    for (Ref<Node>& n : HtmlParser::ParseDocument(d.get(), bytes, &d->compatMode_))
        d->AppendChild(std::move(n));
    return d;
}

void Document::LastReleased() {
    dropping_ = true;
    // Moved out first: an attachment going away may still ask for the others.
    auto attachments = std::move(attachments_);
    attachments.clear();
    DropChildren();
    dropping_ = false;
    if (nodes_ == 0) delete this;
}

void Document::NodeDestroyed() {
    // With references left, a count of zero deletes nothing; LastReleased does it later.
    if (--nodes_ == 0 && refCount() == 0 && !dropping_) delete this;
}

DocumentAttachment* Document::attachment(const void* key) const {
    for (const auto& [k, a] : attachments_)
        if (k == key) return a.get();
    return nullptr;
}

void Document::set_attachment(const void* key, std::unique_ptr<DocumentAttachment> attachment) {
    for (auto it = attachments_.begin(); it != attachments_.end(); ++it) {
        if (it->first != key) continue;
        std::unique_ptr<DocumentAttachment> old = std::move(it->second);
        attachments_.erase(it);
        break;  // `old` goes after the list is consistent again
    }
    if (attachment) attachments_.emplace_back(key, std::move(attachment));
}

void* Document::WrapperOf(const Node* node) const {
    auto it = wrappers_.find(node);
    return it == wrappers_.end() ? nullptr : it->second;
}

// Null removes the entry. The key is the node's address, so an entry that outlived its node would
// answer for a new node at the same place.
void Document::SetWrapperOf(const Node* node, void* wrapper) {
    if (wrapper)
        wrappers_[node] = wrapper;
    else
        wrappers_.erase(node);
}

// A name already in the set gives its existing entry, so equal names share one pointer and can be
// compared by address.
const std::u16string* Document::InternName(std::u16string_view name) {
    return &*names_.emplace(name).first;
}

// Null and repeated observers are ignored, so an observer gets one call per change.
void Document::AddObserver(MutationObserver* observer) {
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void Document::RemoveObserver(MutationObserver* observer) {
    auto it = std::find(observers_.begin(), observers_.end(), observer);
    if (it == observers_.end()) return;
    // Erasing during a call would shift the rest: if A of A, B, C removed itself, B would move to
    // index 0 and the loop would go on with C.
    if (notifying_)
        *it = nullptr;  // compacted when the current call is over
    else
        observers_.erase(it);
}

template <class F>
void Document::ForEachObserver(F&& f) {
    if (observers_.empty()) return;
    // A counter and not a flag, because an observer may change the tree and start a nested call.
    // Only the outermost one compacts the list, so the indexes of the outer loops stay valid.
    ++notifying_;
    const size_t count = observers_.size();  // observers added now start next time
    // The loop uses indexes because an observer added during a call may make the vector move its
    // storage.
    for (size_t i = 0; i < count; ++i)
        if (MutationObserver* o = observers_[i]) f(o);
    if (--notifying_ == 0)
        observers_.erase(std::remove(observers_.begin(), observers_.end(), nullptr),
                         observers_.end());
}

void Document::NotifyInserted(Node* node) {
    ForEachObserver([&](MutationObserver* o) { o->DidInsert(node); });
}

void Document::NotifyWillRemove(Node* node) {
    ForEachObserver([&](MutationObserver* o) { o->WillRemove(node); });
}

void Document::NotifyRemoved(Node* node, Node* oldParent, Node* oldNext) {
    ForEachObserver([&](MutationObserver* o) { o->DidRemove(node, oldParent, oldNext); });
}

void Document::NotifyTextChanged(CharacterData* node, size_t offset, const std::u16string& removed,
                                 size_t inserted) {
    ForEachObserver(
        [&](MutationObserver* o) { o->DidChangeText(node, offset, removed, inserted); });
}

void Document::NotifyAttributeChanged(Element* element, const std::u16string& name,
                                      const std::optional<std::u16string>& oldValue, size_t index) {
    ForEachObserver(
        [&](MutationObserver* o) { o->DidChangeAttribute(element, name, oldValue, index); });
}

Element* Document::FindChildElement(const Node* parent, TagId id) const {
    // Accepting null lets head() pass on a missing root without a check of its own.
    if (!parent) return nullptr;
    for (Node* n = parent->firstChild(); n; n = n->nextSibling())
        if (Element* e = AsElement(n); e && e->Is(id)) return e;
    return nullptr;
}

Element* Document::documentElement() const {
    // Skips the doctype and comments that may stand before the root element.
    for (Node* n = firstChild(); n; n = n->nextSibling())
        if (Element* e = AsElement(n)) return e;
    return nullptr;
}

Element* Document::head() const {
    return FindChildElement(documentElement(), TAGID_HEAD);
}

Element* Document::body() const {
    Element* root = documentElement();
    if (!root) return nullptr;
    // In a frame page the FRAMESET takes the place of the body; the first of either kind wins.
    for (Node* n = root->firstChild(); n; n = n->nextSibling())
        if (Element* e = AsElement(n); e && (e->Is(TAGID_BODY) || e->Is(TAGID_FRAMESET))) return e;
    return nullptr;
}

DocumentType* Document::doctype() const {
    for (Node* n = firstChild(); n; n = n->nextSibling())
        if (n->type() == NodeType::DocumentType) return static_cast<DocumentType*>(n);
    return nullptr;
}

// The first character must be an ASCII letter. Later ones may be anything but controls, spaces and
// markup delimiters, so "h1" passes, "1h" and "a b" fail, and letters outside ASCII are allowed
// after the first.
static bool IsValidTagName(std::u16string_view name) {
    if (name.empty()) return false;
    char16_t first = name[0];
    if (!((first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z'))) return false;
    for (char16_t c : name)
        if (c <= u' ' || c == u'/' || c == u'>' || c == u'<' || c == u'"' || c == u'\'' ||
            c == u'=' || c == 0x7F)
            return false;
    return true;
}

Ref<Element> Document::CreateElement(std::u16string_view tagName) {
    if (!IsValidTagName(tagName)) return nullptr;
    return Element::Create(this, tagName);
}

// An id without a name gives null, as an invalid name does in CreateElement.
Ref<Element> Document::CreateElementById(int32_t tagId) {
    std::u16string_view name = TagNameForId(tagId);
    if (name.empty()) return nullptr;
    return Element::Create(this, name);
}

Ref<Element> Document::CreateElementWithAttributes(std::u16string_view tagName,
                                                   std::u16string_view attributeText) {
    Ref<Element> e = CreateElement(tagName);
    if (e && !attributeText.empty())
        HtmlParser::ParseAttributesInto(e.get(), base::Utf16ToUtf8(attributeText));
    return e;
}

Ref<Text> Document::CreateText(std::u16string_view data) {
    return Text::Create(this, std::u16string(data));
}

Ref<Comment> Document::CreateComment(std::u16string_view data) {
    return Comment::Create(this, std::u16string(data));
}

void Document::Write(std::u16string_view markup) {
    std::vector<Ref<Node>> nodes =
        HtmlParser::ParseDocument(this, base::Utf16ToUtf8(markup), &compatMode_);
    RemoveAllChildren();
    for (Ref<Node>& n : nodes) AppendChild(std::move(n));
    readyState_ = u"complete";
}

Ref<Element> Document::CreateStyleSheet(std::u16string_view url, int32_t index) {
    Element* h = head();
    // A missing head is made as the root's first child. Without a root there is no place for the
    // sheet and the result is null.
    if (!h) {
        Element* root = documentElement();
        if (!root) return nullptr;
        Ref<Element> made = CreateElementById(TAGID_HEAD);
        root->InsertBefore(made, root->firstChild());
        h = made.get();
    }
    Ref<Element> link = CreateElementById(TAGID_LINK);
    // The link is not in the tree yet, so its attributes are set without telling the observers.
    link->AppendAttributeUnobserved(u"rel", u"stylesheet");
    link->AppendAttributeUnobserved(u"type", u"text/css");
    link->AppendAttributeUnobserved(u"href", std::u16string(url));
    // Existing sheets in the head, in order.
    std::vector<Node*> sheets;
    for (Node* n = h->firstChild(); n; n = n->nextSibling()) {
        Element* e = AsElement(n);
        if (!e) continue;
        // Both STYLE and LINK count for `index`. The rel value must equal stylesheet as a whole,
        // in any case.
        if (e->Is(TAGID_STYLE) ||
            (e->Is(TAGID_LINK) && EqualsIgnoringCase(e->AttributeOr(u"rel"), u"stylesheet")))
            sheets.push_back(e);
    }
    // With three sheets, index 1 goes before the second, while 3 or -1 goes right after the third.
    // `before` stays null when the head has no sheet.
    Node* before = nullptr;
    if (index >= 0 && static_cast<size_t>(index) < sheets.size())
        before = sheets[static_cast<size_t>(index)];
    else if (!sheets.empty())
        before = sheets.back()->nextSibling();
    h->InsertBefore(link, before);
    return link;
}

std::u16string Document::title() const {
    Element* root = documentElement();
    if (!root) return {};
    for (Node* n = root; n; n = n->NextInOrder(root)) {
        Element* e = AsElement(n);
        if (!e || !e->Is(TAGID_TITLE)) continue;
        std::u16string raw = e->TextContent(), out;
        bool space = false;
        for (char16_t c : raw) {
            if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f') {
                // Whitespace is only noted, and only after some text; the space is written when
                // the next character arrives. So leading and trailing runs vanish and inner ones
                // shrink to one: "  a \n b " gives "a b".
                space = !out.empty();
                continue;
            }
            if (space) out += u' ';
            space = false;
            out += c;
        }
        return out;
    }
    return {};
}

void Document::set_title(std::u16string_view title) {
    Element* root = documentElement();
    if (!root) return;
    Element* t = nullptr;
    // Searches the whole tree as title() does, so the element changed is the one title() reads.
    for (Node* n = root; n && !t; n = n->NextInOrder(root))
        if (Element* e = AsElement(n); e && e->Is(TAGID_TITLE)) t = e;
    // A new TITLE needs a head; without one the call does nothing.
    if (!t) {
        Element* h = head();
        if (!h) return;
        Ref<Element> made = CreateElementById(TAGID_TITLE);
        h->AppendChild(made);
        t = made.get();
    }
    t->RemoveAllChildren();
    // An empty title leaves the element in place without children.
    if (!title.empty()) t->AppendChild(CreateText(title));
}

DomError Document::set_designMode(std::u16string_view mode) {
    for (const char16_t* m : {u"On", u"Off", u"Inherit"}) {
        if (EqualsIgnoringCase(mode, m)) {
            // Stores the spelling from the list, so "ON" is kept as "On". An unknown mode leaves
            // the old value and returns Syntax.
            designMode_ = m;
            return DomError::None;
        }
    }
    return DomError::Syntax;
}

Ref<ElementCollection> Document::All() {
    return ElementCollection::Descendants(Ref<Node>(this), nullptr);
}

// An A with only an href is a link and not an anchor, so the name attribute is required.
Ref<ElementCollection> Document::Anchors() {
    return ElementCollection::Descendants(
        Ref<Node>(this), [](const Element& e) { return e.Is(TAGID_A) && e.HasAttribute(u"name"); });
}

Ref<ElementCollection> Document::GetElementsByTagName(std::u16string_view tagName) {
    std::u16string name = ToAsciiLower(tagName);
    bool any = name == u"*";
    // The filter holds its own copy of the name, as the collection can outlast the caller's
    // string.
    return ElementCollection::Descendants(Ref<Node>(this), [name, any](const Element& e) {
        return any || EqualsIgnoringCase(e.localName(), name);
    });
}

// Compares ids by exact case and returns the first match in document order. Each call walks the
// tree up to that match, and the pointer returned holds no reference.
Element* Document::GetElementById(std::u16string_view id) const {
    for (Node* n = firstChild(); n; n = n->NextInOrder(this))
        if (Element* e = AsElement(n)) {
            const std::u16string* v = e->GetAttribute(u"id");
            if (v && *v == id) return e;
        }
    return nullptr;
}

}  // namespace html
