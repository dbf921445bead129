#pragma once
// The Insert HTML dialog: a piece of markup to paste at the selection,
// preset with a sample every time it opens.
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

// The multi-line edit `id` of `dialog` shows its vertical scroll bar always
// (the snippet dialogs' fields).
void ShowVerticalScrollBar(ui::Dialog& dialog, int id);

class CInsertHtmlDlg : public ui::Dialog {
  public:
    static constexpr const char* kTitle = "Insert HTML";
    static constexpr const char* kSample = "<B> Here's some <I>HTML</I> text</B>";
    enum : int { kMarkup = 163 };

    explicit CInsertHtmlDlg(QWidget* parent = nullptr);
    const std::string& markup() const { return markup_; }

  protected:
    void OnInitDialog() override;
    bool OnOK() override;

  private:
    std::string markup_;
};
