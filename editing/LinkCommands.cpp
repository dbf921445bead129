/*
 * Runs the bookmark and hyperlink dialogs and hands what was entered to the functions of Links.h.
 * Both check the engine first, because filling either dialog already reads the document.
 */
#include "editing/LinkCommands.h"

#include "editing/CBookmarkDlg.h"
#include "editing/CHyperlinkDlg.h"
#include "editing/Links.h"
#include "frame/CNSDIMenuFrameWnd.h"
#include "host/EngineReferences.h"

namespace editing {

void ShowBookmarkDialog(CNSDIMenuFrameWnd& frame) {
    if (!host::EngineReady()) return;
    CBookmarkDlg dialog(BookmarkNames(), &frame);
    // Any result other than IDOK or the dialog's own kDelete leaves the document as it is.
    switch (dialog.DoModal()) {
        case IDOK:
            AddBookmark(dialog.name());
            break;
        case CBookmarkDlg::kDelete:
            DeleteBookmarks(dialog.name());
            break;
        default:
            break;
    }
}

void ShowHyperlinkDialog(CNSDIMenuFrameWnd& frame) {
    if (!host::EngineReady()) return;
    CHyperlinkDlg dialog(SelectionText(), BookmarkNames, &frame);
    // OK with an empty address makes no link, whereas an empty text is accepted and MakeHyperlink
    // shows the address instead.
    if (dialog.DoModal() == IDOK && !dialog.address().empty())
        MakeHyperlink(dialog.address(), dialog.text());
}

void MapLinkCommands(CNSDIMenuFrameWnd& frame) {
    frame.Commands().On(32843, [&frame] { ShowBookmarkDialog(frame); });
    frame.Commands().On(32860, [&frame] { ShowHyperlinkDialog(frame); });
}

}  // namespace editing
