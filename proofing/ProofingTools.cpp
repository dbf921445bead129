/*
 * Makes one frame's two proofing windows, deletes them with the frame's tools, and finds those
 * tools again by object name.
 */
#include "proofing/ProofingTools.h"

#include "frame/CNSDIMenuFrameWnd.h"

namespace proofing {

ProofingTools::ProofingTools(CNSDIMenuFrameWnd& frame) : QObject(&frame) {
    setObjectName("proofing");
    QWidget* main = frame.window();
    spellCheck_ = new SpellCheckDialog(main);
    findReplace_ = new FindReplaceDialog(main);
}

// A QPointer turns null if the main window has already destroyed its dialog, and deleting null
// does nothing.
ProofingTools::~ProofingTools() {
    delete spellCheck_.get();
    delete findReplace_.get();
}

ProofingTools* ProofingTools::Of(CNSDIMenuFrameWnd* frame) {
    return frame ? frame->findChild<ProofingTools*>("proofing", Qt::FindDirectChildrenOnly)
                 : nullptr;
}

}  // namespace proofing
