/*
 * Collects the document's misspelt words in one go, then walks through the records, one at a time.
 * ShowRecord drives the walk: it fills the controls for the record at index_ and has Search select
 * the word in the document, and once index_ passes the last record it ends the walk. Change and
 * Ignore both clear the choices and move on, which leads back to ShowRecord. The records' offsets
 * refer to the text as it was collected, and foundEnd_ is counted in that same text.
 */
#include "proofing/SpellCheckDialog.h"

#include "host/EngineOperations.h"
#include "platform/base/Utf.h"
#include "platform/com/Bstr.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/WaitCursor.h"
#include "proofing/CheckedWords.h"
#include "proofing/WordSpeller.h"

namespace proofing {
namespace {

ui::DialogTemplate Layout() {
    using K = ui::ControlKind;
    using D = SpellCheckDialog;
    return {D::kTitle,
            187,
            223,
            {
                {K::GroupBox, ui::IDC_STATIC, "Error", 7, 7, 173, 32},
                {K::Edit, D::kError, "", 14, 19, 159, 13, ui::kReadOnly},
                {K::GroupBox, ui::IDC_STATIC, "Suggestions", 7, 44, 173, 108},
                {K::ListBox, D::kSuggestions, "", 14, 56, 159, 90, ui::kSort},
                {K::GroupBox, ui::IDC_STATIC, "Replace with", 7, 157, 173, 32},
                {K::Edit, D::kReplacement, "", 14, 169, 159, 13},
                {K::PushButton, D::kIgnore, "Ignore", 7, 200, 50, 14},
                {K::DefPushButton, IDOK, "Change", 68, 200, 50, 14},
                {K::PushButton, IDCANCEL, "Cancel", 130, 200, 50, 14},
            }};
}

}  // namespace

SpellCheckDialog::SpellCheckDialog(QWidget* owner) : ui::Dialog(Layout(), owner) {}

void SpellCheckDialog::OnInitDialog() {
    SetText(kError, "");
    ResetContent(kSuggestions);
    SetText(kReplacement, "");
    replacement_.clear();
}

void SpellCheckDialog::CheckSpelling() {
    if (!host::EngineReady()) return;
    // Every walk checks the whole document, as the collection does: also
    // after a cancelled one, and in place of one still under way.
    fromTop_ = true;
    // Emptied before the window shows: without records Change and Ignore return at once, whatever
    // index_ was left at.
    records_.clear();
    ShowModeless();
    Collect();
    StartWalk();
}

// The speller lives only as long as this call, so suggestions are fetched here for every record
// and not during the walk. Without a speller document records_ stays empty, and the walk ends as
// soon as it starts.
void SpellCheckDialog::Collect() {
    ui::WaitCursor wait;
    WordSpeller speller;
    if (!speller.HasDocument()) return;
    for (const CheckedWord& piece : SplitCheckedWords(CheckedText())) {
        std::vector<CheckedWord> errors =
            WholeWordErrors(piece, speller.SpellingErrors(piece.text));
        if (errors.empty()) continue;
        // A piece gives one record at most, for its first error, even when several parts of it are
        // misspelt.
        CheckedWord& first = errors.front();
        records_.push_back({first.text, speller.Suggestions(first.text), first.offset});
    }
}

void SpellCheckDialog::StartWalk() {
    index_ = 0;
    foundEnd_ = 0;
    ShowRecord();
}

void SpellCheckDialog::MoveOn() {
    ++index_;
    ShowRecord();
}

void SpellCheckDialog::ShowRecord() {
    // With three records, the third MoveOn makes index_ 3 and ends the walk; an empty collection
    // ends it at index 0.
    if (index_ >= records_.size()) {
        records_.clear();
        ui::MessageBox(this, "Spell check has completed.", kTitle, MB_OK);
        fromTop_ = true;
        EndDialog(IDCANCEL);
        return;
    }
    const SpellRecord& record = records_[index_];
    SetText(kError, record.word);
    for (const std::string& suggestion : record.suggestions) AddString(kSuggestions, suggestion);
    SetText(kReplacement, replacement_);
    Search();
}

// Searches on from the end of the last match, within a window reckoned from foundEnd_.
void SpellCheckDialog::Search() {
    // Reset first, so that after each early return below Change leaves the document alone.
    found_ = false;
    host::ClearSelection();
    if (search_.HasMatch()) search_.CaretTo(search_.MatchEnd());
    ComPtr<IHTMLTxtRange> range;
    if (FAILED(host::GetSelectionRange(&range))) return;
    // Overrides the caret set above, which may stand at a match of an earlier walk. The flag is
    // cleared only once there is a range to move, so a failure before this leaves it set for the
    // next record.
    if (fromTop_) {
        MoveToDocumentStart(range.get());
        fromTop_ = false;
    }
    const SpellRecord& record = records_[index_];
    const CheckedWord word{record.word, record.offset};
    VARIANT_BOOL hit = VARIANT_FALSE;
    range->findText(Bstr(record.word).get(), SearchWindow(foundEnd_, word),
                    kFindWholeWord | kFindMatchCase, &hit);
    if (!search_.ObtainServices()) return;
    search_.Keep(range);
    found_ = hit != VARIANT_FALSE;
    if (!found_) return;
    // Moves only on a hit. If the last word found ends at 40 and the next one is missed, the
    // window for the one after is still measured from 40, where the search really stands.
    foundEnd_ = word.end();
    search_.SelectRange();
}

void SpellCheckDialog::ClearChoices() {
    ResetContent(kSuggestions);
    replacement_.clear();
    SetText(kReplacement, "");
}

// With an empty replacement or a word that was not found, the text stays as it is and the walk
// still moves on. A replacement of another length needs no change to foundEnd_, because the next
// search starts behind the new text while foundEnd_ counts in the collected text.
void SpellCheckDialog::Change() {
    if (index_ >= records_.size()) return;
    if (!replacement_.empty() && found_) search_.Replace(base::Utf8ToUtf16(replacement_));
    ClearChoices();
    MoveOn();
}

bool SpellCheckDialog::OnOK() {
    Change();
    return false;  // the walk closes the window itself
}

// Dropping the records ends the walk; CheckSpelling sets the start position anew for the next one.
bool SpellCheckDialog::OnCancel() {
    records_.clear();
    return true;
}

void SpellCheckDialog::OnCommand(int id, ui::Notify code) {
    switch (id) {
        case kIgnore:
            if (index_ >= records_.size()) return;
            ClearChoices();
            MoveOn();
            break;
        case kSuggestions:
            if (code == ui::Notify::SelChange && CurSel(kSuggestions) >= 0) {
                replacement_ = ItemText(kSuggestions, CurSel(kSuggestions));
                SetText(kReplacement, replacement_);
            } else if (code == ui::Notify::DblClick && CurSel(kSuggestions) >= 0) {
                // A double click takes the suggestion and applies it in one step, without going
                // through the Change button.
                replacement_ = ItemText(kSuggestions, CurSel(kSuggestions));
                Change();
            }
            break;
        case kReplacement:
            // Keeps typed text in replacement_, which is what Change reads, not the control.
            if (code == ui::Notify::EditChange) replacement_ = Text(kReplacement);
            break;
    }
}

}  // namespace proofing
