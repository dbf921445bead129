#pragma once
// The enabling rules of the editor's commands: for each identifier, the rule
// its buttons and menu items follow (the engine's status of one of its
// commands, the design rule, a frame setting, a toolbar's visibility, the
// navigation rule), and the rules themselves. Rules marked Table and Own
// belong to the part that handles the command, which maps its own update.
#include <cstdint>
#include <span>

#include "frame/FrameSettings.h"
#include "platform/com/Types.h"
#include "platform/ui/CommandUI.h"

class CNSDIMenuFrameWnd;

enum class Rule { Engine, Design, Setting, Toolbar, Navigation, Table, Own };

struct CommandRule {
    unsigned id;
    Rule rule;
    unsigned engineCommand = 0;                 // Engine: the command asked about
    bool standardGroup = false;                 // Engine: in the standard group, not the engine's
    bool checks = false;                        // Engine: the check mark follows the status
    int32_t FrameSettings::*setting = nullptr;  // Setting
    int barId = 0;                              // Toolbar
};

// Every command with a rule, in identifier order. The symbol commands and
// the user buttons have none: they are always enabled.
std::span<const CommandRule> CommandRules();
const CommandRule* FindCommandRule(unsigned id);

// The engine's status of a command to its element, read by its flags: the
// enabled flag enables, anything else (0, a supported but disabled 1)
// disables; where checks apply, a latched command is checked unless its
// selection is mixed. Read by the whole value, an enabled and latched 7 (bold
// text, the caret in a list) would never check its button.
void ApplyEngineStatus(DWORD status, bool checks, ui::CommandUI& ui);

// The design rule: off while Busy or while the Source tab is current, else
// on exactly when the document is in design mode.
bool DesignRuleEnabled(CNSDIMenuFrameWnd& frame);

// Sets `ui` by `rule` from the editor as it is now.
void ApplyRule(const CommandRule& rule, CNSDIMenuFrameWnd& frame, ui::CommandUI& ui);
