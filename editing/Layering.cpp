#include "editing/Layering.h"

#include <algorithm>
#include <limits>

#include "editing/CollectionElements.h"
#include "host/EngineReferences.h"
#include "host/UndoUnit.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/html/com/EditInterfaces.h"

namespace editing {
namespace {

constexpr int32_t kLowestStart = 10000;
constexpr int32_t kHighestStart = 0;
constexpr int32_t kAboveText = 100;
constexpr int32_t kBelowText = -100;

}  // namespace

int32_t LayerOf(IHTMLElement* element) {
    ComPtr<IHTMLStyle> style;
    Variant z;
    if (!element || FAILED(element->get_style(style.put())) || !style ||
        FAILED(style->get_zIndex(z.put())) || FAILED(z.ChangeType(VT_I4)))
        return 0;
    return z.lVal;
}

void SetLayer(IHTMLElement* element, int64_t layer) {
    ComPtr<IHTMLStyle> style;
    if (!element || FAILED(element->get_style(style.put())) || !style) return;
    const int64_t kept = std::clamp<int64_t>(layer, std::numeric_limits<int32_t>::min(),
                                             std::numeric_limits<int32_t>::max());
    style->put_zIndex(Variant(static_cast<int32_t>(kept)));
}

ComPtr<IHTMLElement> SelectedElement() {
    if (!host::EngineReady()) return nullptr;
    ComPtr<IHTMLDocument2> document = host::Engine().document;
    ComPtr<IHTMLSelectionObject> selection;
    Bstr type;
    if (FAILED(document->get_selection(selection.put())) || !selection ||
        FAILED(selection->get_type(type.put())) || type.Utf8() != "Control")
        return nullptr;
    ComPtr<IDispatch> range;
    ComPtr<IHTMLControlRange> controls;
    ComPtr<IHTMLElement> first;
    if (FAILED(selection->createRange(range.put())) || !range || FAILED(range.As(&controls)) ||
        FAILED(controls->item(0, first.put())))
        return nullptr;
    return first;
}

void MoveLayer(LayerMove move, IHTMLElement* selected,
               const std::vector<ComPtr<IHTMLElement>>& elements) {
    if (!selected) return;
    std::vector<int32_t> layers;
    layers.reserve(elements.size());
    int32_t lowest = kLowestStart, highest = kHighestStart;
    for (const ComPtr<IHTMLElement>& e : elements) {
        layers.push_back(LayerOf(e.get()));
        lowest = std::min(lowest, layers.back());
        highest = std::max(highest, layers.back());
    }
    const int64_t z = LayerOf(selected);
    // Trades places with the first element standing on layer m.
    auto trade = [&](int32_t m, int64_t otherTo) {
        for (size_t i = 0; i < elements.size(); ++i)
            if (layers[i] == m) {
                SetLayer(elements[i].get(), otherTo);
                SetLayer(selected, m);
                return;
            }
    };
    switch (move) {
        case LayerMove::ToFront:
            SetLayer(selected, int64_t{highest} + 1);
            break;
        case LayerMove::ToBack:
            SetLayer(selected, int64_t{lowest} - 1);
            break;
        case LayerMove::AboveText:
            SetLayer(selected, highest < 1 ? kAboveText : int64_t{highest} + 1);
            break;
        case LayerMove::BelowText:
            SetLayer(selected, lowest < 0 ? int64_t{lowest} - 1 : kBelowText);
            break;
        case LayerMove::Forward: {
            if (highest == z) {
                SetLayer(selected, z + 1);
                break;
            }
            int32_t m = kLowestStart;
            for (int32_t layer : layers)
                if (layer > z) m = std::min(m, layer);
            trade(m, int64_t{m} - 1);
            break;
        }
        case LayerMove::Backward: {
            if (lowest == z) {
                SetLayer(selected, z - 1);
                break;
            }
            int32_t m = -kLowestStart;
            for (int32_t layer : layers)
                if (layer < z) m = std::max(m, layer);
            trade(m, int64_t{m} + 1);
            break;
        }
    }
}

void MoveSelectedLayer(LayerMove move) {
    ComPtr<IHTMLElement> selected = SelectedElement();
    if (!selected) return;
    host::UndoUnit unit;
    MoveLayer(move, selected.get(), AllElements());
}

}  // namespace editing
