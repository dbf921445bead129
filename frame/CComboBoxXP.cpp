/*
 * Runs an editable combo box whose frame is painted over the style's own drawing. Timer steps and
 * focus changes choose a look and pass it to Draw, which parks it and asks for a repaint;
 * paintEvent uses the parked look once, or derives one from cursor and focus. Typed text goes from
 * the edit field's signal through Complete to SelectString, while eventFilter has already noted
 * whether the key was a deleting one.
 */
#include "frame/CComboBoxXP.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QToolBar>

#include "frame/CHoverTracker.h"
#include "frame/FlatComboStyle.h"
#include "platform/ui/Draw3dRect.h"

namespace {

QFont ListFont() {
    QFont f("Tahoma");
    f.setPixelSize(11);
    return f;
}

// A character typed with Alt held (the platform's system characters).
bool IsSystemCharacter(const QKeyEvent* key) {
    // Requiring printable text lets Alt with a key that produces none, such as an arrow, through
    // to normal handling.
    return (key->modifiers() & Qt::AltModifier) && !key->text().isEmpty() &&
           key->text().at(0).isPrint();
}

bool IsEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

CComboBoxXP::CComboBoxXP(unsigned id, QWidget* parent) : QComboBox(parent) {
    setObjectName(QString::number(id));
    setStyle(FlatComboStyle::Shared());
    // Has to precede the calls on lineEdit() below, because a combo box has no edit field until it
    // is editable.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion is the control's own (below), not Qt's.
    setCompleter(nullptr);
    setMaxVisibleItems(kVisibleItems);
    setFont(ListFont());
    // A selection field of 13 pixels inside the two rings on each side.
    setFixedHeight(kFieldHeight + 6);
    ReadColors();
    tracker_ = new CHoverTracker(this, CHoverTracker::kRepaint);
    tracker_->Attach(lineEdit());
    lineEdit()->installEventFilter(this);
    // textEdited reports only the user's edits, not setText, so the text that Complete writes
    // cannot start another completion.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (autoComplete_) Complete(typed);
    });
    connect(this, &QComboBox::currentIndexChanged, this, [this] { ShowFromStart(); });
}

void CComboBoxXP::ReadColors() {
    highlight_ = GetSysColor(COLOR_BTNHIGHLIGHT);
    shadow_ = GetSysColor(COLOR_BTNSHADOW);
    face_ = GetSysColor(COLOR_BTNFACE);
    arrowWidth_ = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (arrowWidth_ <= 0) arrowWidth_ = 16;
}

int CComboBoxXP::SelectString(const QString& prefix) {
    // The first match in list order wins. An empty prefix would match the first item, but Complete
    // returns before passing one.
    for (int i = 0; i < count(); ++i)
        if (itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
            setCurrentIndex(i);
            if (lineEdit()->text() != itemText(i)) {
                lineEdit()->setText(itemText(i));
                ShowFromStart();
            }
            return i;
        }
    return -1;
}

void CComboBoxXP::ShowFromStart() {
    // A chosen item shows from its start, as long names must in a narrow
    // list; with the focus it is all selected, ready to be typed over.
    QLineEdit* edit = lineEdit();
    // Selecting backwards from the end leaves the cursor at position 0, which keeps the start of a
    // long name in view.
    const int length = static_cast<int>(edit->text().size());
    if (edit->hasFocus())
        edit->setSelection(length, -length);
    else
        edit->setCursorPosition(0);
}

void CComboBoxXP::Complete(const QString& typed) {
    QLineEdit* edit = lineEdit();
    const int length = static_cast<int>(typed.size());
    // A deletion is not completed again: Backspace over a completed part
    // would only bring it back, and the text could never get shorter.
    if (deleting_ || typed.isEmpty()) return;
    // Read before SelectString, which replaces the field's text and with it the cursor and
    // selection.
    int start = edit->cursorPosition(), end = start;
    if (edit->hasSelectedText()) {
        start = edit->selectionStart();
        end = start + static_cast<int>(edit->selectedText().size());
    }
    if (SelectString(typed) < 0) {
        edit->setText(typed);
        edit->setSelection(start, end - start);
    }
    // With the cursor inside the typed text, its place is restored. At the end, the added part is
    // selected: "ve" matching "Verdana" gives a selection of 5 characters from position 2, so the
    // next key types over "rdana".
    if (end < length)
        edit->setSelection(start, end - start);
    else
        edit->setSelection(length, static_cast<int>(edit->text().size()) - length);
}

bool CComboBoxXP::CursorInside() const {
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

bool CComboBoxXP::Focused() const {
    return hasFocus() || (lineEdit() && lineEdit()->hasFocus());
}

void CComboBoxXP::Draw(Look look) {
    // Nothing is painted here, and if several looks are requested before the repaint, the last one
    // wins.
    pending_ = look;
    hasPending_ = true;
    update();
}

void CComboBoxXP::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    // A repaint that Draw did not ask for can only come out hot or flat; the pressed look has to
    // be parked first.
    Look look = hasPending_ ? pending_ : (CursorInside() || Focused() ? Look::Hot : Look::Flat);
    hasPending_ = false;
    QPainter p(this);
    DrawLook(p, look);
}

void CComboBoxXP::DrawLook(QPainter& p, Look look) {
    drawn_ = look;
    const QColor face = ui::ToQColor(face_), light = ui::ToQColor(highlight_),
                 dark = ui::ToQColor(shadow_);
    QRect r = rect();
    if (look == Look::Flat)
        ui::Draw3dRect(p, r, face, face);
    else
        ui::Draw3dRect(p, r, dark, light);
    r.adjust(1, 1, -1, -1);
    const QColor inner = isEnabled() ? face : light;
    ui::Draw3dRect(p, r, inner, inner);
    // The arrow part: cleared with two rings of the face colour, then framed.
    r.adjust(1, 1, -1, -1);
    // QRect's right edge is inclusive, hence the + 1. In a control 100 wide, r now spans 2 to 97,
    // and an arrow width of 16 puts the left edge at 82.
    r.setLeft(r.right() + 1 - arrowWidth_);
    ui::Draw3dRect(p, r, face, face);
    r.adjust(1, 1, -1, -1);
    ui::Draw3dRect(p, r, face, face);
    if (!isEnabled()) return;
    // Gives back the row lost above and below in the last shrink, so the frame has the full height
    // of the arrow part but stays a pixel narrower on each side.
    r.adjust(0, -1, 0, 1);
    switch (look) {
        case Look::Flat:
            ui::Draw3dRect(p, r, light, light);
            // The second rectangle starts one pixel further left, which makes the left edge two
            // pixels thick.
            r.setLeft(r.left() - 1);
            ui::Draw3dRect(p, r, light, light);
            break;
        case Look::Hot:
            ui::Draw3dRect(p, r, light, dark);
            break;
        case Look::Pressed:
            r.translate(1, 1);
            ui::Draw3dRect(p, r, dark, light);
            break;
    }
}

void CComboBoxXP::mouseMoveEvent(QMouseEvent* event) {
    timer_.start(kTimerMs, this);
    // Stepping at once lights the control on the first move instead of one timer interval later.
    TimerStep();
    QComboBox::mouseMoveEvent(event);
}

void CComboBoxXP::timerEvent(QTimerEvent* event) {
    if (event->timerId() == timer_.timerId())
        TimerStep();
    else
        QComboBox::timerEvent(event);
}

void CComboBoxXP::TimerStep() {
    // The pressed look is requested once, on leaving the hot state. Clearing hot_ also lets the
    // first step after the release ask for the hot look again.
    if (pressed_) {
        timer_.stop();
        if (hot_) {
            Draw(Look::Pressed);
            hot_ = false;
        }
    } else if (CursorInside() || Focused()) {
        if (!hot_) {
            hot_ = true;
            Draw(Look::Hot);
        }
    } else {
        timer_.stop();
        if (hot_) {
            Draw(Look::Flat);
            hot_ = false;
        }
    }
}

void CComboBoxXP::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QComboBox::mousePressEvent(event);
}

void CComboBoxXP::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
        // No look is parked, so paintEvent decides between hot and flat by where the cursor and
        // focus are now.
        update();
    }
    QComboBox::mouseReleaseEvent(event);
}

void CComboBoxXP::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    FocusChanged();
}

void CComboBoxXP::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    FocusChanged();
}

void CComboBoxXP::FocusChanged() {
    // The edit field takes the focus for the control: either one counts.
    const bool now = Focused();
    // Both the control's own focus events and the field's filtered ones arrive here; comparing
    // with the stored state makes EditFocusChanged run only when the combined focus changes.
    if (now == focused_) return;
    focused_ = now;
    Draw(now ? Look::Hot : Look::Flat);
    EditFocusChanged(now);
}

void CComboBoxXP::EditFocusChanged(bool focused) {
    // On a toolbar the field's leaving must not leave the hot look behind.
    if (!focused && qobject_cast<QToolBar*>(parentWidget())) update();
}

void CComboBoxXP::keyPressEvent(QKeyEvent* event) {
    // Enter changes nothing by itself, and Alt+character is swallowed.
    if (IsEnter(event) || IsSystemCharacter(event)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

bool CComboBoxXP::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit()) {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (IsEnter(key) || IsSystemCharacter(key)) {
                    // Accepting the ShortcutOverride keeps the key from triggering a shortcut, so
                    // it arrives as a KeyPress, and that is the event swallowed here.
                    event->accept();
                    return event->type() == QEvent::KeyPress;
                }
                // The filter sees the key before the field does, so deleting_ is up to date when
                // the resulting edit reaches Complete.
                if (event->type() == QEvent::KeyPress)
                    deleting_ = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
                break;
            }
            case QEvent::FocusIn:
                FocusChanged();
                break;
            case QEvent::FocusOut:
                FocusChanged();
                break;
            default:
                break;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void CComboBoxXP::changeEvent(QEvent* event) {
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        // The colours and arrow width are cached, so a new palette or style shows only after they
        // are read again.
        ReadColors();
        update();
    }
}

void CComboBoxXP::DropEditSelection() {
    // A field with the focus keeps its selection, which the user may be about to type over.
    if (lineEdit() && !lineEdit()->hasFocus()) lineEdit()->deselect();
}

void CComboBoxXP::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    DropEditSelection();
}

void CComboBoxXP::moveEvent(QMoveEvent* event) {
    QComboBox::moveEvent(event);
    DropEditSelection();
}
