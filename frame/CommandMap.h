#pragma once
// The frame's command map: the one route from a command identifier (a
// button, a combo box's notification, a menu item) to its handler, and from
// an identifier to its update handler. Each identifier has at most one
// handler per notification code; mapping it again replaces the handler, so
// a part of the editor built later takes over an identifier by mapping it.
// An identifier with no handler is disabled wherever it shows; one with a
// handler but no update handler is enabled.
#include <QRect>
#include <functional>
#include <map>
#include <vector>

#include "platform/ui/CommandUI.h"

class CommandMap {
  public:
    using Handler = std::function<void()>;
    using RangeHandler = std::function<void(unsigned id)>;
    using UpdateHandler = std::function<void(ui::CommandUI& ui)>;
    // The button's rectangle in screen coordinates.
    using DropDownHandler = std::function<void(const QRect& button)>;

    // `code` is the notification: 0 for a click or a menu pick, 1 for a
    // combo box's new selection.
    void On(unsigned id, Handler handler, unsigned code = 0);
    // Every identifier of first ... last (clicks only) to one handler given
    // the identifier; a single identifier's own handler comes first.
    void OnRange(unsigned first, unsigned last, RangeHandler handler);
    void OnUpdate(unsigned id, UpdateHandler handler);
    // The arrow of a drop-down button.
    void OnDropDown(unsigned id, DropDownHandler handler);

    // Any handler for `id`, whatever the notification.
    bool HasHandler(unsigned id) const;

    // Runs the handler of `id` and `code`; false when there is none.
    bool Route(unsigned id, unsigned code = 0) const;
    // Sets the element's state by the command's update handler, or by
    // whether the command has a handler at all.
    void Update(ui::CommandUI& ui) const;
    bool DropDown(unsigned id, const QRect& button) const;

  private:
    struct Range {
        unsigned first, last;
        RangeHandler handler;
    };
    const Range* RangeOf(unsigned id) const;

    std::map<std::pair<unsigned, unsigned>, Handler> handlers_;  // (id, code)
    std::vector<Range> ranges_;
    std::map<unsigned, UpdateHandler> updates_;
    std::map<unsigned, DropDownHandler> dropDowns_;
};
