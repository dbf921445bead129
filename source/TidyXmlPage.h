#pragma once
// "&XML": XML input and output, XHTML, the declaration, processing
// instructions and xml:space.
#include "source/TidyPage.h"

class TidyXmlPage : public TidyPage {
  public:
    TidyXmlPage(QWidget* window, TidyRunner& runner);
    void Load() override;
    void Save() override;
};
