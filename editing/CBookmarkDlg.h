#pragma once
// The Bookmark dialog: a new bookmark's name, or an existing one (the
// document's bookmark names, sorted) to delete. It only takes the choice;
// the Bookmark command adds or deletes after it closes.
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

class CBookmarkDlg : public ui::Dialog {
  public:
    static constexpr const char* kTitle = "Bookmark";
    enum : int {
        kName = 216,
        kList = 217,
        kDelete = 218,
        kRename = 219,  // in the template, never shown
        kGoto = 220,    // likewise
    };
    // The end codes: IDOK is Add (also Enter), kDelete Delete, IDCANCEL Cancel.

    explicit CBookmarkDlg(std::vector<std::string> names, QWidget* parent = nullptr);
    // The name typed (Add) or chosen in the list (Delete).
    const std::string& name() const { return name_; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id, ui::Notify code) override;
    bool OnOK() override;

  private:
    std::vector<std::string> names_;
    std::string name_;
};
