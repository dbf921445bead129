#pragma once
// The Insert Table dialog: the rows, columns and attributes of a new table,
// from fixed defaults every time it opens. Every change of a control goes
// into the settings at once; nothing is checked on OK.
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

class CInsertTableDlg : public ui::Dialog {
  public:
    static constexpr const char* kTitle = "Insert Table Dialog";
    enum : int {
        kBgBrowse = 148,
        kBorderBrowse = 146,
        kRows = 150,
        kColumns = 151,
        kWidth = 152,
        kBorder = 155,
        kPadding = 156,
        kSpacing = 159,
        kAlign = 160,
        kRowsSpin = 164,
        kColumnsSpin = 165,
        kWidthSpin = 166,
        kBorderSpin = 167,
        kPaddingSpin = 168,
        kSpacingSpin = 169,
        kWidthUnit = 170,
        kImageBrowse = 171,
        kCellBorderBrowse = 173,
        kCellBgBrowse = 174,
        kImage = 175,
        kCellAlign = 180,
        kBgColor = 181,
        kBorderColor = 182,
        kCellBgColor = 183,
        kCellBorderColor = 184,
        kWrap = 185,
    };
    enum Unit { kPercent = 0, kPixels = 1 };

    struct Settings {
        int rows = 2;
        int columns = 2;
        int width = 100;
        int widthUnit = kPercent;
        std::string align = "center";
        std::string bgColor;
        std::string image;
        std::string borderColor;
        int border = 1;
        int padding = 0;
        int spacing = 0;
        std::string cellBgColor;
        std::string cellBorderColor;
        std::string cellAlign = "middle";
        bool wrap = false;
    };

    explicit CInsertTableDlg(QWidget* parent = nullptr);
    const Settings& settings() const { return settings_; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id, ui::Notify code) override;

  private:
    int* NumberOf(int edit);
    // The width as the edit shows it: with "%" for percent.
    void ShowWidth();
    void ShowNumber(int edit, int value);

    Settings settings_;
    bool rewriting_ = false;  // the dialog, not the user, changes an edit
};
