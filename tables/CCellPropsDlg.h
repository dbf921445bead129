#pragma once
// The "Cell" page of the table properties: the cell's spans, size,
// wrapping, colours and alignments. Its combo boxes are all editable: what
// their edit fields hold when the sheet is accepted is what is written.
#include <array>
#include <string>

#include "tables/CPropertyPage.h"
#include "tables/TableDialogs.h"

class CCellPropsDlg : public CPropertyPage {
  public:
    enum : int {
        kWidth = 152,
        kHeight = 153,
        kColumns = 157,
        kRows = 161,
        kWidthSpin = 166,
        kWidthUnit = 170,
        kHeightSpin = 172,
        kColumnsSpin = 176,
        kRowsSpin = 178,
        kWrap = 185,
        kAlign = 186,
        kVAlign = 188,
        kBorderColor = 190,
        kBorderBrowse = 191,
        kLightBrowse = 192,
        kLight = 194,
        kDarkBrowse = 195,
        kDark = 196,
        kBgColor = 197,
        kBgBrowse = 198,
    };

    struct Fields {
        int colSpan = 1;
        int rowSpan = 1;
        int height = 0;
        int width = 0;
        std::string widthUnit;  // "percent", "pixels" or empty
        bool wrap = true;
        std::string bgColor;
        std::string align;
        std::string vAlign;
        std::string borderColor;
        std::string light;
        std::string dark;
    };
    Fields fields;

    CCellPropsDlg();
    bool OnAccept() override;

  protected:
    void OnInitDialog() override;
    void OnCommand(int id, ui::Notify code) override;

  private:
    std::array<tables::ColorField, 4> Colors();
};
