#pragma once
// A tab control with its tabs along the bottom edge and a page above them.
// It keeps the items' captions and rectangles, the current item and one page
// widget filling the display area; a click on a tab asks SelChanging (which
// may refuse), selects it and reports SelChange. Selecting from code reports
// nothing, as the platform's control does. Subclasses paint the tabs
// themselves by overriding PaintTabs; the control never takes the focus.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace ui {

class TabControl : public QWidget {
    Q_OBJECT

  public:
    explicit TabControl(QWidget* parent = nullptr);

    int InsertItem(int index, const QString& text);
    int ItemCount() const { return static_cast<int>(items_.size()); }
    QString ItemText(int index) const;
    int CurSel() const { return current_; }
    // Returns the previous selection, or -1 for a bad index.
    int SetCurSel(int index);

    // The tab's rectangle in the control's coordinates (empty for a bad index).
    QRect ItemRect(int index) const;
    // The area above the tabs, which the page fills.
    QRect DisplayRect() const;
    // The tab under `point`, or -1.
    int HitTest(QPoint point) const;

    // The child that fills the display area; the control does not own it.
    void SetPage(QWidget* page);
    QWidget* Page() const { return page_; }

    QSize sizeHint() const override;

  signals:
    void SelChanging(int current, bool* refuse);
    void SelChange(int index);

  protected:
    // The default draws plain rectangles with centred captions.
    virtual void PaintTabs(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    int ItemHeight() const;
    void PlacePage();

    std::vector<QString> items_;
    int current_ = -1;
    QPointer<QWidget> page_;
};

}  // namespace ui
