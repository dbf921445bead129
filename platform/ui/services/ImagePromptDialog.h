#pragma once
// The engine's image dialog: the picture's address (typed, or a file
// chosen with Browse), its alternate text, its alignment, border and
// spacing. Empty number fields leave the attribute out; the numbers are
// checked before the dialog closes.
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
        kBrowse = 207,
    };
    static constexpr const char* kBrowseTitle = "Picture Source";

    explicit ImagePromptDialog(html::ImageChoice* choice, QWidget* parent = nullptr);

  protected:
    void OnInitDialog() override;
    void OnCommand(int id, Notify code) override;
    bool OnOK() override;

  private:
    html::ImageChoice* choice_;
};

}  // namespace ui
