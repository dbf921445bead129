#pragma once
// What the view cannot do by itself and leaves to its owner: following a
// link clicked in the browsing view (the owner hands it to the browser
// showing the document). Nothing happens while no hook is set.
#include <functional>
#include <string>

namespace htmlview {

struct ViewHooks {
    // Links clicked in the browsing view: the href resolved against the
    // document's address (as written when the page has none).
    std::function<void(const std::u16string& href)> navigate;
};

}  // namespace htmlview
