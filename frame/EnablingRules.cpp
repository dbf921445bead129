/*
 * Holds the table that gives each command its rule, and applies a rule to a button or menu item.
 * ApplyRule chooses by the kind of rule. Engine rules query the engine's command target and pass
 * the flags to ApplyEngineStatus; the others read the frame's settings, its toolbars, the current
 * tab and the design mode. Everything is read afresh on each call, so no result is kept between
 * updates.
 */
#include "frame/EnablingRules.h"

#include <algorithm>

#include "frame/CNSDIMenuFrameWnd.h"
#include "frame/CViewTabs.h"
#include "host/EngineOperations.h"

namespace {

constexpr unsigned kStopCommand = 32892;
constexpr unsigned kRefreshCommand = 32893;

// These helpers fill CommandRule by position, so their arguments must follow the order of its
// members. Members left out keep their defaults.
constexpr CommandRule Engine(unsigned id, unsigned command, bool checks = false) {
    return {id, Rule::Engine, command, false, checks};
}
constexpr CommandRule Standard(unsigned id, unsigned command) {
    return {id, Rule::Engine, command, true};
}
constexpr CommandRule Of(unsigned id, Rule rule) {
    return {id, rule};
}
// The row stores a pointer to a member, not a value, so ApplyRule reads the setting from the frame
// it is given.
constexpr CommandRule Setting(unsigned id, int32_t FrameSettings::*setting) {
    return {id, Rule::Setting, 0, false, false, setting};
}
constexpr CommandRule Toolbar(unsigned id, int barId) {
    return {id, Rule::Toolbar, 0, false, false, nullptr, barId};
}

constexpr Rule D = Rule::Design;
constexpr Rule T = Rule::Table;
constexpr Rule O = Rule::Own;
constexpr Rule N = Rule::Navigation;

// Rows must stay in ascending identifier order, because FindCommandRule searches by halves; a new
// row goes in its numeric place. Engine command numbers may repeat: 32816 and 32851 both ask about
// 2115. The same number can also mean different commands in the two groups, as 15 does for 32774
// and 32776.
const CommandRule kRules[] = {
    Engine(32768, 16),
    Engine(32769, 31),
    Engine(32770, 17),
    Standard(32771, 32),
    Of(32772, O),
    Of(32773, O),
    Engine(32774, 15),
    Engine(32775, 26),
    Standard(32776, 15),
    Engine(32777, 29),
    Setting(32778, &FrameSettings::grid),
    Setting(32779, &FrameSettings::absoluteMode),
    Of(32780, D),
    Of(32781, D),
    Toolbar(32782, kElementBarId),
    Of(32783, O),
    Of(32784, O),
    Of(32785, D),
    Of(32786, D),
    Of(32787, D),
    Of(32788, D),
    Of(32789, D),
    Of(32790, D),
    Toolbar(32815, kFormsBarId),
    Engine(32816, 2115),
    Engine(32817, 2163),
    Engine(32818, 2165),
    Engine(32819, 2166),
    Engine(32820, 2312),
    Engine(32821, 2164),
    Engine(32822, 2313),
    Engine(32823, 2116),
    Engine(32824, 2117),
    Engine(32825, 2162),
    Engine(32826, 2161),
    Of(32827, T),
    Of(32828, T),
    Of(32829, T),
    Of(32830, T),
    Of(32831, T),
    Of(32832, T),
    Of(32833, T),
    Of(32834, T),
    Of(32835, T),
    Of(32836, T),
    Of(32837, T),
    Of(32838, T),
    Of(32839, T),
    Of(32840, T),
    Of(32841, D),
    Of(32842, D),
    Of(32843, D),
    Engine(32844, 56),
    Engine(32845, 52),
    Engine(32846, 63),
    Engine(32847, 2150),
    Of(32848, D),
    Of(32849, D),
    Engine(32850, 59),
    Engine(32851, 2115),
    Engine(32852, 2184, true),
    Engine(32853, 60),
    Engine(32854, 2185, true),
    Engine(32855, 2187),
    Engine(32856, 57),
    Of(32857, O),
    Engine(32858, 2186),
    Of(32859, T),
    Engine(32860, 2124),
    Of(32861, T),
    Engine(32862, 2168),
    Setting(32863, &FrameSettings::showZeroBorders),
    Setting(32864, &FrameSettings::showTags),
    Of(32865, T),
    Engine(32866, 2397),
    Setting(32867, &FrameSettings::snap),
    Toolbar(32868, kGeneralBarId),
    Of(32869, O),
    Toolbar(32870, kFormatBarId),
    Toolbar(32871, kTableBarId),
    Toolbar(32872, kLookBarId),
    Of(32873, D),
    Of(32874, D),
    Engine(32875, 2397),
    Engine(32876, 2397),
    Engine(32877, 2397),
    Engine(32878, 2397),
    Engine(32879, 2397),
    Engine(32880, 2397),
    Engine(32881, 2397),
    Toolbar(32882, kPositionBarId),
    Of(32883, D),
    Of(32884, D),
    Of(32885, D),
    Of(32886, D),
    Of(32887, D),
    Of(32888, D),
    Of(32889, D),
    Toolbar(32890, kFileBarId),
    Toolbar(32891, kSpecialBarId),
    Of(kStopCommand, N),
    Of(kRefreshCommand, N),
    Of(32894, O),
    Of(57696, D),
};

// A frame that has no tabs counts as not showing the source.
bool SourceTab(CNSDIMenuFrameWnd& frame) {
    return frame.ViewTabs() && frame.ViewTabs()->CurSel() == CViewTabs::kSource;
}

void EngineRule(const CommandRule& rule, CNSDIMenuFrameWnd& frame, ui::CommandUI& ui) {
    // Returns without touching the element, which keeps the state it had.
    if (!host::EngineReady()) return;
    if (!host::IsDesignMode() || SourceTab(frame)) {
        ui.Enable(false);
        return;
    }
    // Held for the length of the query, like every engine reference.
    ComPtr<IOleCommandTarget> target = host::Engine().commandTarget;
    // The flags start at 0, so a query that fails without filling them in leaves the command
    // disabled.
    OLECMD command{rule.engineCommand, 0};
    // A null group selects the standard OLE commands.
    target->QueryStatus(rule.standardGroup ? nullptr : &CGID_MSHTML, 1, &command, nullptr);
    ApplyEngineStatus(command.cmdf, rule.checks, ui);
    // Comes after the engine's status so that Busy has the last word on enabling. A check mark set
    // just before is left as it is.
    if (frame.Settings().busy && rule.id != kStopCommand && rule.id != kRefreshCommand)
        ui.Enable(false);
}

}  // namespace

std::span<const CommandRule> CommandRules() {
    return kRules;
}

const CommandRule* FindCommandRule(unsigned id) {
    // The search gives the first row not below `id`, which may be another command's: 32791 lands
    // on 32815. The comparison after it turns such a gap into null.
    auto it = std::lower_bound(std::begin(kRules), std::end(kRules), id,
                               [](const CommandRule& r, unsigned v) { return r.id < v; });
    return it != std::end(kRules) && it->id == id ? &*it : nullptr;
}

void ApplyEngineStatus(DWORD status, bool checks, ui::CommandUI& ui) {
    ui.Enable((status & OLECMDF_ENABLED) != 0);
    // Status 7 (supported, enabled, latched) gives an enabled, checked element; 15 adds the mixed
    // flag and leaves it unchecked; 1 gives a disabled, unchecked one. Without `checks` the mark
    // is not touched.
    if (checks) ui.SetCheck((status & OLECMDF_LATCHED) && !(status & OLECMDF_NINCHED));
}

bool DesignRuleEnabled(CNSDIMenuFrameWnd& frame) {
    return !frame.Settings().busy && !SourceTab(frame) && host::IsDesignMode();
}

void ApplyRule(const CommandRule& rule, CNSDIMenuFrameWnd& frame, ui::CommandUI& ui) {
    const FrameSettings& settings = frame.Settings();
    switch (rule.rule) {
        case Rule::Engine:
            EngineRule(rule, frame, ui);
            break;
        case Rule::Design:
            ui.Enable(DesignRuleEnabled(frame));
            break;
        case Rule::Setting: {
            bool enabled = host::IsDesignMode() && !settings.busy && !SourceTab(frame);
            ui.Enable(enabled);
            // The member access binds before the pointer to member, so this reads
            // settings.*(rule.setting); the pointer must not be null. A disabled element keeps its
            // earlier check mark.
            if (enabled) ui.SetCheck(settings.*rule.setting != 0);
            break;
        }
        case Rule::Toolbar: {
            ui.Enable(true);
            CFrameToolBar* bar = frame.Bar(rule.barId);
            // isHidden() tells whether the bar itself is hidden, so a bar in a frame that is not
            // visible can still be checked. An identifier with no bar is unchecked.
            ui.SetCheck(bar && !bar->isHidden());
            break;
        }
        case Rule::Navigation:
            // Busy is not tested here, so stopping and refreshing stay possible while a page
            // loads.
            ui.Enable(!SourceTab(frame) && host::IsDesignMode());
            break;
        case Rule::Table:
        case Rule::Own:
            break;  // the handling part maps its own update
    }
}
