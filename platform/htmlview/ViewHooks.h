#pragma once
// What the view cannot do by itself and leaves to its owner: following a
// link clicked in the browsing view (the browser navigates). Nothing
// happens while no hook is set.
#include <functional>
#include <string>

namespace htmlview {

struct ViewHooks {
    // Links clicked in the browsing view, with the href as written.
    std::function<void(const std::u16string& href)> navigate;
};

}  // namespace htmlview
