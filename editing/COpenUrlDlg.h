#pragma once
// The Open URL dialog: the address to load, typed. Its field has the focus
// when it opens.
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

class COpenUrlDlg : public ui::Dialog {
  public:
    static constexpr const char* kTitle = "Path:";
    enum : int { kAddress = 227 };

    explicit COpenUrlDlg(QWidget* parent = nullptr);
    const std::string& address() const { return address_; }

  protected:
    void OnInitDialog() override;
    bool OnOK() override;

  private:
    std::string address_;
};
