#include "frame/CNSDIMenuFrameWnd.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWidgetAction>
#include <algorithm>
#include <vector>

#include "frame/CFontComboBoxXP.h"
#include "frame/CImageMenu.h"
#include "frame/CViewContainer.h"
#include "frame/CViewTabs.h"
#include "frame/FrameCommands.h"
#include "frame/FrameMessages.h"
#include "frame/PopupMenus.h"
#include "frame/SymbolList.h"
#include "frame/ToolbarImages.h"
#include "host/EngineOperations.h"
#include "platform/com/Activation.h"
#include "platform/com/OleInPlace.h"
#include "platform/ui/AppProfile.h"
#include "platform/ui/Color.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/Window.h"
#include "resources/StringTable.h"
#include "resources/Toolbars.h"

namespace {

CNSDIMenuFrameWnd* current = nullptr;
// Every frame alive, oldest first. Never destroyed: a frame may go while
// the process's statics are being torn down.
std::vector<CNSDIMenuFrameWnd*>& Frames() {
    static auto* frames = new std::vector<CNSDIMenuFrameWnd*>;
    return *frames;
}
bool synchronisedOnce = false;

std::map<int, CNSDIMenuFrameWnd::CreateHook>& CreateHooks() {
    static std::map<int, CNSDIMenuFrameWnd::CreateHook> hooks;
    return hooks;
}

constexpr int kBlockFormatWidth = 100;
constexpr int kFontWidth = 130;
constexpr int kSizeWidth = 30;
constexpr int kSymbolWidth = 40;
// Where the lists stand on their toolbars (the items they replace).
constexpr int kBlockFormatIndex = 0;
constexpr int kFontIndex = 1;
constexpr int kSizeIndex = 2;
constexpr int kSymbolIndex = 5;
// Height of the strip painted along the top while a toolbar is shown.
constexpr int kTopStrip = 5;

QString Tooltip(unsigned id) {
    std::optional<resources::CommandText> text = resources::LoadCommandText(id);
    if (!text) return {};
    return QString::fromUtf8(text->tooltip.data(), static_cast<qsizetype>(text->tooltip.size()));
}

}  // namespace

CNSDIMenuFrameWnd::CNSDIMenuFrameWnd(QWidget* parent, FrameOwner* owner,
                                     const ControlProperties& properties)
    : ui::DockingFrame(parent), owner_(owner), properties_(properties) {}

std::unique_ptr<CNSDIMenuFrameWnd> CNSDIMenuFrameWnd::Create(QWidget* parent, FrameOwner* owner,
                                                             const ControlProperties& properties) {
    // 1. The profile everything below reads and writes.
    ui::SetRegistryKey("Curat");
    ui::SetProfileName("Curator");
    // 2. The frame, without border or client edge, becomes the process's frame.
    std::unique_ptr<CNSDIMenuFrameWnd> frame(new CNSDIMenuFrameWnd(parent, owner, properties));
    Frames().push_back(frame.get());
    current = frame.get();
    if (!frame->OnCreate()) return nullptr;  // the destructor clears the reference
    frame->created_ = true;
    if (parent) frame->setGeometry(parent->rect());
    frame->show();
    return frame;
}

bool CNSDIMenuFrameWnd::OnCreate() {
    setContentsMargins(0, 0, 0, 0);
    // 3. The view tabs, with the view container, as the pane.
    tabs_ = new CViewTabs(this);
    container_ = tabs_->Container();
    setCentralWidget(tabs_);
    // 4-6. Docking on every side, then the toolbars in order.
    if (!CreateBars()) return false;
    // 7. The tooltips, once every tool is registered.
    tips_ = new ui::ToolTipControl(this);
    for (const FrameBar& info : FrameBars())
        if (info.named) RegisterTools(Bar(info.barId));
    tips_->Activate(true);
    // 8. The update timer.
    if (!SetTimer(Hwnd(), kTimerId, kTimerPeriod)) return false;
    // 9. The user's view settings.
    settings_.LoadButtonState();
    // The command map: the frame's own commands and every enabling rule,
    // then what the other parts of the editor handle.
    MapFrameCommands(*this);
    for (const auto& [number, hook] : CreateHooks()) hook(*this);
    // 10. The first layout, once the control has finished creating us.
    return PostMessage(Hwnd(), WM_CURAT_FIRSTLAYOUT, 0, 0);
}

int CNSDIMenuFrameWnd::AddCreateHook(CreateHook hook) {
    static int next = 0;
    CreateHooks().emplace(++next, std::move(hook));
    return next;
}

void CNSDIMenuFrameWnd::RemoveCreateHook(int number) {
    CreateHooks().erase(number);
}

bool CNSDIMenuFrameWnd::LoadBar(CFrameToolBar* bar, unsigned resource) {
    const resources::ToolbarResource* toolbar = resources::FindToolbar(resource);
    if (!toolbar) return false;
    QImage strip = ToolbarStrip(*toolbar);
    if (strip.isNull()) return false;
    bar->LoadButtons(toolbar->items, strip, QSize(toolbar->imageWidth, toolbar->imageHeight),
                     resources::kTransparentColour);
    return true;
}

QWidgetAction* CNSDIMenuFrameWnd::MakeCombo(unsigned id, int maxChars) {
    CComboBoxXP* combo = id == kFontCombo ? new CFontComboBoxXP(id) : new CComboBoxXP(id);
    if (maxChars > 0) combo->lineEdit()->setMaxLength(maxChars);
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this, id] { OnCommand(id, 1); });
    auto* holder = new QWidgetAction(this);
    holder->setDefaultWidget(combo);
    return holder;
}

bool CNSDIMenuFrameWnd::CreateBars() {
    for (const FrameBar& info : FrameBars()) {
        auto* bar =
            new CFrameToolBar(info.title ? QString(info.title) : QString(), info.barId, this);
        connect(bar, &ui::ToolBar::Command, this, [this](unsigned id) { OnCommand(id, 0); });
        connect(bar, &ui::ToolBar::DropDown, this, [this, bar](unsigned id) {
            QWidget* button = bar->ItemWidget(id);
            if (!button) return;
            commands_.DropDown(id, QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        });
        if (info.resource && !LoadBar(bar, info.resource)) return false;
        if (info.named) {
            DockControlBar(bar, Qt::TopToolBarArea);
        } else if (info.barId == kUserBarId) {
            AddHiddenBar(bar);
        } else {
            // The hidden symbol bar only lends its images to a menu.
            bar->setMovable(false);
            bar->hide();
        }
    }

    CFrameToolBar* format = Bar(kFormatBarId);
    blockFormat_ = MakeCombo(kBlockFormatCombo, 0);
    font_ = MakeCombo(kFontCombo, 0);
    size_ = MakeCombo(kSizeCombo, 4);
    auto* sizes = qobject_cast<QComboBox*>(size_->defaultWidget());
    for (int n = 1; n <= 7; ++n) sizes->addItem(QString::number(n), n);
    sizes->setCurrentIndex(-1);
    PlaceFormatCombos();
    format->SetDropDown(32848, true);
    format->SetDropDown(32849, true);
    connect(format, &QToolBar::topLevelChanged, this, [this] { UpdateFormatForm(); });
    connect(format, &QToolBar::orientationChanged, this, [this] { UpdateFormatForm(); });

    Bar(kElementBarId)->SetDropDown(32851, true);

    CFrameToolBar* special = Bar(kSpecialBarId);
    special->SetDropDown(32789, true);
    symbol_ = MakeCombo(kSymbolCombo, 4);
    auto* symbols = qobject_cast<QComboBox*>(symbol_->defaultWidget());
    int position = 0;
    for (unsigned char code : SymbolListCodes()) symbols->addItem(QString(QChar(code)), position++);
    symbols->setCurrentIndex(-1);
    if (!special->SetItemWidget(kSymbolIndex, symbol_, kSymbolWidth)) return false;
    return Combo(kBlockFormatCombo) && Combo(kFontCombo) && Combo(kSizeCombo);
}

void CNSDIMenuFrameWnd::PlaceFormatCombos() {
    CFrameToolBar* format = Bar(kFormatBarId);
    format->SetItemWidget(kBlockFormatIndex, blockFormat_, kBlockFormatWidth);
    format->SetItemWidget(kFontIndex, font_, kFontWidth);
    format->SetItemWidget(kSizeIndex, size_, kSizeWidth);
}

void CNSDIMenuFrameWnd::SetFormatForm(bool compact) {
    if (compact == formatCompact_) return;
    formatCompact_ = compact;
    CFrameToolBar* format = Bar(kFormatBarId);
    // Reloading the buttons takes the lists out; they keep their contents
    // and selections in their holders until the wide form puts them back.
    LoadBar(format, compact ? kCompactFormatResource : 113);
    if (!compact) PlaceFormatCombos();
    RegisterTools(format);
}

void CNSDIMenuFrameWnd::UpdateFormatForm() {
    // A bar docked on a side stands upright; the dock area is not yet
    // updated when its orientation changes, the orientation is.
    CFrameToolBar* format = Bar(kFormatBarId);
    SetFormatForm(!format->isFloating() && format->orientation() == Qt::Vertical);
}

void CNSDIMenuFrameWnd::RegisterTools(CFrameToolBar* bar) {
    if (!bar || !tips_) return;
    for (unsigned id : bar->Items())
        if (id != 0) tips_->AddTool(bar->ItemWidget(id), id, Tooltip(id));
}

CNSDIMenuFrameWnd::~CNSDIMenuFrameWnd() {
    if (created_) {
        settings_.SaveButtonState();
        CoFreeUnusedLibraries();
        SaveBarState(kBarState);
    }
    if (ui::IsBusyCursorSet()) ui::SetBusyCursor(false);
    std::vector<CNSDIMenuFrameWnd*>& frames = Frames();
    frames.erase(std::remove(frames.begin(), frames.end(), this), frames.end());
    if (current == this) current = frames.empty() ? nullptr : frames.back();
}

CNSDIMenuFrameWnd* CNSDIMenuFrameWnd::Current() {
    return current;
}

HWND CNSDIMenuFrameWnd::Hwnd() {
    return ui::HwndOf(this);
}

CFrameToolBar* CNSDIMenuFrameWnd::Bar(int barId) const {
    return qobject_cast<CFrameToolBar*>(ControlBar(barId));
}

CFrameToolBar* CNSDIMenuFrameWnd::BarByTitle(const QString& title) const {
    for (const FrameBar& info : FrameBars())
        if (info.title && title == info.title) return Bar(info.barId);
    return nullptr;
}

void CNSDIMenuFrameWnd::ShowNamedBar(NamedBar bar, bool show) {
    ShowControlBar(Bar(bar), show);
}

QComboBox* CNSDIMenuFrameWnd::Combo(unsigned id) const {
    for (QWidgetAction* holder : {blockFormat_, font_, size_, symbol_})
        if (holder && holder->defaultWidget() &&
            holder->defaultWidget()->objectName() == QString::number(id))
            return qobject_cast<QComboBox*>(holder->defaultWidget());
    return nullptr;
}

bool CNSDIMenuFrameWnd::TabsShown() const {
    return centralWidget() == tabs_;
}

void CNSDIMenuFrameWnd::ShowTabs(bool show) {
    if (show == TabsShown()) return;
    QWidget* taken = takeCentralWidget();
    taken->setParent(this);
    if (show) {
        container_->setParent(tabs_);
        container_->setObjectName(QString::number(CViewContainer::kControlId));
        tabs_->setObjectName(QString::number(CViewTabs::kPaneId));
        tabs_->SetPage(container_);
        setCentralWidget(tabs_);
        tabs_->show();
    } else {
        tabs_->hide();
        tabs_->SetPage(nullptr);
        tabs_->setObjectName(QString::number(CViewTabs::kHiddenPaneId));
        container_->setObjectName(QString::number(CViewTabs::kPaneId));
        setCentralWidget(container_);
    }
    container_->show();
    if (QLayout* l = layout()) l->activate();
    update();
}

bool CNSDIMenuFrameWnd::TranslateKeyboardMessage(const MSG& message) {
    if (tabs_->CurSel() == CViewTabs::kSource || !host::EngineReady()) return false;
    ComPtr<IOleInPlaceActiveObject> active;
    if (FAILED(host::Engine().browser.As(&active)) || !active) return false;
    MSG offered = message;
    // Only a translation counts: a browser that declines or fails leaves the
    // key to the control's container.
    return active->TranslateAccelerator(&offered) == S_OK;
}

void CNSDIMenuFrameWnd::OnCommand(unsigned id, unsigned code) {
    commands_.Route(id, code);
}

void CNSDIMenuFrameWnd::UpdateCommand(ui::CommandUI& ui) {
    // User buttons have no rule: those past the mapped range are shown
    // enabled, though nothing handles them.
    if (ui.id() >= UserButtons::kFirstId && ui.id() < 32768) {
        ui.Enable(true);
        return;
    }
    commands_.Update(ui);
}

void CNSDIMenuFrameWnd::UpdateCommandUI() {
    for (const FrameBar& info : FrameBars()) {
        CFrameToolBar* bar = Bar(info.barId);
        if (!bar || info.barId == kSymbolBarId) continue;  // never shown
        for (QAction* action : bar->actions()) {
            unsigned id = action->isSeparator() ? 0 : action->data().toUInt();
            if (id == 0) continue;
            ui::ActionCommandUI ui(id, action);
            UpdateCommand(ui);
        }
    }
}

int CNSDIMenuFrameWnd::AddUserButton(const std::string& iconPath, const std::string& functionName) {
    CFrameToolBar* bar = Bar(kUserBarId);
    users_.Add(*bar, iconPath, functionName);
    if (bar->isHidden()) ShowControlBar(bar, true);
    // A floating bar is its own window and takes its new size now; a docked
    // one and the frame lay themselves out from the event loop, once for
    // however many buttons came.
    if (bar->isFloating())
        bar->adjustSize();
    else
        bar->updateGeometry();
    return 1;
}

void CNSDIMenuFrameWnd::PressUserButton(unsigned id) {
    if (!host::EngineReady()) return;
    // Held for the call: the script may replace the document.
    ComPtr<IHTMLDocument2> document = host::Engine().document;
    users_.Press(id, document.get());
}

void CNSDIMenuFrameWnd::TrackImageMenu(unsigned menuId, std::initializer_list<unsigned> toolbars,
                                       QPoint screen) {
    ui::Menu menu = LoadPopupMenu(menuId);
    if (menu.items.empty()) return;
    CImageMenu images(toolbars);
    QPointer<CNSDIMenuFrameWnd> self(this);
    unsigned picked = ui::TrackPopupMenu(this, menu, screen, &images, [this](ui::Menu& popup) {
        popup.ForEachCommand([this](ui::MenuItem& item) {
            ui::MenuCommandUI ui(item);
            UpdateCommand(ui);
        });
    });
    if (picked && self) OnCommand(picked, 0);
}

void CNSDIMenuFrameWnd::ShowContextMenu(int x, int y) {
    if (!host::IsDesignMode()) return;
    TrackImageMenu(116, {105, 106}, container_->mapToGlobal(QPoint(x, y)));
}

void CNSDIMenuFrameWnd::ShowViewToolsMenu(QPoint screen) {
    TrackImageMenu(108, {106}, screen);
}

void CNSDIMenuFrameWnd::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        ui::DockingFrame::mousePressEvent(event);
        return;
    }
    // Only the frame's own area: the docking space beside the toolbars. A
    // docked bar is laid out to the end of its row; what it covers is its
    // buttons' length.
    const QPoint at = event->position().toPoint();
    bool anyShown = false;
    for (const FrameBar& info : FrameBars()) {
        CFrameToolBar* bar = Bar(info.barId);
        if (!bar || bar->isHidden()) continue;
        anyShown = anyShown || info.named;
        if (bar->isFloating()) continue;
        QRect covered = bar->geometry();
        if (bar->orientation() == Qt::Horizontal)
            covered.setWidth(std::min(covered.width(), bar->sizeHint().width()));
        else
            covered.setHeight(std::min(covered.height(), bar->sizeHint().height()));
        if (covered.contains(at)) return;
    }
    QRect view(container_->mapTo(this, QPoint(0, 0)), container_->size());
    if (!anyShown || view.contains(at)) return;
    ShowViewToolsMenu(event->globalPosition().toPoint());
}

LRESULT CNSDIMenuFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == kTimerId) OnTimer();
            return 0;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_CURAT_COMMANDSTATE:
            UpdateCommandUI();
            if (hooks_.selectFormatCombos && host::EngineReady()) hooks_.selectFormatCombos();
            return 0;
        case WM_CURAT_CONTEXTMENU:
            ShowContextMenu(static_cast<int>(wParam), static_cast<int>(lParam));
            return 0;
        case WM_CURAT_DOCUMENTCOMPLETE:
            if (hooks_.documentComplete) hooks_.documentComplete();
            return 0;
        case WM_CURAT_FIRSTLAYOUT:
            OnFirstLayout();
            return 0;
        case WM_CURAT_MOUSEMOVE:
            OnMouseMove(static_cast<int>(wParam), static_cast<int>(lParam));
            return 0;
        case WM_CURAT_GOTOLINE:
            if (hooks_.gotoLine)
                hooks_.gotoLine(static_cast<int>(wParam), static_cast<int>(lParam));
            return 0;
        default:
            return 0;
    }
}

void CNSDIMenuFrameWnd::OnTimer() {
    UpdateCommandUI();
    if (hooks_.pendingRefresh && host::EngineReady()) hooks_.pendingRefresh();
    if (!synchronisedOnce && hooks_.firstSync && host::EngineReady()) {
        synchronisedOnce = true;
        hooks_.firstSync();
    }
    // The wait cursor set over a loading page goes once the page is loaded.
    if (!settings_.busy && ui::IsBusyCursorSet()) ui::SetBusyCursor(false);
}

void CNSDIMenuFrameWnd::OnMouseMove(int x, int y) {
    if (settings_.busy && rect().contains(x, y)) ui::SetBusyCursor(true);
}

void CNSDIMenuFrameWnd::OnFirstLayout() {
    ui::LayoutResult restored = LoadBarState(kBarState);
    if (restored == ui::LayoutResult::Damaged || restored == ui::LayoutResult::UnknownBar)
        ui::DeleteProfile();
    ShowControlBar(Bar(kUserBarId), false);
    const std::pair<NamedBar, int32_t> order[] = {
        {NamedBar::Position, properties_.positionBar},
        {NamedBar::Format, properties_.formatBar},
        {NamedBar::Look, properties_.lookBar},
        {NamedBar::General, properties_.mainBar},
        {NamedBar::Element, properties_.elementBar},
        {NamedBar::Table, properties_.tableBar},
        {NamedBar::File, properties_.fileBar},
        {NamedBar::Special, properties_.specialSymbolsBar},
        {NamedBar::Forms, properties_.formsBar},
    };
    for (auto [bar, value] : order) ShowNamedBar(bar, value != 0);
    if (properties_.showTabs == 0) ShowTabs(false);
    UpdateFormatForm();
    // The buttons show their states from the start, not from the first tick.
    UpdateCommandUI();
    if (owner_) owner_->FireOnLoadComplete();
}

void CNSDIMenuFrameWnd::paintEvent(QPaintEvent*) {
    // Along the top, where no toolbar or pane covers it, a strip of the menu
    // colour while any toolbar is shown.
    for (const FrameBar& info : FrameBars()) {
        CFrameToolBar* bar = Bar(info.barId);
        if (info.named && bar && !bar->isHidden()) {
            QPainter p(this);
            p.fillRect(QRect(0, 0, width(), kTopStrip), ui::SysColor(COLOR_MENU));
            return;
        }
    }
}
