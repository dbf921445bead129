#pragma once
// The "Check Spelling" window: "Check spelling" collects the document's
// misspelt words through the word processor, then walks the user through
// them one by one: each is found in the document (after the previous one)
// and selected, its suggestions listed, and "Change" puts the replacement
// in its place. The object lives as long as the editor frame; its window is
// open from the command until the walk completes or the user cancels, and
// the next walk after a completed one searches from the top again.
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "proofing/DocumentSearch.h"
#include "proofing/SpellRecord.h"

namespace proofing {

class SpellCheckDialog : public ui::Dialog {
    Q_OBJECT

  public:
    static constexpr const char* kTitle = "Check Spelling";
    enum : int { kError = 212, kSuggestions = 213, kReplacement = 214, kIgnore = 215 };

    explicit SpellCheckDialog(QWidget* owner);

    // The "Check spelling" command: shows the window, collects and starts
    // the walk from the top. Run again while the window is open, it starts
    // over.
    void CheckSpelling();

    const std::vector<SpellRecord>& Records() const { return records_; }
    size_t Current() const { return index_; }
    // The current word was found and selected by the last search.
    bool Found() const { return found_; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id, ui::Notify code) override;
    bool OnOK() override;  // "Change"
    bool OnCancel() override;

  private:
    void Collect();
    void StartWalk();
    void MoveOn();
    void ShowRecord();
    void Search();
    void Change();
    void ClearChoices();

    std::vector<SpellRecord> records_;
    size_t index_ = 0;
    std::string replacement_;
    bool found_ = false;
    // Where the last word found stands in the checked text.
    size_t foundEnd_ = 0;
    bool fromTop_ = true;
    DocumentSearch search_;
};

}  // namespace proofing
