/*
 * Connects the positioning commands to the engine and to the layer functions. Make absolute,
 * absolute mode and lock element each end in Exec with a true or false argument, while the layer
 * commands go to MoveSelectedLayer with the move paired with their identifier.
 */
#include "editing/PositionCommands.h"

#include "editing/Layering.h"
#include "frame/CNSDIMenuFrameWnd.h"
#include "host/EngineReferences.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/html/commands/CommandIds.h"

namespace editing {
namespace {

constexpr unsigned kMakeAbsolute = 32866;
constexpr unsigned kAbsoluteMode = 32779;
constexpr unsigned kLockElement = 32875;

constexpr std::pair<unsigned, LayerMove> kLayerCommands[] = {
    {32876, LayerMove::ToFront},  {32877, LayerMove::ToBack},    {32878, LayerMove::Forward},
    {32879, LayerMove::Backward}, {32880, LayerMove::AboveText}, {32881, LayerMove::BelowText},
};

void Exec(DWORD command, DWORD option, bool argument) {
    if (!host::EngineReady()) return;
    // A reference of its own keeps the command target alive until the call returns.
    ComPtr<IOleCommandTarget> target = host::Engine().commandTarget;
    Variant in(argument);
    target->Exec(&CGID_MSHTML, command, option, &in, nullptr);
}

// An absolutely positioned element goes back into the flow; any other
// becomes absolute.
void LockElement() {
    ComPtr<IHTMLElement> selected = SelectedElement();
    if (!selected) return;
    ComPtr<IHTMLStyle> style;
    Bstr position;
    // If the style can't be read, `position` stays empty and counts as not absolute: "" and
    // "relative" both send true, "absolute" sends false.
    if (SUCCEEDED(selected->get_style(style.put())) && style) style->get_position(position.put());
    Exec(html::IDM_ABSOLUTE_POSITION, OLECMDEXECOPT_DONTPROMPTUSER, position.Utf8() != "absolute");
}

}  // namespace

void MapPositionCommands(CNSDIMenuFrameWnd& frame) {
    CommandMap& map = frame.Commands();
    map.On(kMakeAbsolute,
           [] { Exec(html::IDM_ABSOLUTE_POSITION, OLECMDEXECOPT_DONTPROMPTUSER, true); });
    map.On(kAbsoluteMode, [&frame] {
        if (!host::EngineReady()) return;
        // A reference into the frame's settings, so the toggle is remembered there; any non-zero
        // value turns to 0, and 0 to 1.
        int32_t& mode = frame.Settings().absoluteMode;
        mode = mode ? 0 : 1;
        Exec(html::IDM_2D_POSITION, OLECMDEXECOPT_DODEFAULT, mode != 0);
    });
    map.On(kLockElement, LockElement);
    // Each handler holds its own copy of `move`, as the loop variable is gone when the command
    // runs.
    for (auto [id, move] : kLayerCommands) map.On(id, [move = move] { MoveSelectedLayer(move); });
}

}  // namespace editing
