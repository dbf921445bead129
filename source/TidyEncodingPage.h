#pragma once
// "&Encoding": the output character encoding (six option buttons, raw to
// MacRoman) and how characters are written as entities.
#include "source/TidyPage.h"

class TidyEncodingPage : public TidyPage {
  public:
    // Raw, ASCII, Latin 1, UTF-8, ISO-2022, MacRoman: choices 0 to 5.
    static constexpr int kFirstEncoding = 262;
    static constexpr int kEncodings = 6;

    TidyEncodingPage(QWidget* window, TidyRunner& runner);
    void Load() override;
    void Save() override;
};
