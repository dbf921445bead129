#pragma once
// The Bookmarks dialog: picks one of the document's bookmark names (for a
// link to it). OK stays disabled until a name is chosen; a double click on
// a name chooses it and closes as OK.
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

class CBookmarksDlg : public ui::Dialog {
  public:
    static constexpr const char* kTitle = "Bookmarks";
    enum : int { kList = 217 };

    explicit CBookmarksDlg(std::vector<std::string> names, QWidget* parent = nullptr);
    const std::string& chosen() const { return chosen_; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id, ui::Notify code) override;

  private:
    std::vector<std::string> names_;
    std::string chosen_;
};
