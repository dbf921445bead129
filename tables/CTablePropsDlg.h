#pragma once
// The "Table" page of the table properties: the table's size, spacing,
// colours, picture and alignment. Its combo boxes are all editable: what
// their edit fields hold when the sheet is accepted is what is written.
#include <array>
#include <string>

#include "tables/CPropertyPage.h"
#include "tables/TableDialogs.h"

class CTablePropsDlg : public CPropertyPage {
  public:
    enum : int {
        kBorderBrowse = 146,
        kBgBrowse = 148,
        kWidth = 154,
        kBorder = 155,
        kPadding = 156,
        kHeight = 158,
        kSpacing = 159,
        kAlign = 160,
        kWidthSpin = 166,
        kBorderSpin = 167,
        kPaddingSpin = 168,
        kSpacingSpin = 169,
        kImageBrowse = 171,
        kImage = 175,
        kWidthUnit = 177,
        kHeightSpin = 179,
        kBgColor = 181,
        kBorderColor = 182,
        kLight = 199,
        kLightBrowse = 200,
        kDark = 201,
        kDarkBrowse = 202,
    };

    struct Fields {
        int border = 0;
        int height = 0;
        int width = 0;
        std::string widthUnit;  // "percent", "pixels" or empty
        int padding = 0;
        int spacing = 0;
        std::string bgColor;
        std::string image;
        std::string align;
        std::string borderColor;
        std::string light;
        std::string dark;
    };
    Fields fields;

    CTablePropsDlg();
    bool OnAccept() override;

  protected:
    void OnInitDialog() override;
    void OnCommand(int id, ui::Notify code) override;

  private:
    std::array<tables::ColorField, 4> Colors();
};
