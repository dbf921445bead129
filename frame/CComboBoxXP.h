#pragma once
// The flat combo box of the toolbars: an editable drop-down list that draws
// itself without the sunken 3-D frame, lights up (the "hot" look) while the
// mouse is over it or it has the focus, shows the arrow pressed while the
// button is down, completes typed text from its items and drops a list ten
// items high. Selecting an item from code notifies nothing (as completing
// does); only the user's choice reaches the parent, as `activated`.
//
// Its looks are drawn after the style has painted the control: the outer
// ring (face colour when flat, shadow and highlight when hot), an inner ring
// (face, or highlight when disabled) and the frame of the arrow part, which a
// disabled control does not have. A 10 ms timer started by mouse moves
// takes it back to flat once the mouse has gone.
#include <QBasicTimer>
#include <QComboBox>

#include "platform/ui/Color.h"

class CHoverTracker;

class CComboBoxXP : public QComboBox {
    Q_OBJECT

  public:
    static constexpr int kVisibleItems = 10;
    static constexpr int kFieldHeight = 13;
    static constexpr int kTimerMs = 10;
    enum class Look { Flat, Hot, Pressed };

    // An editable list with identifier `id` (its object name), in the
    // toolbars' Tahoma face.
    CComboBoxXP(unsigned id, QWidget* parent = nullptr);

    // The first item beginning with `prefix`, regardless of case, becomes
    // the current one (its text in the edit field); -1 when none does, and
    // then nothing changes.
    int SelectString(const QString& prefix);

    // The look the control was last drawn in.
    Look LastLook() const { return drawn_; }
    bool IsHot() const { return hot_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The control (its edit field) gained or lost the focus.
    virtual void EditFocusChanged(bool focused);

  private:
    void ReadColors();
    void FocusChanged();
    void ShowFromStart();
    void Complete(const QString& typed);
    void TimerStep();
    void Draw(Look look);
    void DrawLook(QPainter& p, Look look);
    bool CursorInside() const;
    bool Focused() const;
    void DropEditSelection();

    CHoverTracker* tracker_;
    QBasicTimer timer_;
    bool pressed_ = false;
    bool hot_ = false;
    bool focused_ = false;
    bool autoComplete_ = true;
    bool deleting_ = false;  // the last key pressed in the field deletes
    Look pending_ = Look::Flat;
    bool hasPending_ = false;
    Look drawn_ = Look::Flat;
    COLORREF highlight_ = 0, shadow_ = 0, face_ = 0;
    int arrowWidth_ = 16;
};
