#pragma once
// The one channel through which anything outside the tree learns of changes.
// Every change to a document's tree goes through the primitives of Node,
// CharacterData and Element (insert, remove, replace text data, set or remove
// an attribute), and each primitive reports here, with enough information to
// reverse the change exactly. Live markup pointers, the undo history and the
// live collections are built on these calls alone.
//
// Rules:
//  - Only changes in the document's tree (nodes connected to the Document)
//    are reported; building a detached subtree (a parsed fragment, a new
//    element) is silent until the subtree is inserted, which is one DidInsert
//    for its root.
//  - Removing or inserting a subtree reports its root only; the descendants
//    travel with it.
//  - Moving a connected node is a removal (WillRemove, DidRemove) followed by
//    an insertion (DidInsert).
//  - Observers may read the tree during a call but must not change it.
//  - Adding or removing observers during a call is allowed; a removed
//    observer gets no further calls, an added one starts with the next change.
#include <cstddef>
#include <optional>
#include <string>

namespace html {

class Node;
class Element;
class CharacterData;

class MutationObserver {
  public:
    virtual ~MutationObserver() = default;

    // `node` has just been inserted: its parent, index and siblings are set.
    // Undo: remove `node`.
    virtual void DidInsert(Node* node) { (void)node; }

    // `node` (with its subtree) is about to leave its parent; it is still in
    // place, so positions inside it can be moved out first.
    virtual void WillRemove(Node* node) { (void)node; }

    // `node` has left `oldParent`, where it stood just before `oldNext` (null
    // when it was the last child). Undo: insert `node` into `oldParent` before
    // `oldNext`.
    virtual void DidRemove(Node* node, Node* oldParent, Node* oldNext) {
        (void)node, (void)oldParent, (void)oldNext;
    }

    // The data of `node` had `removedText` at [offset, offset + removedText
    // size) and now has `insertedLength` new code units at offset. Undo:
    // ReplaceData(offset, insertedLength, removedText).
    virtual void DidChangeText(CharacterData* node, size_t offset,
                               const std::u16string& removedText, size_t insertedLength) {
        (void)node, (void)offset, (void)removedText, (void)insertedLength;
    }

    // Attribute `name` of `element` changed. `oldValue` is absent when the
    // attribute was added. `index` is its position in the element's attribute
    // list: after the change for an added or changed attribute, before it for
    // a removed one (then the element no longer has it). Undo: remove it (when
    // added), set the old value back at `index` (otherwise).
    virtual void DidChangeAttribute(Element* element, const std::u16string& name,
                                    const std::optional<std::u16string>& oldValue, size_t index) {
        (void)element, (void)name, (void)oldValue, (void)index;
    }
};

}  // namespace html
