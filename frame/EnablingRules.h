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

// The engine's status of a command to its element, by the whole value: 1
// disables (and checks), 2 and 4 enable and check, 3 enables and unchecks,
// and anything else (an enabled and latched 7, a mixed 11, an unknown 0)
// leaves the element as it was; so 0 and 1 never enable. `checks` says
// whether the check mark is touched at all.
void ApplyEngineStatus(DWORD status, bool checks, ui::CommandUI& ui);

// Sets `ui` by `rule` from the editor as it is now.
void ApplyRule(const CommandRule& rule, CNSDIMenuFrameWnd& frame, ui::CommandUI& ui);
