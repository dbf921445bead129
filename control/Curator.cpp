#include "control/Curator.h"

#include <algorithm>
#include <cstdlib>

#include "control/CuratorWindow.h"
#include "control/ImageMarkup.h"
#include "host/EngineOperations.h"
#include "platform/com/Bstr.h"
#include "platform/ui/Window.h"

namespace control {
namespace {

std::string Narrow(BSTR s) {
    return Bstr(s).Utf8();
}

// A scheme or a drive makes a path absolute, and so, on this platform,
// does a path from the root: resolved against the base it would name a
// place inside the base that does not exist.
bool IsRelative(const std::string& path) {
    return path.find(':') == std::string::npos && (path.empty() || path[0] != '/');
}

// Pastes into the selection's text range; the engine leaves the caret after
// what was pasted.
HRESULT Paste(BSTR markup) {
    ComPtr<IHTMLTxtRange> range;
    if (FAILED(host::GetSelectionRange(&range)) || !range) return E_FAIL;
    return range->pasteHTML(markup);
}

}  // namespace

namespace {

// The composite control's dialog template is 400 x 300 dialog units, 600 x
// 488 pixels in the dialog font.
constexpr SIZEL kTemplateExtent{activex::PixelsToHimetric(600), activex::PixelsToHimetric(488)};

// 0x20191: recompose on resize, cannot link inside, inside-out, activate
// when visible, set client site first.
constexpr DWORD kMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE |
                              OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
                              OLEMISC_SETCLIENTSITEFIRST;

}  // namespace

Curator::Curator() : ControlBase(CLSID_Curator, kMiscStatus, kTemplateExtent) {
    for (LONG& bar : bars_) bar = 1;
    AddConnectionPoint(_DCuratEvents::iid);
}

Curator::~Curator() {
    ControlBase::InPlaceDeactivate();
}

std::span<const activex::PersistedProperty> Curator::PersistedProperties() {
    static const activex::PersistedProperty kProperties[] = {
        {"MainBar", 1},  {"FormatBar", 2},   {"LookBar", 3},           {"ElementBar", 4},
        {"TableBar", 5}, {"PositionBar", 6}, {"SpecialSymbolsBar", 7}, {"FormsBar", 8},
        {"FileBar", 9},  {"ShowTabs", 10}};
    return kProperties;
}

const com::CoClassInfo& Curator::CoClass() {
    for (const com::CoClassInfo& c : CuratTypeLibrary().classes)
        if (c.clsid == CLSID_Curator) return c;
    std::abort();  // the library always describes the class
}

FrameProperties Curator::properties() const {
    FrameProperties p;
    std::copy(std::begin(bars_), std::end(bars_), p.bars);
    p.showTabs = showTabs_;
    return p;
}

void Curator::AttachFrame(ControlFrame* frame) {
    frame_ = frame;
    loadCompleteFired_ = false;
    if (frame_) frame_->SetProperties(properties());
}

const char* Curator::BarTitle(int index) {
    static const char* const kTitles[kBarCount] = {
        "General tools",  "Format tools",  "\"View as ...\" tools", "Element tools", "Table tools",
        "Position tools", "Special tools", "Forms tools",           "File tools"};
    return index >= 0 && index < kBarCount ? kTitles[index] : nullptr;
}

void Curator::FrameLaidOut() {
    if (!frame_ || loadCompleteFired_) return;
    loadCompleteFired_ = true;
    FireEvent(_DCuratEvents::iid, DISPID_ONLOADCOMPLETE);
}

HRESULT Curator::GetBar(int index, LONG* value) {
    if (!value) return E_POINTER;
    *value = bars_[index];
    return S_OK;
}

HRESULT Curator::PutBar(int index, LONG value) {
    if (value == bars_[index]) return S_OK;
    if (frame_) frame_->ShowToolbar(BarTitle(index), value != 0);
    bars_[index] = value;
    if (frame_) frame_->SetProperties(properties());
    SetDirty(true);
    return S_OK;
}

HRESULT Curator::get_ShowTabs(LONG* value) {
    if (!value) return E_POINTER;
    *value = showTabs_;
    return S_OK;
}

HRESULT Curator::put_ShowTabs(LONG value) {
    if (value == showTabs_) return S_OK;
    if (frame_) frame_->ShowTabs(value != 0);
    showTabs_ = value;
    if (frame_) frame_->SetProperties(properties());
    SetDirty(true);
    return S_OK;
}

HRESULT Curator::GetHTMLSource(LONG bBodyOnly, BSTR* source) {
    if (!source) return E_POINTER;
    *source = nullptr;
    if (!frame_ || !host::EngineReady()) return E_FAIL;
    // The host reads what the user sees, unsaved source edits included.
    frame_->TakeSourceEdits();
    Bstr markup;
    HRESULT hr = host::ReadMarkup(bBodyOnly != 0, markup.put());
    if (FAILED(hr)) return hr;
    if (!markup.get() || !*markup.get()) return S_OK;
    *source = Bstr(RestoreRelativePaths(markup.Utf8(), pathMap_)).Detach();
    return S_OK;
}

HRESULT Curator::SetHTMLSource(LONG bBodyOnly, BSTR source) {
    if (!frame_) return S_OK;
    if (!host::EngineReady()) return E_FAIL;
    // Source edits go in first: a body-only write keeps the head the user
    // edited, and the stale text can no longer go back over this write.
    frame_->TakeSourceEdits();
    return Changed(host::WriteMarkup(source, bBodyOnly != 0));
}

HRESULT Curator::Changed(HRESULT hr) {
    if (SUCCEEDED(hr)) frame_->DocumentChanged();
    return hr;
}

HRESULT Curator::InsertHTML(BSTR source) {
    if (!frame_ || !host::EngineReady()) return E_FAIL;
    frame_->TakeSourceEdits();
    return Changed(Paste(source));
}

HRESULT Curator::SetBaseURL(BSTR bsURL) {
    baseUrl_ = Narrow(bsURL);
    if (!baseUrl_.empty() && baseUrl_.back() != '\\' && baseUrl_.back() != '/') baseUrl_ += '/';
    return S_OK;
}

std::string Curator::ResolveAndRecord(const std::string& path, char separator) {
    std::string resolved = ResolvePath(baseUrl_, path, separator);
    if (!resolved.empty()) pathMap_[resolved] = path;
    return resolved;
}

HRESULT Curator::InsertImage(BSTR bsURL, VARIANT bsAltText, VARIANT bsAlign, VARIANT vBorder,
                             VARIANT lHSpace, VARIANT lVSpace) {
    const std::string url = Narrow(bsURL);
    if (IsRelative(url) && baseUrl_.empty()) return E_INVALIDARG;
    if (!frame_) return S_OK;
    if (!host::EngineReady()) return E_FAIL;
    const std::string source = IsRelative(url) ? ResolveAndRecord(url, '/') : url;
    frame_->TakeSourceEdits();
    return Changed(
        Paste(Bstr(ImageMarkup(source, bsAltText, bsAlign, vBorder, lHSpace, lVSpace)).get()));
}

HRESULT Curator::AddCustomButton(BSTR bsIconPath, BSTR bsJSActionName) {
    if (!frame_) return S_OK;
    if (!host::EngineReady()) return E_FAIL;
    std::string icon = Narrow(bsIconPath);
    if (IsRelative(icon)) {
        if (baseUrl_.empty()) return E_INVALIDARG;
        icon = ResolvePath(baseUrl_, icon, '\\');
    }
    return frame_->AddUserButton(icon, Narrow(bsJSActionName)) ? S_OK : E_FAIL;
}

HRESULT Curator::AddCustomCSS(BSTR bsFilePath) {
    std::string path = Narrow(bsFilePath);
    if (IsRelative(path) && baseUrl_.empty()) return E_INVALIDARG;
    if (!frame_) return S_OK;
    if (!host::EngineReady()) return E_FAIL;
    if (IsRelative(path)) path = ResolveAndRecord(path, '/');
    frame_->TakeSourceEdits();
    ComPtr<IDispatch> sheet;
    return Changed(host::Engine().document->createStyleSheet(Bstr(path).get(), -1, sheet.put()));
}

}  // namespace control

namespace control {

HWND Curator::CreateControlWindow(HWND parent, const RECT& position) {
    QWidget* parentWidget = ui::WidgetOf(parent);
    if (!parentWidget) return nullptr;
    window_ = new CuratorWindow(*this, parentWidget);
    window_->MoveTo(position);
    if (window_->CreateFrame()) AttachFrame(window_->frame());
    return ui::HwndOf(window_);
}

void Curator::DestroyControlWindow() {
    if (!window_) return;
    DetachFrame();
    window_->Detach();
    delete std::exchange(window_, nullptr);
}

void Curator::MoveControlWindow(const RECT& position) {
    if (window_) window_->MoveTo(position);
}

void Curator::ShowControlWindow(bool show) {
    if (window_) window_->setVisible(show);
}

HRESULT Curator::Probe(IDispatch** probe) {
    if (!probe) return E_POINTER;
    *probe = EditorProbe::Make().Detach();
    return S_OK;
}

bool Curator::TranslateControlAccelerator(const MSG& message) {
    return frame_ && frame_->TranslateAccelerator(message);
}

void Curator::WindowGone() {
    DetachFrame();
    window_ = nullptr;
    WindowDestroyed();
}

}  // namespace control
