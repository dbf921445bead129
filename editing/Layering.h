#pragma once
// Stacking of elements by the z-index of their inline style. An element's
// layer is that z-index as a 32-bit integer (0 without one); the lowest
// layer of the document is the smallest among all its elements, starting
// from 10000, the highest the largest, starting from 0. The commands move
// the selected element (the first of a control selection) relative to all
// the others; with text selected there is no element and nothing moves.
// Layers are computed wide and kept within 32 bits, so the top layer stays
// on top instead of wrapping to the bottom.
#include <cstdint>
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/html/com/Interfaces.h"

namespace editing {

enum class LayerMove {
    ToFront,    // highest + 1
    ToBack,     // lowest - 1
    Forward,    // one step up, trading places with the next layer above
    Backward,   // one step down, likewise
    AboveText,  // 100, or highest + 1 once anything stands above the text
    BelowText,  // -100, or lowest - 1 once anything stands below it
};

int32_t LayerOf(IHTMLElement* element);
void SetLayer(IHTMLElement* element, int64_t layer);

// The element selected as a whole, or null.
ComPtr<IHTMLElement> SelectedElement();

// Moves `selected` among `elements` (all of the document's, in collection
// order, `selected` among them).
void MoveLayer(LayerMove move, IHTMLElement* selected,
               const std::vector<ComPtr<IHTMLElement>>& elements);

// The command: the selected element among the current document's
// elements, as one undo step. Nothing without a selected element.
void MoveSelectedLayer(LayerMove move);

}  // namespace editing
