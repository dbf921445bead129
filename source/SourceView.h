#pragma once
// The three views of the one document and the cleaner's runs between them,
// installed into a frame's view tabs. It makes the Source view's windows in
// the view container, after the design surface: the source editor with its
// gutter, the message list, the runner and the Tidy configuration window,
// and resets the process's Tidy options as it does.
//
// What it keeps true: the Design view shows the design surface in design
// mode; Source shows the editor and gutter (and the message list in the Do
// TIDY mode) with design mode off; Quick View shows the design surface with
// design mode off. Edited source goes back into the document only on the
// way to Design or Quick View, and only when the editor's modified flag is
// set. Nothing happens while no document is loaded. Spell marks (the
// proofing layer) are stripped before Source and Quick View and come back
// with Design while spell marking is on.
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "frame/CViewTabs.h"

class CNSDIMenuFrameWnd;
class CViewContainer;
class SourceEditor;
class TidyConfigWindow;
class TidyMessageList;
class TidyRunner;

class SourceView : public CViewTabs::Views {
  public:
    // Made in `container`, a child object of it; `frame` owns the container.
    SourceView(CViewContainer& container, CNSDIMenuFrameWnd& frame);
    ~SourceView() override;
    // The one made in `container`, or null.
    static SourceView* Of(const CViewContainer& container);

    SourceEditor* Editor() const { return editor_; }
    TidyMessageList* MessageList() const { return messages_; }
    TidyRunner& Runner() const { return *runner_; }
    TidyConfigWindow* ConfigWindow() const { return config_; }

    void ShowDesignView() override;
    void ShowSourceView() override;
    void ShowQuickView() override;
    std::string TidyDocument() override;
    void ValidateDocument() override;

    // Each timer tick: after the user confirmed new Tidy options, the
    // Source view (tab 1, with Use TIDY on) is cleaned again.
    void PendingRefresh();
    // The document replaced by the editor's text, if it was edited. The
    // flag is cleared, so the same edits never go in a second time, over a
    // change made to the document since.
    void TakeEditedSource();
    // While the Source view shows: its text taken from the document again,
    // as entering the view makes it (cleaned, reported on or plain), for a
    // document changed from outside. Shows no message box.
    void RefreshShownSource();

    // The go-to-position request: selects the character at the 1-based line
    // and column of the source text, if that line exists.
    void GoToPosition(int line, int column);
    // The "TIDY configuration" command.
    void ShowConfiguration();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The document's markup through the cleaner (temporary file, wait
    // cursor, the exception's message); false with no document to read.
    // `written` is the markup as it went in.
    bool RunOnDocument(std::string* written, bool withBoxes);
    std::string CleanDocument(bool withBoxes);
    void Validate(bool withBoxes);
    // The editor's text for the Source view outside the Do TIDY mode.
    void FillSource(bool withBoxes);
    QWidget* DesignSurface() const;
    // The text into the editor (modified flag cleared).
    void PutSource(const std::string& text);
    // The source windows shown above the design surface, refreshed.
    void ShowSourceWindows(bool withMessages);
    void ShowDesignSurface();
    void ReapplyDesignAids();
    // The container resized: the windows placed again.
    void Layout();

    QPointer<CViewContainer> container_;
    CNSDIMenuFrameWnd& frame_;
    SourceEditor* editor_;
    TidyMessageList* messages_;
    std::unique_ptr<TidyRunner> runner_;
    TidyConfigWindow* config_;
};
