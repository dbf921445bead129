#pragma once
// A toolbar whose items carry command identifiers. Buttons are loaded as a
// list of identifiers (0 for a separator) with one image strip, the way a
// toolbar resource describes them; an item can become a separator widened to
// hold a widget (a combo box), which then answers for the item's identifier.
// A button can be a drop-down button: a press on its arrow emits DropDown
// instead of the command. Clicking a button emits Command with its identifier;
// routing it is the owner's business.
//
// Floating, the bar is a frameless tool window (no close button, and a close
// the window manager asks for is refused: only its owner hides it) with a
// caption of its own across the top showing its title; the items stand
// below it, and dragging the caption moves the bar or docks it again.
#include <QToolBar>
#include <span>
#include <vector>

class QMenu;
class QPainter;
class QWidgetAction;

namespace ui {

class ToolBar : public QToolBar {
    Q_OBJECT

  public:
    // `barId` is the control-bar identifier; it becomes the object name, which
    // is also the bar's name in a saved layout.
    ToolBar(const QString& title, int barId, QWidget* parent = nullptr);

    int BarId() const { return barId_; }

    // Replaces every item: the i-th non-separator item shows the i-th image of
    // `strip` (images `imageSize` wide and high, left to right); pixels of
    // `transparent` become transparent. Widgets placed with SetItemWidget are
    // taken out (their holders stay with the caller).
    void LoadButtons(std::span<const unsigned> items, const QImage& strip, QSize imageSize,
                     QRgb transparent = 0xC0C0C0);
    // Appends one button (the user tools toolbar grows this way).
    QAction* AddButton(unsigned id, const QIcon& icon);

    // Identifiers of the items in order, 0 for each separator.
    std::vector<unsigned> Items() const;
    int CommandToIndex(unsigned id) const;
    QAction* ActionOf(unsigned id) const;
    // The button, or the placed widget, that shows item `id`.
    QWidget* ItemWidget(unsigned id) const;

    // Item `index` becomes a separator `width` pixels wide holding the
    // holder's widget, which keeps the item's identifier. False for a bad index.
    bool SetItemWidget(int index, QWidgetAction* holder, int width);

    void SetDropDown(unsigned id, bool dropDown);
    bool IsDropDown(unsigned id) const;

  signals:
    void Command(unsigned id);
    // The arrow of drop-down button `id` was pressed.
    void DropDown(unsigned id);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The floating bar's edge and caption (a subclass painting itself calls it).
    void PaintCaption(QPainter& painter) const;

  private:
    QAction* MakeButton(unsigned id, const QIcon& icon);
    // Floating, room for the caption above the items; docked, none.
    void UpdateFloatingLook();
    // Qt's toolbar layout places items from the bar's top whatever its
    // margins: every new place it gives an item is moved below the caption.
    void PlaceBelowCaption();

    int barId_;
    std::vector<unsigned> dropDowns_;
    QMenu* arrowMenu_ = nullptr;
};

}  // namespace ui
