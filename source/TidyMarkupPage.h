#pragma once
// "&Markup": the document type, the Tidy mark, optional end tags, text in
// paragraphs and the runner's four tag lists. The document type list offers
// the four modes and "<fpi>"; a public identifier typed in joins the list
// when the page is saved, unless an item already starts with it.
#include "source/TidyPage.h"

class TidyMarkupPage : public TidyPage {
  public:
    static constexpr int kDoctype = 231;
    // Tag list kinds 0 to 3, in order.
    static constexpr int kTagLists[] = {233, 235, 237, 240};

    TidyMarkupPage(QWidget* window, TidyRunner& runner);
    void Load() override;
    void Save() override;
};
