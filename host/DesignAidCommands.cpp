/*
 * Carries out the design-aid commands on the frame's settings and passes the changes on to the
 * engine. A toggle flips one stored flag and hands the new state to its helper, while the
 * Properties dialog edits a copy that is applied in one go after OK. The dialog also updates the
 * activation bits of the download-control mask.
 */
#include "host/DesignAidCommands.h"

#include "frame/CNSDIMenuFrameWnd.h"
#include "host/CPropertiesDlg.h"
#include "host/DesignAids.h"
#include "host/EngineReferences.h"
#include "host/Grid.h"
#include "host/Snap.h"
#include "host/TagGlyphs.h"
#include "platform/com/OleControl.h"
#include "platform/html/browser/BrowserInterfaces.h"

namespace host {
namespace {

constexpr unsigned kShowTags = 32864;
constexpr unsigned kShowBorders = 32863;
constexpr unsigned kShowGrid = 32778;
constexpr unsigned kSnapToGrid = 32867;
constexpr unsigned kProperties = 32780;

// Each box checked lets the browser run what it names.
struct Activation {
    // Ties a stored flag and its dialog value to the bits that forbid the feature, so the bits are
    // set when the box is clear.
    int32_t FrameSettings::*setting;
    bool CPropertiesDlg::Values::*value;
    int32_t bits;
};
constexpr Activation kActivations[] = {
    {&FrameSettings::dtcs, &CPropertiesDlg::Values::dtcs, DLCTL_NO_SCRIPTS},
    {&FrameSettings::javaApplets, &CPropertiesDlg::Values::javaApplets, DLCTL_NO_JAVA},
    {&FrameSettings::activeXControls, &CPropertiesDlg::Values::activeXControls,
     DLCTL_NO_RUNACTIVEXCTLS | DLCTL_NO_DLACTIVEXCTLS},
};

// Any non-zero setting counts as on: 0 becomes 1 and gives true, 1 or 5 becomes 0 and gives false.
bool Toggle(int32_t& setting) {
    setting = setting ? 0 : 1;
    return setting != 0;
}

void DownloadControlChanged() {
    ComPtr<IOleControl> control;
    if (EngineReady() && SUCCEEDED(Engine().browser.As(&control)))
        control->OnAmbientPropertyChange(DISPID_AMBIENT_DLCONTROL);
}

}  // namespace

void ShowPropertiesDialog(CNSDIMenuFrameWnd& frame) {
    if (!EngineReady()) return;
    FrameSettings& s = frame.Settings();
    CPropertiesDlg::Values shown;
    shown.dtcs = s.dtcs != 0;
    shown.activeXControls = s.activeXControls != 0;
    shown.javaApplets = s.javaApplets != 0;
    shown.showTags = s.showTags != 0;
    shown.gridStep = s.snapIncrement;
    shown.showZeroBorders = s.showZeroBorders != 0;
    shown.useTidy = s.useTidy != 0;
    CPropertiesDlg dialog(shown, &frame);
    if (dialog.DoModal() != IDOK) return;
    const CPropertiesDlg::Values& v = dialog.values();

    s.useTidy = v.useTidy;
    for (const Activation& a : kActivations) {
        const bool allowed = v.*a.value;
        s.*a.setting = allowed;
        // Clearing the Java box adds DLCTL_NO_JAVA and checking it removes just that bit; bits
        // outside the table survive.
        s.downloadControl = allowed ? s.downloadControl & ~a.bits : s.downloadControl | a.bits;
    }
    // Sent after the loop, when the mask is complete, so one notice covers all the activation
    // flags.
    DownloadControlChanged();

    s.showTags = v.showTags;
    ShowTagGlyphs(s.showTags && !s.spellMarking);

    s.showZeroBorders = v.showZeroBorders;
    ShowZeroBorders(s.showZeroBorders != 0);

    // A new grid reads snapIncrement as it is attached, so the step is stored first and the grid
    // then replaced. With the grid off the step is only stored.
    if (v.gridStep != s.snapIncrement) {
        s.snapIncrement = v.gridStep;
        if (s.grid) {
            ApplyGrid(false);
            ApplyGrid(true);
        }
    }
}

// The handlers keep references to the frame and its settings, so both must outlive any command
// sent through the map.
void MapDesignAidCommands(CNSDIMenuFrameWnd& frame) {
    CommandMap& map = frame.Commands();
    FrameSettings& s = frame.Settings();
    map.On(kShowTags, [&s] {
        if (EngineReady()) ShowTagGlyphs(Toggle(s.showTags));
    });
    map.On(kShowBorders, [&s] {
        if (EngineReady()) ShowZeroBorders(Toggle(s.showZeroBorders));
    });
    map.On(kShowGrid, [&s] {
        if (EngineReady()) ApplyGrid(Toggle(s.grid));
    });
    map.On(kSnapToGrid, [&s] {
        // The edit host exists once the engine has asked for one.
        ComPtr<ISnap> snap = CurrentSnap();
        // Toggle runs only past both checks, so the stored flag stays as it was when there is no
        // edit host to tell.
        if (EngineReady() && snap) snap->put_SnapOn(Toggle(s.snap));
    });
    map.On(kProperties, [&frame] { ShowPropertiesDialog(frame); });
}

}  // namespace host
