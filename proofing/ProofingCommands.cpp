#include "proofing/ProofingCommands.h"

#include "frame/CNSDIMenuFrameWnd.h"
#include "frame/EnablingRules.h"
#include "host/EngineReferences.h"
#include "host/TagGlyphs.h"
#include "proofing/ProofingTools.h"

namespace proofing {
namespace {

constexpr unsigned kFind = 32771;
constexpr unsigned kCheckSpelling = 32772;
constexpr unsigned kSpellMarking = 32773;

// Both spelling commands need a document in design mode, a tab other than
// Source and an idle frame; the marking one is checked while on.
constexpr CommandRule kCheckSpellingRule{kCheckSpelling, Rule::Design};
constexpr CommandRule kSpellMarkingRule{kSpellMarking, Rule::Setting, 0,
                                        false,         false,         &FrameSettings::spellMarking};

void ToggleSpellMarking(CNSDIMenuFrameWnd& frame, SpellMarker& marker) {
    if (!host::EngineReady()) return;
    FrameSettings& settings = frame.Settings();
    settings.spellMarking = !settings.spellMarking;
    if (settings.spellMarking)
        marker.MarkMisspelledWords();
    else
        marker.StripSpellMarks();
    // The tag glyphs would stand between a word and its mark.
    host::ShowTagGlyphs(settings.showTags && !settings.spellMarking);
}

SpellMarker& MarkerOfCurrentFrame() {
    // Without the frame's tools the marks still come and go; only where
    // the next marking search starts is not remembered.
    static SpellMarker spare;
    ProofingTools* tools = ProofingTools::Of(CNSDIMenuFrameWnd::Current());
    return tools ? tools->Marker() : spare;
}

}  // namespace

void MapProofingCommands(CNSDIMenuFrameWnd& frame) {
    auto* tools = new ProofingTools(frame);
    CommandMap& map = frame.Commands();
    // The find command keeps the frame's update: the engine's standard find.
    map.On(kFind, [tools] { tools->FindReplace().Open(); });
    map.On(kCheckSpelling, [tools] { tools->SpellCheck().CheckSpelling(); });
    map.OnUpdate(kCheckSpelling,
                 [&frame](ui::CommandUI& ui) { ApplyRule(kCheckSpellingRule, frame, ui); });
    map.On(kSpellMarking, [&frame, tools] { ToggleSpellMarking(frame, tools->Marker()); });
    map.OnUpdate(kSpellMarking,
                 [&frame](ui::CommandUI& ui) { ApplyRule(kSpellMarkingRule, frame, ui); });
}

void MarkMisspelledWords() {
    MarkerOfCurrentFrame().MarkMisspelledWords();
}

void StripSpellMarks() {
    MarkerOfCurrentFrame().StripSpellMarks();
}

}  // namespace proofing
