#pragma once
// "&Layout": indentation (no, yes, auto), the indent, wrap and tab widths,
// wrapping of attributes, scripts and pseudo-elements, line breaks and the
// case of tags and attributes. A wrap margin of "no wrapping" shows as 0.
#include "source/TidyPage.h"

class TidyLayoutPage : public TidyPage {
  public:
    // "no", "yes", "auto": choices 0 to 2.
    static constexpr int kFirstIndent = 273;
    static constexpr int kIndentSpaces = 269;
    static constexpr int kWrap = 272;
    static constexpr int kTabSize = 279;

    TidyLayoutPage(QWidget* window, TidyRunner& runner);
    void Load() override;
    void Save() override;
};
