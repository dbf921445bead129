#pragma once
// The engine's image dialog: the picture's address, its alternate text, its
// alignment, border and spacing. Empty number fields leave the attribute
// out; the numbers are checked before the dialog closes.
#include "platform/html/services/PromptService.h"
#include "platform/ui/Dialog.h"

namespace ui {

class ImagePromptDialog : public Dialog {
  public:
    static constexpr const char* kTitle = "Image";
    enum : int {
        kSource = 201,
        kAltText = 202,
        kAlign = 203,
        kBorder = 204,
        kHSpace = 205,
        kVSpace = 206,
    };

    explicit ImagePromptDialog(html::ImageChoice* choice, QWidget* parent = nullptr);

  protected:
    void OnInitDialog() override;
    bool OnOK() override;

  private:
    html::ImageChoice* choice_;
};

}  // namespace ui
