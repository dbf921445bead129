#pragma once
// The Properties dialog: what the browser may activate, the tag glyphs,
// the grid step, the zero-border outlines and Use TIDY, gathered in one
// place. It only edits its copy of the values; the Properties command
// applies them to the frame and the engine after OK.
#include <cstdint>

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

class CPropertiesDlg : public ui::Dialog {
  public:
    static constexpr const char* kTitle = "Properties";
    enum : int {
        kGridStep = 145,
        kGridStepArrows = 147,
        kViewTags = 232,
        kDtcs = 234,
        kActiveX = 236,
        kJavaApplets = 239,
        kZeroBorders = 242,
        kUseTidy = 32892,
    };

    struct Values {
        bool dtcs = true;
        bool activeXControls = true;
        bool javaApplets = true;
        bool showTags = true;
        int32_t gridStep = 50;
        bool showZeroBorders = true;
        bool useTidy = true;
    };

    explicit CPropertiesDlg(const Values& values, QWidget* parent = nullptr);
    const Values& values() const { return values_; }

  protected:
    void OnInitDialog() override;
    bool OnOK() override;

  private:
    Values values_;
};
