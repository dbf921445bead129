#pragma once
// The Insert Script dialog: a script's text, its language and whether it
// goes at the end of the element holding the selection or at the start of
// the document's head.
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

class CInsertScriptDlg : public ui::Dialog {
  public:
    static constexpr const char* kTitle = "Insert Script";
    static constexpr const char* kPrompt = "Insert your script here:";
    enum : int {
        kToBody = 187,
        kScript = 238,
        kJavaScript = 241,
        kVBScript = 244,
    };
    enum Language { kJScript = 0, kVBScriptLanguage = 1 };

    // `toBody` is the choice the box shows when the dialog opens.
    explicit CInsertScriptDlg(bool toBody, QWidget* parent = nullptr);
    const std::string& script() const { return script_; }
    Language language() const { return language_; }
    bool toBody() const { return toBody_; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id, ui::Notify code) override;
    bool OnOK() override;

  private:
    std::string script_;
    Language language_ = kJScript;
    bool toBody_;
};
