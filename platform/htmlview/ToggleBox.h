#pragma once
// A check box or radio button. litehtml draws the INPUT's box (the radio's
// round border comes from the user-agent sheet); this element adds the mark
// of a checked one, a tick or a dot, drawn to fit the control's content box
// at whatever size the page gives it, where a character would sit at the top
// of a line of its own height.
#include <litehtml/litehtml.h>
// (kept apart so the include order stays)
#include <litehtml/html_tag.h>

namespace htmlview {

class ToggleBox final : public litehtml::html_tag {
  public:
    ToggleBox(const std::shared_ptr<litehtml::document>& doc, bool radio, bool checked)
        : html_tag(doc), radio_(radio), checked_(checked) {}
    void draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override;

  private:
    bool radio_;
    bool checked_;
};

}  // namespace htmlview
