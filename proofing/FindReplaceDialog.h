#pragma once
// The "Find / Replace" window: searches the Design view's document with the
// engine's text search, selecting each match, and replaces matches one by
// one ("Replace" alternates between finding and replacing) or all at once.
// The object lives as long as the editor frame and keeps its texts, options
// and engine pointers between openings; the window is open from the "Find"
// command until "Cancel".
//
// A search goes on past the last match (or replacement) while that is still
// what is selected, so no search finds again the text it has just found or
// put in; "Replace All" therefore ends even when the replacement contains
// the text searched for.
#include <string>

#include "platform/ui/Dialog.h"
#include "proofing/DocumentSearch.h"

namespace proofing {

class FindReplaceDialog : public ui::Dialog {
    Q_OBJECT

  public:
    static constexpr const char* kTitle = "Find / Replace";
    enum : int {
        kReplace = 203,
        kReplaceAll = 204,
        kFindNext = 205,
        kFindText = 206,
        kReplaceText = 207,
        kMatchCase = 208,
        kWholeWord = 209,
        kUp = 210,
        kDown = 211,
    };
    enum Direction { kDirectionUp = 0, kDirectionDown = 1 };
    enum Mode { kFollowDirection = 0, kBackward = 1, kForward = 2 };

    explicit FindReplaceDialog(QWidget* owner);

    // The "Find" command: opens the window, or brings it forward when open.
    void Open();

    // One search from the document's selection; true when a match was found
    // and selected.
    bool FindMatch(int mode);
    // Replaces the last match with the replace text (an empty one deletes it).
    void ReplaceMatch();

    bool MatchPending() const { return matchPending_; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id, ui::Notify code) override;

  private:
    // `distance`: how far the search may go.
    bool FindMatch(int mode, LONG distance);
    void TakeControls();
    void FindNext();
    void Replace();
    void ReplaceAll();

    std::u16string findText_, replaceText_;
    bool matchCase_ = false;
    bool wholeWord_ = false;
    int direction_ = kDirectionDown;
    bool matchPending_ = false;
    DocumentSearch search_;
};

}  // namespace proofing
