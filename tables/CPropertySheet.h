#pragma once
// A modal property sheet: a tab control with one tab per page, OK and
// Cancel (no Apply, no Help). The first page is shown when the sheet opens;
// each page is filled when its tab is first shown. OK gives every page that
// was shown its controls' values back and ends the sheet with IDOK; a
// number edit holding no integer instead shows its page and the usual
// "Please enter an integer." box, and the sheet stays open. A
// scripted answer fills any page's controls: a control of a page not shown
// brings that page up first, as the user's click on its tab would.
#include <QTabWidget>
#include <vector>

#include "tables/CPropertyPage.h"

class CPropertySheet : public ui::Dialog {
  public:
    static constexpr int kTabs = 12320;

    // The pages stay owned by the caller and must outlive the sheet's run.
    CPropertySheet(const std::string& title, std::vector<CPropertyPage*> pages,
                   QWidget* parent = nullptr);
    ~CPropertySheet() override;

    int CurrentPage() const { return current_; }
    CPropertyPage* Page(int index) const;
    void ShowPage(int index);

    bool SetField(int id, const ui::FieldValue& value) override;
    bool Press(int id) override;

  protected:
    void OnInitDialog() override;
    bool OnOK() override;

  private:
    // The page holding control `id`, shown; null when no page has it.
    CPropertyPage* Bring(int id);

    std::vector<CPropertyPage*> pages_;
    QTabWidget* tabs_;
    int current_ = -1;
};
