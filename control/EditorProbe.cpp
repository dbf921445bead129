#include "control/EditorProbe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "frame/CNSDIMenuFrameWnd.h"
#include "frame/CViewContainer.h"
#include "frame/CViewTabs.h"
#include "host/DesignSurface.h"
#include "host/EngineReferences.h"
#include "platform/htmlview/ViewScriptHost.h"
#include "platform/ui/Messages.h"

#include <QComboBox>

const com::InterfaceInfo& IEditorProbe::Info() {
    using I = IEditorProbe;
    static const com::InterfaceInfo info(
        "IEditorProbe", iid, com::InterfaceKind::Dual,
        com::Method<&I::document>("document", 1, {"document"}),
        com::Method<&I::command>("command", 2, {"id"}),
        com::Method<&I::state>("state", 3, {"id", "state"}),
        com::Method<&I::toolbarVisible>("toolbarVisible", 4, {"title", "visible"}),
        com::Method<&I::currentTab>("currentTab", 5, {"tab"}),
        com::Method<&I::selectTab>("selectTab", 6, {"index"}),
        com::Method<&I::windowText>("windowText", 7, {"id", "text"}),
        com::Method<&I::typeInto>("typeInto", 8, {"id", "text"}),
        com::Method<&I::dropDown>("dropDown", 9, {"id"}),
        com::Method<&I::choose>("choose", 10, {"id", "item"}),
        com::Method<&I::listText>("listText", 11, {"id", "text"}));
    return info;
}

namespace control {
namespace {

struct ICommandState : IDispatch {
    COM_INTERFACE(ICommandState, IDispatch, "5E0A3C71-9B24-4F18-8D6E-2A7C4B1F9E03");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_enabled(VARIANT_BOOL* v) = 0;
    virtual HRESULT get_checked(VARIANT_BOOL* v) = 0;
};

const com::InterfaceInfo& ICommandState::Info() {
    static const com::InterfaceInfo info("ICommandState", iid, com::InterfaceKind::Dual,
                                         com::PropGet<&ICommandState::get_enabled>("enabled", 1),
                                         com::PropGet<&ICommandState::get_checked>("checked", 2));
    return info;
}

class CommandState : public com::ComObject<CommandState, com::DispatchImpl<ICommandState>> {
  public:
    CommandState(bool enabled, bool checked) : enabled_(enabled), checked_(checked) {}
    HRESULT get_enabled(VARIANT_BOOL* v) override { return Give(enabled_, v); }
    HRESULT get_checked(VARIANT_BOOL* v) override { return Give(checked_, v); }

  private:
    static HRESULT Give(bool value, VARIANT_BOOL* v) {
        if (!v) return E_POINTER;
        *v = value ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    bool enabled_, checked_;
};

CNSDIMenuFrameWnd* Frame() {
    return CNSDIMenuFrameWnd::Current();
}

// The view container's text window with control identifier `id`.
QPlainTextEdit* ContainerText(LONG id) {
    CNSDIMenuFrameWnd* frame = Frame();
    if (!frame || !frame->ViewContainer()) return nullptr;
    return frame->ViewContainer()->findChild<QPlainTextEdit*>(QString::number(id),
                                                              Qt::FindDirectChildrenOnly);
}

// The toolbar that carries item `id`, or null.
CFrameToolBar* BarOf(CNSDIMenuFrameWnd& frame, unsigned id) {
    for (const FrameBar& info : FrameBars())
        if (CFrameToolBar* bar = frame.Bar(info.barId); bar && bar->ActionOf(id)) return bar;
    return nullptr;
}

}  // namespace

ComPtr<IDispatch> EditorProbe::Make() {
    ComPtr<EditorProbe> probe = com::MakeCom<EditorProbe>();
    ComPtr<IDispatch> inner(static_cast<IDispatch*>(probe.get()));
    htmlview::HtmlView* view = host::CurrentView();
    if (!view) return inner;
    auto withView = com::MakeCom<htmlview::ViewScriptHost>(view, inner);
    return ComPtr<IDispatch>(static_cast<IDispatch*>(withView.get()));
}

HRESULT EditorProbe::document(IDispatch** document) {
    if (!document) return E_POINTER;
    *document = nullptr;
    if (!host::EngineReady()) return S_OK;
    return host::Engine().document->QueryInterface(IID_PPV_ARGS(document));
}

HRESULT EditorProbe::command(LONG id) {
    CNSDIMenuFrameWnd* frame = Frame();
    if (!frame) return E_FAIL;
    if (id < 0 || id > 0xFFFF) return E_INVALIDARG;
    SendMessage(frame->Hwnd(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
    return S_OK;
}

HRESULT EditorProbe::state(LONG id, IDispatch** state) {
    if (!state) return E_POINTER;
    *state = nullptr;
    CNSDIMenuFrameWnd* frame = Frame();
    if (!frame) return E_FAIL;
    frame->UpdateCommandUI();
    for (const FrameBar& info : FrameBars()) {
        CFrameToolBar* bar = frame->Bar(info.barId);
        QAction* action = bar ? bar->ActionOf(static_cast<unsigned>(id)) : nullptr;
        if (!action) continue;
        *state = static_cast<IDispatch*>(
            com::MakeCom<CommandState>(action->isEnabled(), action->isChecked()).Detach());
        return S_OK;
    }
    return E_INVALIDARG;  // no button carries that command
}

HRESULT EditorProbe::toolbarVisible(BSTR title, VARIANT_BOOL* visible) {
    if (!visible) return E_POINTER;
    *visible = VARIANT_FALSE;
    CNSDIMenuFrameWnd* frame = Frame();
    if (!frame) return E_FAIL;
    CFrameToolBar* bar = frame->BarByTitle(QString::fromStdU16String(Bstr(title).View().data()));
    if (!bar) return E_INVALIDARG;
    *visible = bar->isVisibleTo(frame) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT EditorProbe::currentTab(LONG* tab) {
    if (!tab) return E_POINTER;
    *tab = 0;
    CNSDIMenuFrameWnd* frame = Frame();
    if (!frame || !frame->ViewTabs()) return E_FAIL;
    *tab = frame->ViewTabs()->CurSel();
    return S_OK;
}

HRESULT EditorProbe::selectTab(LONG index) {
    CNSDIMenuFrameWnd* frame = Frame();
    if (!frame || !frame->ViewTabs()) return E_FAIL;
    CViewTabs* tabs = frame->ViewTabs();
    const QRect item = tabs->ItemRect(static_cast<int>(index));
    if (item.isEmpty()) return E_INVALIDARG;
    const QPointF at = item.center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, tabs->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(tabs, &event);
    }
    return S_OK;
}

HRESULT EditorProbe::windowText(LONG id, BSTR* text) {
    if (!text) return E_POINTER;
    *text = nullptr;
    if (!Frame()) return E_FAIL;
    QPlainTextEdit* window = ContainerText(id);
    if (!window) return E_INVALIDARG;
    *text = Bstr(window->toPlainText().toStdU16String()).Detach();
    return S_OK;
}

HRESULT EditorProbe::typeInto(LONG id, BSTR text) {
    if (!Frame()) return E_FAIL;
    QPlainTextEdit* window = ContainerText(id);
    if (!window) return E_INVALIDARG;
    const Bstr typedText(text);
    for (char16_t c : typedText.View()) {
        const bool enter = c == u'\n';
        const QString typed = enter ? QString() : QString(QChar(c));
        const int key = enter ? Qt::Key_Return : (c < 128 ? QChar(c).toUpper().unicode() : 0);
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, typed);
            QApplication::sendEvent(window, &event);
        }
    }
    return S_OK;
}

HRESULT EditorProbe::dropDown(LONG id) {
    CNSDIMenuFrameWnd* frame = Frame();
    if (!frame) return E_FAIL;
    CFrameToolBar* bar = BarOf(*frame, static_cast<unsigned>(id));
    if (!bar || !bar->IsDropDown(static_cast<unsigned>(id))) return E_INVALIDARG;
    emit bar->DropDown(static_cast<unsigned>(id));
    return S_OK;
}

HRESULT EditorProbe::choose(LONG id, BSTR item) {
    CNSDIMenuFrameWnd* frame = Frame();
    if (!frame) return E_FAIL;
    frame->UpdateCommandUI();
    QComboBox* list = frame->Combo(static_cast<unsigned>(id));
    if (!list) return E_INVALIDARG;
    const int index = list->findText(QString::fromStdU16String(std::u16string(Bstr(item).View())),
                                     Qt::MatchExactly);
    if (index < 0) return E_INVALIDARG;
    if (!list->isEnabled()) return E_ACCESSDENIED;
    list->setCurrentIndex(index);
    emit list->activated(index);
    return S_OK;
}

HRESULT EditorProbe::listText(LONG id, BSTR* text) {
    if (!text) return E_POINTER;
    *text = nullptr;
    CNSDIMenuFrameWnd* frame = Frame();
    if (!frame) return E_FAIL;
    QComboBox* list = frame->Combo(static_cast<unsigned>(id));
    if (!list) return E_INVALIDARG;
    *text = Bstr(list->currentText().toStdU16String()).Detach();
    return S_OK;
}

}  // namespace control
