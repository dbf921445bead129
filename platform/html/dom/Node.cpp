/*
 * Keeps the tree linked, counted and reported. InsertBefore and RemoveChild each pass one counted
 * reference between the caller and the child list, set the parent and the connected flags, and
 * tell the document when this node is connected. The walks climb parent pointers instead of
 * recursing, and the subtree methods build on them. When a node's count reaches zero, Release
 * sends it to Destroy, which gives up its children through a work list; a document ends by its own
 * route.
 */
#include "platform/html/dom/Node.h"

#include <algorithm>

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Document.h"
#include "platform/html/dom/Element.h"

namespace html {

Node::Node(Document* document, NodeType type)
    : document_(document), type_(type), connected_(type == NodeType::Document) {
    // For a document, document_ is the object itself, whose Document part is not constructed yet
    // at this point, so it must not be called.
    if (type != NodeType::Document) document_->NodeCreated();
}

Node::~Node() {
    if (type_ != NodeType::Document) document_->NodeDestroyed();
}

void Node::Release() const {
    if (--refs_ != 0) return;
    Node* self = const_cast<Node*>(this);
    if (IsDocument())
        static_cast<Document*>(self)->LastReleased();
    else
        Destroy(self);
}

void Node::DeleteNode(Node* node) {
    switch (node->type_) {
        case NodeType::Element:
            delete static_cast<Element*>(node);
            break;
        case NodeType::Text:
            delete static_cast<Text*>(node);
            break;
        case NodeType::Comment:
            delete static_cast<Comment*>(node);
            break;
        case NodeType::DocumentType:
            delete static_cast<DocumentType*>(node);
            break;
        case NodeType::Document:
            break;  // documents end in Document::LastReleased
    }
}

// Deletes a node and every child whose last reference it held, with a work
// list instead of recursion: a tree 100,000 levels deep must not use the
// stack for its depth.
void Node::Destroy(Node* node) {
    thread_local std::vector<Node*>* pending = nullptr;
    // If deleting a node drops the last reference to another one, Release comes back here. The
    // nested call only queues that node for the loop already running on this thread, so the stack
    // stays flat.
    if (pending) {
        pending->push_back(node);
        return;
    }
    std::vector<Node*> work{node};
    pending = &work;
    while (!work.empty()) {
        Node* n = work.back();
        work.pop_back();
        // The parent's reference is given up by hand. A child that somebody else still holds
        // survives as the root of its own subtree; the others join the work list.
        n->children_.ForEach([&](Node* c) {
            c->parent_ = nullptr;
            c->connected_ = false;
            if (--c->refs_ == 0) work.push_back(c);
        });
        n->children_.clear();
        DeleteNode(n);
    }
    pending = nullptr;
}

void Node::DropChildren() {
    ChildList kids;
    // The list is emptied before the first Release, so nothing run by a deletion finds
    // half-released children here.
    children_.MoveTo(kids);
    kids.ForEach([](Node* c) {
        c->parent_ = nullptr;
        c->SetConnected(false);
        c->Release();
    });
}

Element* Node::parentElement() const {
    return parent_ && parent_->IsElement() ? static_cast<Element*>(parent_) : nullptr;
}

size_t Node::index() const {
    return parent_ ? parent_->children_.IndexOf(this) : 0;
}

Node* Node::nextSibling() const {
    return parent_ ? parent_->children_.After(this) : nullptr;
}

Node* Node::previousSibling() const {
    return parent_ ? parent_->children_.Before(this) : nullptr;
}

void* Node::wrapper() const {
    return hasWrapper_ ? document_->WrapperOf(this) : nullptr;
}

void Node::set_wrapper(void* w) {
    hasWrapper_ = w != nullptr;
    document_->SetWrapperOf(this, w);
}

bool Node::Contains(const Node* other) const {
    for (; other; other = other->parent_)
        if (other == this) return true;
    return false;
}

// Lifts the deeper node to the other's depth, then both until their parents
// meet: no allocation, and only the two ancestor chains are visited.
int Node::CompareOrder(const Node* a, const Node* b) {
    if (a == b) return 0;
    size_t da = 0, db = 0;
    const Node* ra = a;
    const Node* rb = b;
    for (; ra->parent_; ra = ra->parent_) ++da;
    for (; rb->parent_; rb = rb->parent_) ++db;
    // std::less gives unrelated pointers a consistent order, which a plain < does not promise.
    if (ra != rb) return std::less<const Node*>()(ra, rb) ? -1 : 1;
    const Node* x = a;
    const Node* y = b;
    for (; da > db; --da) x = x->parent_;
    for (; db > da; --db) y = y->parent_;
    // With a at depth 4 and b at depth 2, x has climbed two levels; if it is now b, then b is an
    // ancestor of a and the result is 1.
    if (x == y) return a == x ? -1 : 1;  // one is the other's ancestor
    while (x->parent_ != y->parent_) x = x->parent_, y = y->parent_;
    // x and y are now different children of one parent. The climb must end there, since both had
    // the same depth and the same root.
    return x->index() < y->index() ? -1 : 1;
}

Node* Node::NextInOrder(const Node* within) const {
    if (!children_.empty()) return children_.front();
    return NextSkippingChildren(within);
}

Node* Node::NextSkippingChildren(const Node* within) const {
    // Stopping at `within` before asking for its sibling is what keeps the walk inside the
    // subtree.
    for (const Node* n = this; n && n != within; n = n->parent_)
        if (Node* next = n->nextSibling()) return next;
    return nullptr;
}

Node* Node::PreviousInOrder(const Node* within) const {
    if (this == within) return nullptr;
    if (Node* prev = previousSibling()) return prev->LastDescendant();
    return parent_ == within ? nullptr : parent_;
}

Node* Node::LastDescendant() const {
    const Node* n = this;
    while (!n->children_.empty()) n = n->children_.back();
    return const_cast<Node*>(n);
}

DomError Node::CheckInsertion(const Node* child, const Node* reference) const {
    if (!child || child->IsDocument()) return DomError::HierarchyRequest;
    if (IsCharacterData() || type_ == NodeType::DocumentType) return DomError::HierarchyRequest;
    if (child->document_ != document_) return DomError::HierarchyRequest;
    // Only a node with children can be our ancestor, and a connected node's
    // ancestors are all connected: skip the walk up when either rules it out.
    if (child == this) return DomError::HierarchyRequest;
    if (child->HasChildren() && !(connected_ && !child->connected_) && child->Contains(this))
        return DomError::HierarchyRequest;
    if (reference && reference->parent_ != this) return DomError::NotFound;
    return DomError::None;
}

DomError Node::InsertBefore(Ref<Node> child, Node* reference) {
    // All checks come before any change, so a refusal leaves the tree as it was. The child was
    // passed by value and dies with this call if that was its last reference.
    if (DomError e = CheckInsertion(child.get(), reference); Failed(e)) return e;
    document_->Touch();
    // Inserting B before itself in A, B, C: the reference becomes C, B is taken out, C then stands
    // at index 1 and B returns there.
    if (reference == child.get()) reference = child->nextSibling();
    if (child->parent_) child->parent_->RemoveChild(child.get());
    // The reference stays our child: removing `child` cannot move it.
    size_t at = reference ? reference->index() : children_.size();
    // The caller's reference now belongs to the list. The index was taken after the removal:
    // moving A before C in A, B, C inserts at 1, not 2.
    Node* c = child.Detach();
    children_.Insert(at, c);
    c->parent_ = this;
    if (connected_) {
        c->SetConnected(true);
        document_->NotifyInserted(c);
    }
    return DomError::None;
}

Ref<Node> Node::RemoveChild(Node* child) {
    if (!child || child->parent_ != this) return nullptr;
    document_->Touch();
    bool wasConnected = connected_;
    if (wasConnected) document_->NotifyWillRemove(child);
    // An observer may not change the tree, so the child is still here.
    size_t at = child->index();
    // Read before the unlinking, since nextSibling gives null once parent_ is cleared.
    Node* oldNext = child->nextSibling();
    children_.Erase(at);
    child->parent_ = nullptr;
    // The list's reference moves into `out`, which keeps the node alive while observers are told
    // and then passes to the caller.
    Ref<Node> out = Ref<Node>::Adopt(child);
    if (wasConnected) {
        child->SetConnected(false);
        document_->NotifyRemoved(child, this, oldNext);
    }
    return out;
}

Ref<Node> Node::Remove() {
    return parent_ ? parent_->RemoveChild(this) : Ref<Node>(this);
}

// Goes from the back, so no remaining child shifts and each report has a null oldNext; undone in
// reverse order, the removals become plain appends.
void Node::RemoveAllChildren() {
    while (!children_.empty()) RemoveChild(children_.back());
}

void Node::AppendUnobserved(Ref<Node> child) {
    Node* c = child.Detach();
    c->parent_ = this;
    children_.Insert(children_.size(), c);
    if (connected_) c->SetConnected(true);
}

// Visits the whole subtree, so joining or leaving the document takes time in proportion to its
// size.
void Node::SetConnected(bool connected) {
    for (Node* n = this; n; n = n->NextInOrder(this)) n->connected_ = connected;
}

std::u16string Node::TextContent() const {
    std::u16string out;
    for (const Node* n = this; n; n = n->NextInOrder(this))
        if (n->IsText()) out += static_cast<const CharacterData*>(n)->data();
    return out;
}

}  // namespace html
