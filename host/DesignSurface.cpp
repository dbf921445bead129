/*
 * Puts an editor into each view container it is called for and gives the hosted browser a Qt
 * widget to draw in. The create hook runs AddEditor(), which activates an NEditor in place inside
 * the container and leaves an EditorHolder there to close it. The view factory wraps an HtmlView
 * for the browser, and CurrentView() finds that widget again among the children of the current
 * editor's surface. Links followed in the view go back to the browser held by Engine().
 */
#include "host/DesignSurface.h"

#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include "control/CuratInterfaces.h"
#include "frame/CViewContainer.h"
#include "host/EngineReferences.h"
#include "host/NEditor.h"
#include "platform/base/Utf.h"
#include "platform/com/Activation.h"
#include "platform/com/OleInPlace.h"
#include "platform/com/OleObject.h"
#include "platform/html/browser/BrowserInterfaces.h"
#include "platform/html/browser/BrowserView.h"
#include "platform/htmlview/HtmlView.h"
#include "platform/htmlview/ResourceResolver.h"
#include "platform/ui/Window.h"
#include "resources/ModuleImages.h"

namespace host {
namespace {

constexpr int kEditorControlId = 555;

class DesignSurfaceView final : public html::BrowserView {
  public:
    explicit DesignSurfaceView(QWidget* parent) : view_(new htmlview::HtmlView(parent)) {
        // Links in the Quick View go through the browser.
        view_->hooks().navigate = [](const std::u16string& url) {
            // Looked up at each click and not captured, so the link goes to the browser the engine
            // holds at that moment.
            ComPtr<IWebBrowser2> browser = Engine().browser;
            if (!browser) return;
            Variant address{std::u16string_view(url)}, none;
            browser->Navigate2(&address, &none, &none, &none, &none);
        };
        view_->show();
    }
    ~DesignSurfaceView() override {
        // The QPointer is null if the parent has already deleted the widget, which prevents a
        // second delete. Otherwise the document is detached first, so the widget is not destroyed
        // while still showing it.
        if (view_) {
            view_->SetDocument(nullptr);
            delete view_.data();
        }
    }
    HWND Window() override { return ui::HwndOf(view_.data()); }
    void SetRects(const RECT& p, const RECT&) override {
        // The rectangle's right and bottom are exclusive: left 10 and right 810 give a width of
        // 800. The clip rectangle is not used.
        if (view_) view_->setGeometry(p.left, p.top, p.right - p.left, p.bottom - p.top);
    }
    void SetDocument(html::Document* document) override {
        if (view_) view_->SetDocument(document);
    }

  private:
    QPointer<htmlview::HtmlView> view_;  // its parent may destroy it first
};

class DesignSurfaceFactory final : public html::BrowserViewFactory {
  public:
    std::unique_ptr<html::BrowserView> CreateView(HWND parent, const RECT& position,
                                                  const RECT& clip) override {
        QWidget* parentWidget = ui::WidgetOf(parent);
        if (!parentWidget) return nullptr;
        auto view = std::make_unique<DesignSurfaceView>(parentWidget);
        view->SetRects(position, clip);
        return view;
    }
};

// Closes and releases the container's NEditor when the container goes.
class EditorHolder final : public QObject {
  public:
    // Being a QObject child of the container ties the editor's life to it: Qt deletes the holder
    // along with the container's other children.
    EditorHolder(QObject* container, ComPtr<IOleObject> editor)
        : QObject(container), editor_(std::move(editor)) {}
    ~EditorHolder() override {
        // The member is emptied before Close(), so nothing called back during closing finds the
        // editor through it. The last two calls need the local reference, which is released on
        // return.
        ComPtr<IOleObject> editor = std::move(editor_);
        if (!editor) return;
        editor->Close(OLECLOSE_NOSAVE);
        editor->SetClientSite(nullptr);
    }

  private:
    ComPtr<IOleObject> editor_;
};

void AddEditor(CViewContainer& container) {
    ComPtr<IOleObject> editor;
    if (FAILED(CoCreateInstance(CLSID_NEditor, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(editor.put()))))
        return;  // no design surface: the engine is never ready
    const QRect inside = container.contentsRect();
    // QRect::right() is the last pixel inside, RECT's right is one past it: a width of 800 from 0
    // gives 799, hence the + 1.
    const RECT r{inside.left(), inside.top(), inside.right() + 1, inside.bottom() + 1};
    if (FAILED(editor->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, ui::HwndOf(&container),
                              &r)))
        return;
    ComPtr<IOleInPlaceObject> inPlace;
    HWND window = nullptr;
    // The editor is already active here, so it is closed before the reference is dropped; the
    // earlier failures only release it.
    if (FAILED(editor.As(&inPlace)) || FAILED(inPlace->GetWindow(&window))) {
        editor->Close(OLECLOSE_NOSAVE);
        return;
    }
    SetDlgCtrlID(window, kEditorControlId);
    container.AddFillingChild(ui::WidgetOf(window));
    new EditorHolder(&container, std::move(editor));
}

// The module's glyph images: the file beside the module, else the copy
// compiled in.
htmlview::Resource ModuleResource(std::string_view url) {
    htmlview::Resource r;
    const std::string path = resources::ResolveResourceUrl(url);
    // An empty Resource means the address was not resolved, or that neither a file nor a
    // compiled-in image was found for it.
    if (path.empty()) return r;
    if (QFileInfo(QString::fromStdString(path)).isFile()) {
        r.kind = htmlview::Resource::Kind::File, r.path = path;
        return r;
    }
    std::span<const unsigned char> bytes =
        resources::ModuleImage(resources::ResolveResourceUrl(url, ""));
    if (bytes.empty()) return r;
    r.kind = htmlview::Resource::Kind::Bytes;
    // The bytes are copied, so the result does not depend on the image's storage.
    r.bytes.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return r;
}

}  // namespace

htmlview::HtmlView* CurrentView() {
    NEditor* editor = NEditor::Current();
    QWidget* window = editor ? editor->surface() : nullptr;
    if (!window) return nullptr;
    // Only direct children are searched and the first HtmlView wins. The pointer is borrowed: the
    // widget belongs to its parent and its BrowserView, so callers should not delete or keep it.
    for (QObject* child : window->children())
        if (auto* view = dynamic_cast<htmlview::HtmlView*>(child)) return view;
    return nullptr;
}

void InstallDesignSurfaceView() {
    // Static because its address is handed to Install() and has to stay valid after this function
    // returns.
    static DesignSurfaceFactory factory;
    // With a factory already installed, neither it nor the module image hook is touched.
    if (html::BrowserViewFactory::Installed()) return;
    html::BrowserViewFactory::Install(&factory);
    htmlview::ResourceResolver::SetModuleHook(&ModuleResource);
}

void InstallDesignSurface() {
    static bool installed = false;
    // A second registration would add the hook again and could put two editors into one container.
    if (installed) return;
    installed = true;
    CViewContainer::AddCreateHook(&AddEditor);
}

}  // namespace host
