#include "frame/CNSDIMenuFrameWnd.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QWidgetAction>

#include "frame/CViewContainer.h"
#include "frame/CViewTabs.h"
#include "frame/FrameMessages.h"
#include "frame/SymbolList.h"
#include "platform/com/Activation.h"
#include "platform/ui/AppProfile.h"
#include "platform/ui/Color.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/Window.h"
#include "resources/ModuleImages.h"
#include "resources/StringTable.h"
#include "resources/Toolbars.h"

namespace {

CNSDIMenuFrameWnd* current = nullptr;
bool synchronisedOnce = false;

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

QImage StripImage(const resources::ToolbarResource& toolbar) {
    std::span<const unsigned char> bytes = resources::ModuleImage(toolbar.ImageName());
    QImage image;
    if (!bytes.empty()) image.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
    return image;
}

QFont ListFont() {
    QFont f("Tahoma");
    f.setPixelSize(11);
    return f;
}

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
    // 10. The first layout, once the control has finished creating us.
    return PostMessage(Hwnd(), WM_CURAT_FIRSTLAYOUT, 0, 0);
}

bool CNSDIMenuFrameWnd::LoadBar(CFrameToolBar* bar, unsigned resource) {
    const resources::ToolbarResource* toolbar = resources::FindToolbar(resource);
    if (!toolbar) return false;
    QImage strip = StripImage(*toolbar);
    if (strip.isNull()) return false;
    bar->LoadButtons(toolbar->items, strip, QSize(toolbar->imageWidth, toolbar->imageHeight),
                     resources::kTransparentColour);
    return true;
}

QWidgetAction* CNSDIMenuFrameWnd::MakeCombo(unsigned id, int maxChars) {
    auto* combo = new QComboBox;
    combo->setObjectName(QString::number(id));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(10);
    combo->setFont(ListFont());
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
        connect(bar, &ui::ToolBar::DropDown, this, [this](unsigned id) {
            if (hooks_.dropDown) hooks_.dropDown(id);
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
    if (current == this) current = nullptr;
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
    if (tabs_->CurSel() == CViewTabs::kSource) return false;
    return hooks_.translateAccelerator && hooks_.translateAccelerator(message);
}

void CNSDIMenuFrameWnd::OnCommand(unsigned id, unsigned code) {
    if (hooks_.command) hooks_.command(id, code);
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
            if (hooks_.updateCommandUI) hooks_.updateCommandUI();
            if (hooks_.selectFormatCombos) hooks_.selectFormatCombos();
            return 0;
        case WM_CURAT_CONTEXTMENU:
            if (hooks_.contextMenu)
                hooks_.contextMenu(static_cast<int>(wParam), static_cast<int>(lParam));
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
    if (hooks_.updateCommandUI) hooks_.updateCommandUI();
    if (hooks_.pendingRefresh) hooks_.pendingRefresh();
    if (!synchronisedOnce && hooks_.firstSync) {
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
