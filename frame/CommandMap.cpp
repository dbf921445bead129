/*
 * Keeps the handlers in maps and the ranges in a list, and looks them up for each command. Route
 * tries the exact identifier and code first, then the ranges. An empty function counts as no
 * handler throughout.
 */
#include "frame/CommandMap.h"

void CommandMap::On(unsigned id, Handler handler, unsigned code) {
    handlers_[{id, code}] = std::move(handler);
}

void CommandMap::OnRange(unsigned first, unsigned last, RangeHandler handler) {
    ranges_.push_back(Range{first, last, std::move(handler)});
}

void CommandMap::OnUpdate(unsigned id, UpdateHandler handler) {
    updates_[id] = std::move(handler);
}

void CommandMap::OnDropDown(unsigned id, DropDownHandler handler) {
    dropDowns_[id] = std::move(handler);
}

const CommandMap::Range* CommandMap::RangeOf(unsigned id) const {
    // The range mapped last wins, as a single identifier mapped again does.
    for (auto it = ranges_.rbegin(); it != ranges_.rend(); ++it)
        if (id >= it->first && id <= it->last && it->handler) return &*it;
    return nullptr;
}

bool CommandMap::HasHandler(unsigned id) const {
    // Keys sort by identifier, then code, so this finds the identifier's entry with the lowest
    // code, or a later identifier's when it has none.
    auto it = handlers_.lower_bound({id, 0});
    if (it != handlers_.end() && it->first.first == id && it->second) return true;
    return RangeOf(id) != nullptr;
}

bool CommandMap::Route(unsigned id, unsigned code) const {
    // The handler is copied first: it may map commands or close the editor.
    auto it = handlers_.find({id, code});
    if (it != handlers_.end() && it->second) {
        Handler handler = it->second;
        handler();
        return true;
    }
    // Ranges answer code 0 only, so a combo box's selection, code 1, never reaches a range
    // handler.
    if (code != 0) return false;
    if (const Range* range = RangeOf(id)) {
        // A handler that maps another range may make ranges_ reallocate, so `range` must not be
        // read after the call.
        RangeHandler handler = range->handler;
        handler(id);
        return true;
    }
    return false;
}

void CommandMap::Update(ui::CommandUI& ui) const {
    // This test comes first, so an update handler cannot enable a command that nothing handles.
    if (!HasHandler(ui.id())) {
        ui.Enable(false);
        return;
    }
    auto it = updates_.find(ui.id());
    if (it != updates_.end() && it->second)
        it->second(ui);
    else
        ui.Enable(true);
}

bool CommandMap::DropDown(unsigned id, const QRect& button) const {
    auto it = dropDowns_.find(id);
    if (it == dropDowns_.end() || !it->second) return false;
    DropDownHandler handler = it->second;
    handler(button);
    return true;
}
