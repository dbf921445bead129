/*
 * Searches the document from its selection and replaces what it finds, driven by the controls of a
 * modeless window. The texts and options live in members: they fill the controls when the window
 * opens and are read back before a search by Find Next or Replace. A search hands its range to
 * search_, and the replacement works on that kept range, so a search has to come first.
 * matchPending_ carries the state between button presses: it tells Replace whether a match is
 * waiting or has to be found.
 */
#include "proofing/FindReplaceDialog.h"

#include <algorithm>

#include "host/EngineOperations.h"
#include "host/UndoUnit.h"
#include "platform/base/Utf.h"
#include "platform/com/Bstr.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiDriver.h"

namespace proofing {
namespace {

// Each row gives kind, id, text, x, y, width, height and, where needed, a style. The right-hand
// controls end at 289 (Cancel: 229 + 60), which leaves the same margin of 7 in the width of 296 as
// on the left.
ui::DialogTemplate Layout() {
    using K = ui::ControlKind;
    using D = FindReplaceDialog;
    return {D::kTitle,
            296,
            125,
            {
                {K::Static, ui::IDC_STATIC, "Find what:", 7, 10, 52, 8},
                {K::Edit, D::kFindText, "", 62, 8, 227, 13},
                {K::Static, ui::IDC_STATIC, "Replace what:", 7, 29, 52, 8},
                {K::Edit, D::kReplaceText, "", 62, 27, 227, 13},
                {K::CheckBox, D::kMatchCase, "Match case", 7, 52, 110, 10},
                {K::CheckBox, D::kWholeWord, "Find whole word only", 7, 67, 110, 10},
                {K::GroupBox, ui::IDC_STATIC, "Direction", 171, 46, 118, 34},
                {K::RadioButton, D::kUp, "Up", 181, 60, 40, 10, ui::kGroup},
                {K::RadioButton, D::kDown, "Down", 232, 60, 45, 10},
                {K::PushButton, D::kReplaceAll, "Replace All", 7, 101, 60, 14},
                {K::PushButton, D::kReplace, "Replace", 75, 101, 60, 14},
                {K::DefPushButton, D::kFindNext, "Find Next", 161, 101, 60, 14},
                {K::PushButton, IDCANCEL, "Cancel", 229, 101, 60, 14},
            }};
}

void Report(QWidget* owner, const char* text) {
    ui::MessageBox(owner, text, FindReplaceDialog::kTitle, MB_OK);
}

}  // namespace

FindReplaceDialog::FindReplaceDialog(QWidget* owner) : ui::Dialog(Layout(), owner) {}

void FindReplaceDialog::Open() {
    if (!host::EngineReady()) return;
    if (IsOpen()) {
        raise();
        activateWindow();
        return;
    }
    ShowModeless();
}

void FindReplaceDialog::OnInitDialog() {
    SetText(kFindText, base::Utf16ToUtf8(findText_));
    SetText(kReplaceText, base::Utf16ToUtf8(replaceText_));
    SetChecked(kMatchCase, matchCase_);
    SetChecked(kWholeWord, wholeWord_);
    SetChecked(direction_ == kDirectionUp ? kUp : kDown, true);
    // A new window starts by finding: no match waits for it.
    matchPending_ = false;
}

// Up is the only direction button read: when it is not checked, the direction is down.
void FindReplaceDialog::TakeControls() {
    findText_ = base::Utf8ToUtf16(Text(kFindText));
    replaceText_ = base::Utf8ToUtf16(Text(kReplaceText));
    matchCase_ = IsChecked(kMatchCase);
    wholeWord_ = IsChecked(kWholeWord);
    direction_ = IsChecked(kUp) ? kDirectionUp : kDirectionDown;
}

bool FindReplaceDialog::FindMatch(int mode) {
    return FindMatch(mode, MarkupLength());
}

// Starts from the current selection, so callers steer a search by placing the caret first. On
// success the match is selected and kept for ReplaceMatch.
bool FindReplaceDialog::FindMatch(int mode, LONG distance) {
    ComPtr<IHTMLTxtRange> range;
    if (FAILED(host::GetSelectionRange(&range))) return false;
    const bool forward =
        mode == kForward || (mode == kFollowDirection && direction_ == kDirectionDown);
    // The last match (or replacement), still selected, is searched past.
    if (search_.IsMatch(range.get())) range->collapse(forward ? VARIANT_FALSE : VARIANT_TRUE);
    // With both boxes checked the flags are 2 | 4 = 6.
    const LONG flags = (wholeWord_ ? kFindWholeWord : 0) | (matchCase_ ? kFindMatchCase : 0);
    // Starts as false, so a findText call that fails counts as a miss.
    VARIANT_BOOL found = VARIANT_FALSE;
    // The sign of the distance gives the direction: 500 searches down, -500 searches up.
    range->findText(Bstr(findText_).get(), forward ? distance : -distance, flags, &found);
    // The range is kept before the result is looked at, so a miss also replaces the previously
    // kept range; only the return value tells the caller whether it holds a match.
    if (host::EngineReady()) {
        if (!search_.ObtainServices()) return false;
        search_.Keep(range);
    }
    if (!found) return false;
    search_.SelectRange();
    return true;
}

void FindReplaceDialog::ReplaceMatch() {
    search_.Replace(replaceText_);
}

void FindReplaceDialog::FindNext() {
    TakeControls();
    // With the selection gone and the caret set at the edge of the last match, the search goes on
    // from there even if the user has moved the caret since.
    host::ClearSelection();
    // Searching down goes on after the previous match, searching up before it.
    if (search_.HasMatch())
        search_.CaretTo(direction_ == kDirectionDown ? search_.MatchEnd() : search_.MatchStart());
    if (!FindMatch(kFollowDirection)) {
        Report(this, "Can't find text");
        return;
    }
    // A Replace pressed next puts its text into this match instead of searching again.
    matchPending_ = true;
}

// One press either replaces or finds, never both: after a replacement the next match is only
// looked for at the next press. A pending match is replaced without being compared with the find
// text again.
void FindReplaceDialog::Replace() {
    TakeControls();
    if (matchPending_) {
        ReplaceMatch();
        matchPending_ = false;
    } else if (FindMatch(kFollowDirection)) {
        matchPending_ = true;
    } else {
        Report(this, "Can't find text");
    }
}

void FindReplaceDialog::ReplaceAll() {
    // The check boxes and the direction stay as Find Next or Replace last took them.
    if (host::EngineReady()) {
        // Lives to the end of this block, so it spans the replacements of both passes and is
        // closed before the message appears.
        host::UndoUnit unit;
        // Down from where the selection starts, then up from there: the
        // selection itself is searched by the first pass.
        ComPtr<IMarkupPointer> origin = search_.PointerAtSelection(true);
        search_.CaretTo(origin.get());
        // The length of the markup read once bounds every search, grown by
        // what each replacement adds to the text.
        LONG distance = MarkupLength();
        // The sizes are made signed before subtracting, as an unsigned difference would wrap for a
        // shorter replacement. Replacing "cat" with "horse" gives 5 - 3 = 2, so a distance of 1000
        // becomes 1002 after one replacement; replacing "horse" with "cat" gives 0, and the
        // distance stays.
        const LONG growth = std::max<LONG>(
            0, static_cast<LONG>(replaceText_.size()) - static_cast<LONG>(findText_.size()));
        while (FindMatch(kForward, distance)) {
            ReplaceMatch();
            distance += growth;
        }
        search_.CaretTo(origin.get());
        while (FindMatch(kBackward, distance)) {
            ReplaceMatch();
            distance += growth;
        }
    }
    matchPending_ = false;
    Report(this, "Search and replace is finished !");
}

void FindReplaceDialog::OnCommand(int id, ui::Notify code) {
    switch (id) {
        case kFindText:
            // Followed at each edit, so that Replace All, which does not take the controls, still
            // works with the current texts.
            if (code == ui::Notify::EditChange) findText_ = base::Utf8ToUtf16(Text(kFindText));
            break;
        case kReplaceText:
            if (code == ui::Notify::EditChange)
                replaceText_ = base::Utf8ToUtf16(Text(kReplaceText));
            break;
        case kFindNext:
            FindNext();
            break;
        case kReplace:
            Replace();
            break;
        case kReplaceAll:
            ReplaceAll();
            break;
    }
}

}  // namespace proofing
