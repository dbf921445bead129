#pragma once
// What the view tells the document's event sinks and asks its edit host,
// as plain calls the view's owner connects (to the engine's document
// events and edit host once they exist): nothing is fired or snapped
// while no hook is set.
#include <QRect>
#include <functional>
#include <string>

namespace html {
class Element;
}

namespace htmlview {

struct ViewEvent {
    std::u16string type;  // "mousemove", "contextmenu", "click", "dblclick", "keydown"...
    int clientX = 0, clientY = 0;
    int button = 0;  // 1 left, 2 right
    int keyCode = 0;
    html::Element* target = nullptr;
};

// The corner an edit host's SnapRect is told about: none while moving, the
// handle's side or corner while resizing.
enum class Corner {
    None = 0,
    Top,
    Left,
    Bottom,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
};

struct ViewHooks {
    // Fires the event; true when a sink cancelled its default action.
    std::function<bool(const ViewEvent&)> fire;
    // Lets the edit host adjust a moved or resized element's rectangle
    // (page pixels), in place.
    std::function<void(html::Element*, QRect*, Corner)> snapRect;
    // Links clicked in the browsing view.
    std::function<void(const std::u16string& href)> navigate;
};

}  // namespace htmlview
