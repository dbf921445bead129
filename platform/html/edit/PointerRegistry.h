#pragma once
// Keeps every live MarkupPointer of one document up to date. It is the
// document's mutation observer for positions: each reported change moves
// the pointers it touches, so cost is per pointer, never per node of the
// document.
//
// Moves made of a removal and an insertion (splitting an element, wrapping
// content in a new element) would drag pointers out of the moved nodes;
// Hold/Restore keep them where they were inside the moved content.
#include <vector>

#include "platform/html/dom/MutationObserver.h"
#include "platform/html/dom/Ref.h"
#include "platform/html/edit/NodeRef.h"
#include "platform/html/edit/Position.h"

namespace html {

class Document;
class MarkupPointer;

class PointerRegistry final : public MutationObserver {
  public:
    explicit PointerRegistry(Document* document);
    ~PointerRegistry() override;
    PointerRegistry(const PointerRegistry&) = delete;
    PointerRegistry& operator=(const PointerRegistry&) = delete;

    Document* document() const { return document_; }
    const std::vector<MarkupPointer*>& pointers() const { return pointers_; }

    struct Held {
        MarkupPointer* pointer;
        NodeRef node;
        size_t offset;
    };
    // Pointers inside `n` (not at its own boundaries), remembered as they are.
    std::vector<Held> HoldInside(const Node* n) const;
    // Pointers in `container` at offsets in [from, to].
    std::vector<Held> HoldAt(const Node* container, size_t from, size_t to) const;
    // Puts held pointers back (those still registered), at the given places.
    void Restore(const std::vector<Held>& held);

    void DidInsert(Node* node) override;
    void WillRemove(Node* node) override;
    void DidChangeText(CharacterData* node, size_t offset, const std::u16string& removedText,
                       size_t insertedLength) override;

  private:
    friend class MarkupPointer;
    void Add(MarkupPointer* p);
    void Remove(MarkupPointer* p);
    bool Registered(const MarkupPointer* p) const;

    Document* document_;
    std::vector<MarkupPointer*> pointers_;
};

}  // namespace html
