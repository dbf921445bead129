/*
 * Puts one source view into a frame's container and connects commands and hooks to it. Each of the
 * three switching commands flips a flag in the frame's settings and then enters the tab that the
 * flags call for. Their update handlers enable and check the items from the same settings, and two
 * of them also write a flag back so that it agrees with the view on show.
 */
#include "source/SourceCommands.h"

#include "frame/CNSDIMenuFrameWnd.h"
#include "frame/CViewContainer.h"
#include "frame/CViewTabs.h"
#include "host/EngineOperations.h"
#include "source/SourceView.h"

namespace {

constexpr unsigned kViewAsHtml = 32857;
constexpr unsigned kBrowseMode = 32869;
constexpr unsigned kDoTidy = 32894;
constexpr unsigned kTidyConfiguration = 32781;

// Selects `tab` as code does (nothing is notified) and enters its view.
void Enter(CNSDIMenuFrameWnd& frame, int tab) {
    CViewTabs* tabs = frame.ViewTabs();
    tabs->SetCurSel(tab);
    // SetCurSel notifies nobody, so the view itself changes only through one of these calls.
    if (tab == CViewTabs::kSource)
        tabs->ShowSourceView();
    else if (tab == CViewTabs::kQuickView)
        tabs->ShowQuickView();
    else
        tabs->ShowDesignView();
    tabs->update();
}

// The view commands act only with a document and never while a page loads.
bool CanSwitch(CNSDIMenuFrameWnd& frame) {
    return host::EngineReady() && !frame.Settings().busy;
}

}  // namespace

void MapSourceCommands(CNSDIMenuFrameWnd& frame) {
    CViewContainer* container = frame.ViewContainer();
    SourceView* made = SourceView::Of(*container);
    // A view already in the container is reused, so mapping again makes no second one.
    if (!made) made = new SourceView(*container, frame);
    frame.ViewTabs()->SetViews(made);
    // The container, and the view with it, goes before the frame's map and hooks do.
    QPointer<SourceView> view(made);

    CommandMap& map = frame.Commands();
    FrameSettings& settings = frame.Settings();

    map.On(kViewAsHtml, [&frame, &settings] {
        if (!CanSwitch(frame)) return;
        // Flipped before Enter reads it: from 0 the command opens Source, from 1 it returns to
        // Design.
        settings.viewAsHtml = !settings.viewAsHtml;
        Enter(frame, settings.viewAsHtml ? CViewTabs::kSource : CViewTabs::kDesign);
    });
    map.OnUpdate(kViewAsHtml, [&settings](ui::CommandUI& ui) {
        const bool design = host::IsDesignMode() && !settings.busy;
        ui.Enable(design);
        // Outside design mode the flag stays as it is, which lets Browse mode return to Source
        // later.
        if (!design) return;
        // In the Design view the source is not shown, whatever was pressed.
        ui.SetCheck(false);
        settings.viewAsHtml = 0;
    });

    map.On(kBrowseMode, [&frame, &settings] {
        if (!CanSwitch(frame)) return;
        settings.browseMode = !settings.browseMode;
        if (settings.browseMode)
            Enter(frame, CViewTabs::kQuickView);
        else
            Enter(frame, settings.viewAsHtml ? CViewTabs::kSource : CViewTabs::kDesign);
    });
    map.OnUpdate(kBrowseMode, [&frame, &settings](ui::CommandUI& ui) {
        ui.Enable(!settings.busy);
        // Taken from the tab in front, so after a change made on the tabs themselves the next
        // command still flips the right way.
        settings.browseMode = frame.ViewTabs()->CurSel() == CViewTabs::kQuickView;
        ui.SetCheck(settings.browseMode != 0);
    });

    map.On(kDoTidy, [&frame, &settings] {
        if (!CanSwitch(frame)) return;
        settings.doTidyMode = !settings.doTidyMode;
        Enter(frame, settings.doTidyMode ? CViewTabs::kSource : CViewTabs::kDesign);
    });
    map.OnUpdate(kDoTidy, [&frame, &settings](ui::CommandUI& ui) {
        ui.Enable(!settings.busy && frame.ViewTabs()->CurSel() != CViewTabs::kQuickView);
        ui.SetCheck(settings.doTidyMode != 0);
    });

    // `view` is a QPointer and turns null when the view is destroyed; the command and both hooks
    // then do nothing.
    map.On(kTidyConfiguration, [view] {
        if (view) view->ShowConfiguration();
    });

    frame.hooks().gotoLine = [view](int line, int column) {
        if (view) view->GoToPosition(line, column);
    };
    frame.hooks().pendingRefresh = [view] {
        if (view) view->PendingRefresh();
    };
}
