#include "host/DesignAids.h"

#include "frame/CNSDIMenuFrameWnd.h"
#include "host/EngineReferences.h"
#include "host/Grid.h"
#include "platform/com/Variant.h"
#include "platform/html/commands/CommandIds.h"

namespace host {
namespace {

ComPtr<IHTMLElement2> Body() {
    ComPtr<IHTMLElement> body;
    ComPtr<IHTMLElement2> body2;
    if (!EngineReady() || FAILED(Engine().document->get_body(body.put())) || !body ||
        FAILED(body.As(&body2)))
        return nullptr;
    return body2;
}

}  // namespace

void ShowZeroBorders(bool on) {
    if (!EngineReady()) return;
    ComPtr<IOleCommandTarget> target = Engine().commandTarget;
    Variant value(on);
    target->Exec(&CGID_MSHTML, html::IDM_SHOWZEROBORDERATDESIGNTIME, OLECMDEXECOPT_DODEFAULT,
                 &value, nullptr);
}

void ApplyGrid(bool on) {
    CNSDIMenuFrameWnd* frame = CNSDIMenuFrameWnd::Current();
    ComPtr<IHTMLElement2> body = Body();
    if (!frame || !body) return;
    FrameSettings& settings = frame->Settings();
    // A grid this body already has goes first, so turning the grid on twice
    // never stacks two of them; the cookie of an earlier document's grid
    // names nothing here (cookies are never reused).
    if (settings.gridCookie != 0) {
        VARIANT_BOOL removed = VARIANT_FALSE;
        body->removeBehavior(settings.gridCookie, &removed);
        settings.gridCookie = 0;
    }
    if (!on) {
        CurrentGrid() = nullptr;
        return;
    }
    ComPtr<Grid> grid = com::MakeCom<Grid>();
    ComPtr<IElementBehaviorFactory> factory(grid.get());
    Variant unknown(static_cast<IUnknown*>(factory.get()));
    LONG cookie = 0;
    if (FAILED(body->addBehavior(nullptr, unknown, &cookie)) || cookie == 0) {
        CurrentGrid() = nullptr;
        return;
    }
    settings.gridCookie = cookie;
    // The newest grid is the one a changed step must reach.
    CurrentGrid() = ComPtr<IGrid>(grid.get());
    CurrentGrid()->put_GridSize(settings.snapIncrement);
}

}  // namespace host
