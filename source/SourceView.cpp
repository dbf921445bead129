/*
 * Switches one container between the design surface and the source editor, and carries the
 * document's markup between the engine and that editor. Each switch strips or restores spell
 * marks, moves text where needed, shows the right windows and sets the engine's design mode, in an
 * order that matters. Cleaning goes through RunOnDocument(), which leaves its output and messages
 * in TidyRunner::Results() for CleanDocument() or Validate() to pick up. The frame's settings
 * choose the path, and the switches change some of them.
 */
#include "source/SourceView.h"

#include <QEvent>

#include "frame/CNSDIMenuFrameWnd.h"
#include "frame/CViewContainer.h"
#include "host/DesignAids.h"
#include "host/EditorMessageBox.h"
#include "host/EngineOperations.h"
#include "host/TagGlyphs.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/html/commands/CommandIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/Window.h"
#include "proofing/ProofingCommands.h"
#include "source/LineNumberGutter.h"
#include "source/SourceEditor.h"
#include "source/TidyConfigWindow.h"
#include "source/TidyFileRun.h"
#include "source/TidyMessageList.h"
#include "source/TidyReport.h"
#include "source/TidyRunner.h"

namespace {

constexpr int kDesignSurfaceId = 555;

// Expects bare line feeds, since it doesn't look at the character before: "a\nb" becomes "a\r\nb".
// The reserve allows for one line feed in 16 characters; more of them only cost a reallocation.
std::string WidenLineFeeds(const std::string& text) {
    std::string wide;
    wide.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') wide += '\r';
        wide += c;
    }
    return wide;
}

void ExecSetting(DWORD command, int32_t on) {
    Variant value(on != 0);
    host::ExecCommand(command, &value);
}

}  // namespace

SourceView::SourceView(CViewContainer& container, CNSDIMenuFrameWnd& frame)
    : Views(&container), container_(&container), frame_(frame) {
    setObjectName("SourceView");
    editor_ = new SourceEditor(&container);
    // The editor's callbacks hold a guarded pointer, so they answer false once the frame is gone
    // instead of reading a dead object.
    QPointer<CNSDIMenuFrameWnd> owner(&frame);
    editor_->SetFrameState({[owner] { return owner && owner->Settings().busy != 0; },
                            [owner] { return owner && owner->Settings().doTidyMode != 0; }});
    messages_ = new TidyMessageList(&container);
    messages_->SetTarget(frame.Hwnd());
    runner_ = std::make_unique<TidyRunner>();
    // The options are reset before the configuration window is made, because that window makes its
    // first page in its constructor.
    ResetTidyOptions(*runner_);
    config_ = new TidyConfigWindow(&container, *runner_);
    container.installEventFilter(this);
    Layout();
}

SourceView::~SourceView() = default;

SourceView* SourceView::Of(const CViewContainer& container) {
    return container.findChild<SourceView*>("SourceView", Qt::FindDirectChildrenOnly);
}

// Looked up anew at each call; callers must allow for null, when the container is gone or holds no
// such control.
QWidget* SourceView::DesignSurface() const {
    return container_ ? ui::WidgetOf(GetDlgItem(ui::HwndOf(container_.data()), kDesignSurfaceId))
                      : nullptr;
}

void SourceView::PutSource(const std::string& text) {
    editor_->SetSourceText(text);
}

// The text must be in the editor before this runs, because the line count and the gutter are
// refreshed from what the editor holds.
void SourceView::ShowSourceWindows(bool withMessages) {
    if (QWidget* surface = DesignSurface()) surface->hide();
    messages_->setVisible(withMessages);
    editor_->show();
    editor_->raise();
    editor_->Gutter()->show();
    editor_->RecountLines();
    editor_->ResizeGutter();
    editor_->SyncGutter();
    editor_->LayoutSource();
    Layout();
}

void SourceView::ShowDesignSurface() {
    QWidget* surface = DesignSurface();
    if (surface) surface->show();
    editor_->Gutter()->hide();
    editor_->hide();
    messages_->hide();
    if (surface) surface->raise();
}

void SourceView::TakeEditedSource() {
    if (!editor_->IsModified() || !host::EngineReady()) return;
    host::WriteMarkup(Bstr(editor_->SourceText()).get(), false);
    editor_->document()->setModified(false);
}

void SourceView::RefreshShownSource() {
    // isHidden() tests the editor's own flag, so the text is still refreshed when only a window
    // around it is hidden.
    if (editor_->isHidden() || !host::EngineReady()) return;
    if (frame_.Settings().doTidyMode) {
        Validate(false);
        return;
    }
    FillSource(false);
    ShowSourceWindows(false);
}

void SourceView::ShowDesignView() {
    if (!host::EngineReady()) return;
    // The edits go in before misspelled words are marked, so the marks land on the new markup and
    // not on the one it replaces.
    TakeEditedSource();
    ShowDesignSurface();
    host::SetDesignMode(true);
    if (frame_.Settings().spellMarking) proofing::MarkMisspelledWords();
    frame_.Settings().doTidyMode = 0;
    ReapplyDesignAids();
}

void SourceView::ReapplyDesignAids() {
    const FrameSettings& settings = frame_.Settings();
    host::ShowZeroBorders(settings.showZeroBorders != 0);
    // The glyphs would stand between a word and its mark.
    host::ShowTagGlyphs(settings.showTags && !settings.spellMarking);
    host::ApplyGrid(settings.grid != 0);
    ExecSetting(html::IDM_2D_POSITION, settings.absoluteMode);
}

void SourceView::ShowSourceView() {
    if (!host::EngineReady()) return;
    // The marks have to go before the markup is read, or they would show up in the source text.
    proofing::StripSpellMarks();
    if (frame_.Settings().doTidyMode) {
        ValidateDocument();
        return;
    }
    FillSource(true);
    frame_.Settings().grid = 0;
    ShowSourceWindows(false);
    host::SetDesignMode(false);
}

void SourceView::ShowQuickView() {
    if (!host::EngineReady()) return;
    proofing::StripSpellMarks();
    TakeEditedSource();
    ShowDesignSurface();
    frame_.Settings().grid = 0;
    frame_.Settings().doTidyMode = 0;
    host::SetDesignMode(false);
}

// With useTidy on, this changes more than the editor: a successful cleaning is written back into
// the document too. On the plain path a failed read leaves the editor empty.
void SourceView::FillSource(bool withBoxes) {
    if (frame_.Settings().useTidy) {
        CleanDocument(withBoxes);
        return;
    }
    Bstr markup;
    const bool read = SUCCEEDED(host::ReadMarkup(false, markup.put()));
    PutSource(read ? WidenLineFeeds(markup.Utf8()) : std::string());
}

// True means that a run was made, not that it succeeded. After an exception the output is empty,
// and CleanDocument() then falls back to the markup in `written`.
bool SourceView::RunOnDocument(std::string* written, bool withBoxes) {
    if (!host::EngineReady()) return false;
    Bstr markup;
    // Without the document's markup there is nothing to clean; a run on
    // nothing would replace the document with an empty page.
    if (FAILED(host::ReadMarkup(false, markup.put()))) return false;
    *written = markup.Utf8();
    TidyFileRun run;
    {
        // The inner scope ends the wait cursor before a message box can come up.
        ui::WaitCursor wait;
        run = RunTidyOnMarkup(*runner_, *written);
    }
    if (run.raisedException && withBoxes)
        ui::MessageBox(frame_.ViewTabs(), kTidyExceptionText, kTidyExceptionCaption,
                       MB_OK | MB_ICONERROR);
    return true;
}

std::string SourceView::TidyDocument() {
    return CleanDocument(true);
}

// Returns the text put in the editor, or an empty string when the document could not be read.
// Empty output counts as failure: the markup is shown as it was read and the document is left
// alone.
std::string SourceView::CleanDocument(bool withBoxes) {
    std::string written;
    if (!RunOnDocument(&written, withBoxes)) return {};
    const std::string output = TidyRunner::Results().output;
    if (output.empty()) {
        if (withBoxes) host::EditorMessageBox(kTidyErrorsText, MB_OK, frame_.ViewTabs());
        const std::string shown = WidenLineFeeds(written);
        PutSource(shown);
        return shown;
    }
    PutSource(output);
    host::WriteMarkup(Bstr(output).get(), false);
    return output;
}

void SourceView::ValidateDocument() {
    Validate(true);
}

// Unlike CleanDocument(), this only reports: the cleaner's output is dropped and the document
// keeps its markup.
void SourceView::Validate(bool withBoxes) {
    std::string written;
    if (!RunOnDocument(&written, withBoxes)) return;
    const std::string report = ReportText(TidyRunner::Results().messages);
    frame_.Settings().grid = 0;
    messages_->SetReport(report);
    // The markup as it went to the cleaner, so the report's lines and
    // columns name its characters.
    PutSource(written);
    ShowSourceWindows(true);
    host::SetDesignMode(false);
}

void SourceView::PendingRefresh() {
    const FrameSettings& settings = frame_.Settings();
    // The flag stays set until every condition holds, so options confirmed on another tab take
    // effect on the first tick after the Source tab is chosen.
    if (!config_->ConfigurationConfirmed() || !frame_.ViewTabs() ||
        frame_.ViewTabs()->CurSel() != CViewTabs::kSource || !settings.useTidy)
        return;
    // Cleared before the run, so a tick that arrives while the run's message box is up does not
    // start a second one.
    config_->ClearConfirmed();
    TidyDocument();
}

void SourceView::GoToPosition(int line, int column) {
    const int start = editor_->LineIndex(line - 1);
    if (start < 0) return;
    editor_->setFocus();
    editor_->SetSel(start + column - 1, start + column);
    editor_->SyncGutter();
}

void SourceView::ShowConfiguration() {
    if (!host::EngineReady()) return;
    // A confirmation not yet acted on is dropped here; only an "&OK" given from now on causes
    // another cleaning.
    config_->ClearConfirmed();
    config_->ShowModeless();
}

bool SourceView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == container_ && event->type() == QEvent::Resize) Layout();
    // False lets the container go on to handle the event itself.
    return false;
}

// The message list gets the bottom third, measured up from the lower edge so that rounding leaves
// no gap there: a height of 301 gives a list of 100 starting at 201.
void SourceView::Layout() {
    if (!container_) return;
    editor_->LayoutSource();
    const QRect r = container_->contentsRect();
    const int third = r.height() / 3;
    messages_->setGeometry(r.left(), r.top() + r.height() - third, r.width(), third);
}
