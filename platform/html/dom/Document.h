#pragma once
// The document: root of the tree, factory of its nodes, keeper of its
// mutation observers and of the mutation counter that live collections key
// their caches on.
//
// Lifetime: nodes do not count references to their document, so the tree
// holds no cycle. When the last outside reference to the document goes, its
// tree is released; the Document object itself lives on while any node made
// by it still exists (a script or the undo history may hold one), so
// node->document() is always valid.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Doctype.h"
#include "platform/html/dom/Element.h"
#include "platform/html/dom/ElementCollection.h"
#include "platform/html/dom/MutationObserver.h"
#include "platform/html/dom/Node.h"

namespace html {

// State a higher layer keeps with one document (editing's context, say),
// found by a key that layer owns. Attachments go when the last reference
// to the document goes, before its tree is let go, so whatever of the tree
// they hold is released with them.
class DocumentAttachment {
  public:
    virtual ~DocumentAttachment() = default;
};

class Document final : public Node {
  public:
    // An empty document (no children): a parse or Write fills it.
    static Ref<Document> Create();
    // `about:blank`: HTML with an empty HEAD and an empty BODY.
    static Ref<Document> CreateBlank();
    // A document parsed from markup; any input gives a tree.
    static Ref<Document> Parse(std::u16string_view markup);
    // Raw bytes taken as UTF-8; malformed sequences become U+FFFD.
    static Ref<Document> ParseBytes(std::string_view bytes);

    // --- Observers and the mutation counter ----------------------------
    void AddObserver(MutationObserver* observer);
    void RemoveObserver(MutationObserver* observer);
    // Grows with every change to any node of this document, attached or not.
    uint64_t version() const { return version_; }

    // --- Attachments ------------------------------------------------------
    // Null when nothing is attached under `key`.
    DocumentAttachment* attachment(const void* key) const;
    // Replaces what was attached under `key` (null detaches it).
    void set_attachment(const void* key, std::unique_ptr<DocumentAttachment> attachment);

    // --- Structure ------------------------------------------------------
    Element* documentElement() const;
    Element* head() const;
    Element* body() const;
    DocumentType* doctype() const;

    // --- Node creation (detached until inserted) -------------------------
    // Null when the name cannot be a tag name.
    Ref<Element> CreateElement(std::u16string_view tagName);
    // Null for TAGID_NULL, TAGID_UNKNOWN and values that name no tag.
    Ref<Element> CreateElementById(int32_t tagId);
    // An element from a tag name and an attribute text as it stands inside
    // a start tag (`ID="x" NAME="x"`); null when the tag name is not valid.
    Ref<Element> CreateElementWithAttributes(std::u16string_view tagName,
                                             std::u16string_view attributeText);
    Ref<Text> CreateText(std::u16string_view data);
    Ref<Comment> CreateComment(std::u16string_view data);

    // --- Whole-document operations ---------------------------------------
    // Replaces the whole tree with the parse of `markup`; this object stays.
    void Write(std::u16string_view markup);
    // A LINK rel=stylesheet for `url` in the head, placed among the existing
    // LINK/STYLE sheets at `index` (-1 or past the end: after all of them).
    // Makes a head when there is none.
    Ref<Element> CreateStyleSheet(std::u16string_view url, int32_t index);

    // --- Properties -----------------------------------------------------
    const std::u16string& url() const { return url_; }
    void set_url(std::u16string url) { url_ = std::move(url); }
    // The text of the first TITLE, white space collapsed.
    std::u16string title() const;
    // Sets the first TITLE's text, making a TITLE in the head when needed.
    void set_title(std::u16string_view title);
    const std::u16string& designMode() const { return designMode_; }
    // Accepts "On", "Off", "Inherit" in any case; Syntax otherwise.
    DomError set_designMode(std::u16string_view mode);
    const std::u16string& readyState() const { return readyState_; }
    void set_readyState(std::u16string state) { readyState_ = std::move(state); }
    // The rendering mode the last parse's doctype selected.
    CompatMode compatMode() const { return compatMode_; }
    // The encoding the document's bytes were read in (its canonical name;
    // "UTF-8" for markup given as text). Saving writes it back.
    const std::string& charset() const { return charset_; }
    void set_charset(std::string charset) { charset_ = std::move(charset); }

    // --- Collections (live) ----------------------------------------------
    Ref<ElementCollection> All();
    Ref<ElementCollection> Anchors();
    Ref<ElementCollection> GetElementsByTagName(std::u16string_view tagName);
    Element* GetElementById(std::u16string_view id) const;

    // --- For the node classes ---------------------------------------------
    const std::u16string* InternName(std::u16string_view name);
    void Touch() { ++version_; }
    void NotifyInserted(Node* node);
    void NotifyWillRemove(Node* node);
    void NotifyRemoved(Node* node, Node* oldParent, Node* oldNext);
    void NotifyTextChanged(CharacterData* node, size_t offset, const std::u16string& removed,
                           size_t inserted);
    void NotifyAttributeChanged(Element* element, const std::u16string& name,
                                const std::optional<std::u16string>& oldValue, size_t index);
    void NodeCreated() { ++nodes_; }
    void* WrapperOf(const Node* node) const;
    // Names of elements that are not known HTML tags.
    void SetNameOf(const Element* element, const std::u16string* name) {
        if (name)
            names_of_[element] = name;
        else
            names_of_.erase(element);
    }
    const std::u16string* NameOf(const Element* element) const {
        auto it = names_of_.find(element);
        return it == names_of_.end() ? nullptr : it->second;
    }
    void SetWrapperOf(const Node* node, void* wrapper);
    void NodeDestroyed();

  private:
    Document();
    ~Document();
    void LastReleased();
    friend class Node;
    template <class F>
    void ForEachObserver(F&& f);
    Element* FindChildElement(const Node* parent, TagId id) const;

    std::vector<MutationObserver*> observers_;
    int notifying_ = 0;
    uint64_t version_ = 0;
    size_t nodes_ = 0;  // nodes made by this document that still exist
    bool dropping_ = false;
    std::unordered_set<std::u16string> names_;
    // COM wrappers by node: few nodes have one, so they are kept here
    // rather than in every node.
    std::unordered_map<const Node*, void*> wrappers_;
    std::unordered_map<const Element*, const std::u16string*> names_of_;
    std::u16string url_ = u"about:blank";
    std::u16string designMode_ = u"Inherit";
    std::u16string readyState_ = u"complete";
    CompatMode compatMode_ = CompatMode::Quirks;
    std::string charset_ = "UTF-8";
    // Last, so they go first.
    std::vector<std::pair<const void*, std::unique_ptr<DocumentAttachment>>> attachments_;
};

}  // namespace html
