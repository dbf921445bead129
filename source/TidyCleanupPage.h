#pragma once
// "&Cleanup": presentational markup, emphasis, empty paragraphs, Word 2000
// input, comments and backslashes, and the default ALT text.
#include "source/TidyPage.h"

class TidyCleanupPage : public TidyPage {
  public:
    static constexpr int kAltText = 252;

    TidyCleanupPage(QWidget* window, TidyRunner& runner);
    void Load() override;
    void Save() override;
};
