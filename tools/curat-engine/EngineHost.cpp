/*
 * Describes the host object's members for dispatch and implements its document, exit and shutdown.
 * A script's document request goes to the browser's loaded document first and otherwise to one
 * blank document, built on first use and kept until Close.
 */
#include "tools/curat-engine/EngineHost.h"

#include "platform/com/Bstr.h"
#include "platform/html/com/Objects.h"
#include "platform/script/ScriptContext.h"

const com::InterfaceInfo& IEngineHost::Info() {
    static const com::InterfaceInfo info(
        "IEngineHost", iid, com::InterfaceKind::Dual,
        com::Method<&IEngineHost::document>("document", 1),
        com::Method<&IEngineHost::exit>("exit", 2, {com::Optional("code", 0)}),
        com::Method<&IEngineHost::create>("create", 20, {"progId", "object"}),
        com::Method<&IEngineHost::browser>("browser", 10),
        com::Method<&IEngineHost::sink>("sink", 11, {"source", "handlers"}),
        com::Method<&IEngineHost::pump>("pump", 12, {com::Optional("ms", 0)}),
        com::Method<&IEngineHost::until>("until", 13, {"condition", com::Optional("ms", 10000)}),
        com::Method<&IEngineHost::downloadControl>("downloadControl", 14, {"flags"}),
        com::Method<&IEngineHost::images>("images", 15));
    return info;
}

HRESULT EngineHost::document(IDispatch** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // Asked again on each call, so a page loaded later takes over from a blank document already
    // handed out.
    if (ComPtr<IDispatch> loaded = BrowserDocument()) return loaded.CopyTo(out);
    if (!document_) {
        html::Ref<html::Document> blank = html::Document::CreateBlank();
        ComPtr<html::DocumentObject> object = html::DocumentObject::Wrap(blank.get());
        if (!object) return E_OUTOFMEMORY;
        ComPtr<IHTMLDocument2> doc;
        HRESULT hr = object.As(&doc);
        if (FAILED(hr)) return hr;
        Bstr on("On");
        hr = doc->put_designMode(on.get());
        if (FAILED(hr)) return hr;
        // Stored only once design mode is on, so a failed attempt leaves the member null and the
        // next call starts afresh.
        document_ = ComPtr<IDispatch>(doc.get());
    }
    return document_.CopyTo(out);
}

void EngineHost::Close() {
    // Disconnects the sinks and runs the event loop a last time, while document_ is still held.
    CloseBrowser();
    document_ = nullptr;
}

HRESULT EngineHost::exit(LONG code) {
    exited_ = true;
    // A process status is one byte: 256 would read as success, so anything
    // outside 0..255 becomes 255.
    exitCode_ = code >= 0 && code <= 255 ? static_cast<int>(code) : 255;
    // The flag set above also ends a running pump or until, whose loop conditions test exited().
    context_.Stop();
    return S_OK;
}
