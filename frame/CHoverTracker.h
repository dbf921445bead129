#pragma once
// Follows the mouse over a window and one child of it (a combo box and its
// edit field) and acts when the mouse first comes over either and when it
// has left the one it was last over: the window is repainted (and its frame
// redrawn) so it can light up and go flat again. Mouse moves and leave
// notifications of both arrive through an event filter.
#include <QObject>
#include <QPointer>

class QWidget;

class CHoverTracker : public QObject {
    Q_OBJECT

  public:
    enum Option : unsigned { kRepaint = 1, kRedrawFrame = 2 };

    CHoverTracker(QWidget* window, unsigned options);
    // The child whose moves and leaves count as the window's own.
    void Attach(QWidget* child);

    bool Hovering() const { return hovering_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void MovedOver(QWidget* over);
    void Left(QWidget* left);
    void Apply();

    QWidget* window_;
    QPointer<QWidget> child_;
    QPointer<QWidget> tracked_;  // the window the next leave is expected from
    bool hovering_ = false;
    unsigned options_;
};
