#pragma once
// One page of a property sheet: a borderless child dialog that stands in
// the sheet's tab control. It is filled from its fields the first time its
// tab is shown (OnInitDialog) and gives the fields back when the sheet is
// accepted (OnAccept), only if it was shown: a page never shown keeps the
// values it was filled with.
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/ui/Dialog.h"

class CPropertyPage : public ui::Dialog {
  public:
    explicit CPropertyPage(const ui::DialogTemplate& layout);

    // The tab's caption: the template's title.
    const std::string& Caption() const { return caption_; }
    // The page's size in dialog units.
    int UnitWidth() const { return width_; }
    int UnitHeight() const { return height_; }
    // Whether the page has a control `id` (shown or not).
    bool HasControl(int id) const { return Control(id) != nullptr; }

    // Shown for the first time: filled from the fields.
    void Activate();
    bool Activated() const { return activated_; }
    // The sheet was accepted: the controls go back into the fields. False
    // when a number edit holds no integer (`BadNumber()` names it): the
    // fields are then left as they were and the sheet stays open.
    virtual bool OnAccept() { return true; }
    int BadNumber() const { return badNumber_; }

  protected:
    // Each edit's integer into its field, all or none.
    bool ExchangeNumbers(std::initializer_list<std::pair<int, int*>> numbers);

    // Enter and Escape belong to the sheet the page stands in.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::string caption_;
    int width_, height_;
    bool activated_ = false;
    int badNumber_ = 0;
};
