#pragma once
// A node of the document tree. Children are held by counted references in a
// ChildList, which caches each child's index (renumbered lazily), which also
// gives the siblings; the
// document order of two nodes is found from their ancestor chains, without
// walking the document. Kept small: a large document has millions of nodes.
//
// Every change to the tree goes through InsertBefore and RemoveChild here, or
// CharacterData::ReplaceData, or Element::SetAttribute / RemoveAttribute;
// each reports to the document's MutationObservers (see MutationObserver.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/html/dom/ChildList.h"
#include "platform/html/dom/DomError.h"
#include "platform/html/dom/Ref.h"

namespace html {

class Document;
class Element;
class CharacterData;

enum class NodeType : uint8_t { Document, Element, Text, Comment, DocumentType };

class Node {
  public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    NodeType type() const { return type_; }
    bool IsElement() const { return type_ == NodeType::Element; }
    bool IsText() const { return type_ == NodeType::Text; }
    bool IsComment() const { return type_ == NodeType::Comment; }
    bool IsCharacterData() const { return IsText() || IsComment(); }
    bool IsDocument() const { return type_ == NodeType::Document; }

    // The document this node belongs to (itself for a document). Never null.
    Document* document() const { return document_; }
    Node* parent() const { return parent_; }
    // The parent when it is an element, else null.
    Element* parentElement() const;
    Node* firstChild() const { return children_.empty() ? nullptr : children_.front(); }
    Node* lastChild() const { return children_.empty() ? nullptr : children_.back(); }
    Node* nextSibling() const;
    Node* previousSibling() const;
    size_t childCount() const { return children_.size(); }
    Node* childAt(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    bool HasChildren() const { return !children_.empty(); }
    // Index among the parent's children; 0 for a node without parent.
    size_t index() const;
    // True while the node is part of its document's tree.
    bool connected() const { return connected_; }

    // True when `other` is this node or a descendant of it.
    bool Contains(const Node* other) const;
    // -1 when a comes first in document order (an ancestor comes before its
    // descendants), 0 when they are the same node, 1 when b comes first.
    // Nodes of different trees are ordered by their roots' addresses, so the
    // order is at least consistent.
    static int CompareOrder(const Node* a, const Node* b);
    // Pre-order walk: the node after this one, staying inside `within` (null:
    // the whole tree).
    Node* NextInOrder(const Node* within = nullptr) const;
    // The node after this one's subtree, staying inside `within`.
    Node* NextSkippingChildren(const Node* within = nullptr) const;
    Node* PreviousInOrder(const Node* within = nullptr) const;
    // The deepest last descendant (this node when it has no children).
    Node* LastDescendant() const;

    // --- The tree primitives -------------------------------------------
    // Inserts `child` before `reference` (append when null). A child that
    // has a parent is removed from it first. Refused: a null child, a
    // document, an ancestor of this node (or itself), a node of another
    // document, a reference that is not our child, children of a text or
    // comment node.
    DomError InsertBefore(Ref<Node> child, Node* reference);
    DomError AppendChild(Ref<Node> child) { return InsertBefore(std::move(child), nullptr); }
    // Removes `child`; null when it is not our child. The caller gets the
    // node's last reference if nobody else holds one.
    Ref<Node> RemoveChild(Node* child);
    // Removes this node from its parent (nothing when it has none).
    Ref<Node> Remove();
    // Removes every child (each one reported).
    void RemoveAllChildren();

    // The concatenated data of every text descendant.
    std::u16string TextContent() const;

    // Slot for the COM object that stands for this node; the COM face sets
    // it when it makes the object and clears it when the object dies.
    void* wrapper() const;
    void set_wrapper(void* w);

    void AddRef() const { ++refs_; }
    void Release() const;

  protected:
    Node(Document* document, NodeType type);
    // Not virtual: nodes are few kinds and many, so a node carries no vtable;
    // DeleteNode picks the destructor by type.
    ~Node();
    static void DeleteNode(Node* node);
    // Appends without checks or reports, for building detached trees.
    void AppendUnobserved(Ref<Node> child);
    // Releases every child without reporting (tear-down only).
    void DropChildren();
    static void Destroy(Node* node);
    uint32_t refCount() const { return refs_; }

    friend class Document;
    friend class TreeBuilder;
    friend class ChildList;
    friend class ChunkedChildren;

  private:
    void SetConnected(bool connected);
    DomError CheckInsertion(const Node* child, const Node* reference) const;

    Document* document_;
    Node* parent_ = nullptr;
    // Each holds one reference. Mutable: index() renumbers lazily.
    mutable ChildList children_;
    // Our place in the parent's ChildList, in a form only it reads.
    mutable uint32_t index_ = 0;
    mutable uint32_t refs_ = 0;
    NodeType type_;
    bool connected_ : 1 = false;
    bool hasWrapper_ : 1 = false;  // the document's wrapper table has an entry

  protected:
    // Spare bits for Element (its tag and namespace), so it needs no padding.
    uint8_t elementNs_ : 2 = 0;
    uint8_t elementTag_ = 0;
};

}  // namespace html
