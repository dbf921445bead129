#pragma once
// Curator, the editor control a host creates by ProgID. It keeps the host's
// ten visibility properties itself (a host may set them before the control
// has a window; they reach the frame when it exists), the base URL and the
// map from the absolute paths it resolved back to the host's relative ones,
// and fires OnLoadComplete once per window. The document is reached only
// through the engine references and operations of host/. Every method that
// reads or changes the document first has the frame take the user's unsaved
// Source view edits into it, and a change is shown back in that view.
//
// As an ActiveX control it serves the standard control set (activex/):
// in-place activation into a container's window, persistence of its extent
// and properties, class information, and safety for scripting and for
// initialisation.
#include "control/ControlFrame.h"
#include "control/CuratInterfaces.h"
#include "control/EditorProbe.h"
#include "control/Paths.h"
#include "control/activex/ClassInfoImpl.h"
#include "control/activex/InPlaceObjectImpl.h"
#include "control/activex/InertInterfaces.h"
#include "control/activex/ObjectSafetyImpl.h"
#include "control/activex/OleControlImpl.h"
#include "control/activex/OleObjectImpl.h"
#include "control/activex/PersistImpl.h"
#include "control/activex/QuickActivateImpl.h"
#include "control/activex/ViewObjectImpl.h"
#include "platform/com/ComObject.h"
#include "platform/com/ConnectionPoint.h"

namespace control {

class CuratorWindow;

class Curator : public com::ComObject<
                    Curator, com::DispatchImpl<ICurator>, activex::ViewObjectImpl<Curator>,
                    activex::InPlaceObjectImpl<Curator>, activex::InPlaceActiveObjectImpl<Curator>,
                    activex::OleControlImpl<Curator>, activex::OleObjectImpl<Curator>,
                    activex::PersistStreamInitImpl<Curator>, activex::SpecifyPropertyPagesImpl,
                    activex::QuickActivateImpl<Curator>, activex::PersistStorageImpl<Curator>,
                    activex::DataObjectImpl, activex::ClassInfoImpl<Curator>,
                    activex::PersistPropertyBagImpl<Curator>,
                    activex::ObjectSafetyImpl<Curator, INTERFACESAFE_FOR_UNTRUSTED_CALLER |
                                                           INTERFACESAFE_FOR_UNTRUSTED_DATA>,
                    com::ConnectionPointContainerImpl, IEditorAccess>,
                public activex::ControlBase,
                public FrameOwner {
  public:
    Curator();
    ~Curator() override;

    // The nine toolbar properties in dispatch order (1 to 9), with the
    // window title of the toolbar each names.
    static constexpr int kBarCount = FrameProperties::kBarCount;
    static const char* BarTitle(int index);

    // What ControlBase, the persistence and class-information mixins need.
    static std::span<const activex::PersistedProperty> PersistedProperties();
    static const com::TypeLibraryInfo& Library() { return CuratTypeLibrary(); }
    static const com::CoClassInfo& CoClass();

    // The frame made by the control's window; puts act on it from now on.
    void AttachFrame(ControlFrame* frame);
    void DetachFrame() { frame_ = nullptr; }
    bool HasFrame() const { return frame_ != nullptr; }
    // After the frame's first layout: fires OnLoadComplete, once per window.
    void FrameLaidOut() override;

    const std::string& baseUrl() const { return baseUrl_; }
    const PathMap& pathMap() const { return pathMap_; }
    FrameProperties properties() const;

#define CURAT_BAR_PROPERTY(Name, index)        \
    HRESULT get_##Name(LONG* value) override { \
        return GetBar(index, value);           \
    }                                          \
    HRESULT put_##Name(LONG value) override {  \
        return PutBar(index, value);           \
    }
    CURAT_BAR_PROPERTY(MainBar, 0)
    CURAT_BAR_PROPERTY(FormatBar, 1)
    CURAT_BAR_PROPERTY(LookBar, 2)
    CURAT_BAR_PROPERTY(ElementBar, 3)
    CURAT_BAR_PROPERTY(TableBar, 4)
    CURAT_BAR_PROPERTY(PositionBar, 5)
    CURAT_BAR_PROPERTY(SpecialSymbolsBar, 6)
    CURAT_BAR_PROPERTY(FormsBar, 7)
    CURAT_BAR_PROPERTY(FileBar, 8)
#undef CURAT_BAR_PROPERTY
    HRESULT get_ShowTabs(LONG* value) override;
    HRESULT put_ShowTabs(LONG value) override;

    HRESULT GetHTMLSource(LONG bBodyOnly, BSTR* source) override;
    HRESULT SetHTMLSource(LONG bBodyOnly, BSTR source) override;
    HRESULT InsertHTML(BSTR source) override;
    HRESULT SetBaseURL(BSTR bsURL) override;
    HRESULT InsertImage(BSTR bsURL, VARIANT bsAltText, VARIANT bsAlign, VARIANT vBorder,
                        VARIANT lHSpace, VARIANT lVSpace) override;
    HRESULT AddCustomButton(BSTR bsIconPath, BSTR bsJSActionName) override;
    HRESULT AddCustomCSS(BSTR bsFilePath) override;

    // A probe of this editor for hosting tools (EditorProbe.h).
    HRESULT Probe(IDispatch** probe) override;

    // Keyboard messages the container offers (IOleInPlaceActiveObject).
    bool TranslateControlAccelerator(const MSG& message);

  protected:
    HWND CreateControlWindow(HWND parent, const RECT& position) override;
    void DestroyControlWindow() override;
    void MoveControlWindow(const RECT& position) override;
    void ShowControlWindow(bool show) override;
    IOleInPlaceActiveObject* ActiveObject() override {
        return this;
    }

  private:
    friend class CuratorWindow;

    HRESULT GetBar(int index, LONG* value);
    HRESULT PutBar(int index, LONG value);
    // Resolves a path without ":" against the base and records the pair
    // (never an empty resolved path, which would match everywhere on read).
    std::string ResolveAndRecord(const std::string& path, char separator);
    // A host write's result; after a successful one the frame's Source view
    // (if it shows) takes its text from the changed document.
    HRESULT Changed(HRESULT hr);
    // The window tells the control it is going (by its container's hand or
    // its parent's).
    void WindowGone();

    LONG bars_[kBarCount];
    LONG showTabs_ = 1;
    std::string baseUrl_;
    PathMap pathMap_;
    ControlFrame* frame_ = nullptr;
    bool loadCompleteFired_ = false;
    CuratorWindow* window_ = nullptr;
};

}  // namespace control
