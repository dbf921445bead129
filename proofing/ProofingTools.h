#pragma once
// The proofing tools of one editor frame: the "Check Spelling" and
// "Find / Replace" windows (owned by the application's main window, as
// their commands open them, but made and destroyed with the frame) and the
// spell marker. A child object of the frame, so it goes with it.
#include <QObject>
#include <QPointer>

#include "proofing/FindReplaceDialog.h"
#include "proofing/SpellCheckDialog.h"
#include "proofing/SpellMarker.h"

class CNSDIMenuFrameWnd;

namespace proofing {

class ProofingTools : public QObject {
    Q_OBJECT

  public:
    explicit ProofingTools(CNSDIMenuFrameWnd& frame);
    ~ProofingTools() override;

    // The tools of `frame`, or null when its proofing commands were not mapped.
    static ProofingTools* Of(CNSDIMenuFrameWnd* frame);

    SpellCheckDialog& SpellCheck() { return *spellCheck_; }
    FindReplaceDialog& FindReplace() { return *findReplace_; }
    SpellMarker& Marker() { return marker_; }

  private:
    QPointer<SpellCheckDialog> spellCheck_;
    QPointer<FindReplaceDialog> findReplace_;
    SpellMarker marker_;
};

}  // namespace proofing
