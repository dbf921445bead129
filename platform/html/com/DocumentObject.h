#pragma once
// The COM object of a document, one per document (the document's wrapper
// slot points at it). Besides IHTMLDocument2 it hands out, when asked by
// QueryInterface, the document's markup services, display services and
// command target; each is a small object of its own over the document's
// edit context.
#include <memory>

#include "platform/com/ComObject.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/html/com/EditInterfaces.h"
#include "platform/html/com/Interfaces.h"
#include "platform/html/dom/Document.h"
#include "platform/html/edit/EditContext.h"

namespace html {

class BehaviorHost;
class DocumentEventSource;
class DocumentScript;
class EditHost;
class WindowObject;

class DocumentObject final
    : public com::ComObject<DocumentObject, com::DispatchImpl<IHTMLDocument2>>,
      public SelectionObserver {
  public:
    // The one object for `document`.
    static ComPtr<DocumentObject> Wrap(Document* document);
    Document* document() const { return document_.get(); }
    ~DocumentObject() override;

    HRESULT QueryInterface(REFIID riid, void** ppv) override;

    HRESULT get_all(IHTMLElementCollection** all) override;
    HRESULT get_body(IHTMLElement** body) override;
    HRESULT get_documentElement(IHTMLElement** root) override;
    HRESULT get_anchors(IHTMLElementCollection** anchors) override;
    HRESULT get_title(BSTR* v) override;
    HRESULT put_title(BSTR v) override;
    HRESULT get_readyState(BSTR* v) override;
    HRESULT get_designMode(BSTR* v) override;
    HRESULT put_designMode(BSTR v) override;
    HRESULT get_URL(BSTR* v) override;
    HRESULT put_URL(BSTR v) override;
    HRESULT write(SAFEARRAY* texts) override;
    HRESULT createElement(BSTR tag, IHTMLElement** element) override;
    HRESULT createStyleSheet(BSTR href, LONG index, IDispatch** sheet) override;
    HRESULT getElementsByTagName(BSTR tag, IHTMLElementCollection** result) override;
    HRESULT getElementById(BSTR id, IHTMLElement** element) override;
    HRESULT writeText(VARIANT text) override;
    HRESULT get_selection(IHTMLSelectionObject** selection) override;
    HRESULT execCommand(BSTR command, VARIANT_BOOL showUI, VARIANT value,
                        VARIANT_BOOL* ret) override;
    HRESULT queryCommandEnabled(BSTR command, VARIANT_BOOL* ret) override;
    HRESULT queryCommandState(BSTR command, VARIANT_BOOL* ret) override;
    HRESULT queryCommandSupported(BSTR command, VARIANT_BOOL* ret) override;
    HRESULT queryCommandIndeterm(BSTR command, VARIANT_BOOL* ret) override;
    HRESULT queryCommandValue(BSTR command, VARIANT* ret) override;
    HRESULT get_Script(IDispatch** script) override;
    HRESULT get_parentWindow(IHTMLWindow2** window) override;
    HRESULT get_charset(BSTR* v) override;
    HRESULT put_charset(BSTR v) override;

    // The HTMLDocumentEvents2 sinks (events/DocumentEvents fires them).
    com::ConnectionPoint* eventPoint() const;
    // The document's one window, made on first use.
    WindowObject* window();
    // The document's scripts, made on first use.
    DocumentScript& scripts();
    // The behaviours attached to the document's elements, and the edit host.
    BehaviorHost& behaviors();
    EditHost& editHost();

    explicit DocumentObject(Document* document);  // use Wrap

    // Fires onselectionchange to the document's sinks.
    void SelectionDidChange(EditContext& context) override;

  private:
    Ref<Document> document_;
    ComPtr<DocumentEventSource> events_;
    ComPtr<WindowObject> window_;
    std::unique_ptr<DocumentScript> scripts_;
    std::unique_ptr<BehaviorHost> behaviors_;
    std::unique_ptr<EditHost> editHost_;
};

}  // namespace html
