/*
 * Builds a dialog from a template and gives access to its controls by number. Build makes each
 * control through MakeControl and names the widget after its identifier; every accessor finds it
 * again through Control and then acts by widget type. User actions reach the derived class through
 * OnCommand, OnOK and OnCancel, while `quiet_` holds back list notifications during changes made
 * by code. DoModal and ShowModeless reset the end state, call OnInitDialog and hand the dialog to
 * the current driver. Press and SetField let a caller act in the user's place, with notifications.
 */
#include "platform/ui/Dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/MessageBox.h"
#include "platform/ui/UiDriver.h"

namespace ui {
namespace {

// A string_view need not end in a null, so its length is passed along.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string S(const QString& s) {
    return s.toStdString();
}

// A label shows "&&" as "&" and drops a lone "&" (it marks a mnemonic).
QString LabelText(const std::string& text) {
    QString out;
    QString in = Q(text);
    // "Save && E&xit" becomes "Save & Exit". A lone mark at the very end is dropped as well.
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '&') {
            if (i + 1 < in.size() && in[i + 1] == '&')
                out += '&';
            else
                continue;
            ++i;
            continue;
        }
        out += in[i];
    }
    return out;
}

// The property that tells an up-down control from other tool buttons, and
// its buddy edit.
constexpr const char* kBuddyProperty = "curat_updown_buddy";
// Set on a list or combo box by MakeControl; AddString reads it to choose between appending and
// sorted insertion.
constexpr const char* kSortedProperty = "curat_sorted";

}  // namespace

// The font has to be set before Build, because MapDialogRect measures it to turn template units
// into pixels.
Dialog::Dialog(const DialogTemplate& layout, QWidget* parent) : QDialog(parent) {
    setWindowTitle(Q(layout.title));
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    Build(layout);
}

// Horizontal units are quarters of the average letter width and vertical units eighths of the font
// height, rounded to the nearest pixel. If the 52 letters measure 312, baseX is (312 / 26 + 1) / 2
// = 6; with a height of 13, a control of 50 by 14 units becomes 75 by 23 pixels.
QRect Dialog::MapDialogRect(int x, int y, int cx, int cy) const {
    QFontMetrics metrics(font());
    const int baseX =
        (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 +
         1) /
        2;
    const int baseY = metrics.height();
    auto px = [&](int units, int base, int div) { return (units * base + div / 2) / div; };
    return QRect(px(x, baseX, 4), px(y, baseY, 8), px(cx, baseX, 4), px(cy, baseY, 8));
}

void Dialog::Build(const DialogTemplate& layout) {
    setFixedSize(MapDialogRect(0, 0, layout.cx, layout.cy).size());

    // Carried from one control to the next: an up-down control attaches to the control before it,
    // and adjoining radio buttons share a group. The template's order therefore matters.
    QWidget* previous = nullptr;
    QButtonGroup* radios = nullptr;
    for (const ControlSpec& spec : layout.controls) {
        QWidget* w = MakeControl(spec, previous, radios);
        // This name is the key by which Control finds the widget later.
        w->setObjectName(QString::number(spec.id));
        w->setGeometry(MapDialogRect(spec.x, spec.y, spec.cx, spec.cy));
        // A template's combo box height includes its dropped list; the closed box must not be
        // taller than Qt would make it.
        if (auto* combo = qobject_cast<QComboBox*>(w))
            w->resize(w->width(), std::min(w->height(), combo->sizeHint().height()));
        if (spec.style & kDisabled) w->setEnabled(false);
        if (spec.style & kHidden) w->hide();
        // A later sibling lies on top of earlier ones, so a frame listed after its contents would
        // cover them and take their clicks.
        if (spec.kind == ControlKind::GroupBox) w->lower();
        previous = w;
    }
}

// Makes the widget for one template entry and connects its signals. Initial text is set before the
// signals are connected, so building a dialog sends no notifications.
QWidget* Dialog::MakeControl(const ControlSpec& spec, QWidget* previous, QButtonGroup*& radios) {
    const int id = spec.id;
    // Any other kind of control ends the run of radio buttons, so the next radio button starts a
    // new group even without kGroup.
    if (spec.kind != ControlKind::RadioButton) radios = nullptr;
    switch (spec.kind) {
        case ControlKind::Static:
            return new QLabel(LabelText(spec.text), this);
        case ControlKind::GroupBox:
            return new QGroupBox(LabelText(spec.text), this);
        case ControlKind::Edit: {
            if (spec.style & kMultiLine) {
                auto* edit = new QPlainTextEdit(Q(spec.text), this);
                edit->setReadOnly(spec.style & kReadOnly);
                connect(edit, &QPlainTextEdit::textChanged, this,
                        [this, id] { OnCommand(id, Notify::EditChange); });
                return edit;
            }
            auto* edit = new QLineEdit(Q(spec.text), this);
            edit->setReadOnly(spec.style & kReadOnly);
            if (spec.style & kPassword) edit->setEchoMode(QLineEdit::Password);
            // Restricts typing to digits; an empty field is allowed. Text set by code is not
            // checked by a validator, which is why SetField asks it explicitly.
            if (spec.style & kNumber)
                edit->setValidator(
                    new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
            connect(edit, &QLineEdit::textChanged, this,
                    [this, id] { OnCommand(id, Notify::EditChange); });
            return edit;
        }
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            auto* button = new QPushButton(Q(spec.text), this);
            // Lets Enter press whichever button has the focus; the default button takes it
            // otherwise.
            button->setAutoDefault(true);
            button->setDefault(spec.kind == ControlKind::DefPushButton);
            // OK and Cancel do not reach OnCommand: they go through accept and reject, so OnOK and
            // OnCancel can keep the dialog open.
            connect(button, &QPushButton::clicked, this, [this, id] {
                if (id == IDOK)
                    accept();
                else if (id == IDCANCEL)
                    reject();
                else
                    OnCommand(id, Notify::Clicked);
            });
            return button;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(Q(spec.text), this);
            // clicked is sent for the user's clicks and for click(), not for setChecked, so
            // SetChecked stays silent.
            connect(box, &QCheckBox::clicked, this, [this, id] { OnCommand(id, Notify::Clicked); });
            return box;
        }
        case ControlKind::RadioButton: {
            auto* radio = new QRadioButton(Q(spec.text), this);
            // Qt would otherwise make all radio buttons of one parent exclude each other, merging
            // the template's separate groups.
            radio->setAutoExclusive(false);
            if (!radios || (spec.style & kGroup)) {
                radios = new QButtonGroup(this);
                radios->setExclusive(true);
            }
            radios->addButton(radio);
            connect(radio, &QRadioButton::clicked, this,
                    [this, id] { OnCommand(id, Notify::Clicked); });
            return radio;
        }
        case ControlKind::ComboBox:
        case ControlKind::DropDownList: {
            auto* combo = new QComboBox(this);
            combo->setEditable(spec.kind == ControlKind::ComboBox);
            // Without this Qt would add typed text to the list when Enter is pressed.
            combo->setInsertPolicy(QComboBox::NoInsert);
            if (combo->isEditable()) combo->setEditText(Q(spec.text));
            // Selections made by code send nothing, as on the platform; the
            // user's choices notify.
            connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, id] {
                if (!quiet_) OnCommand(id, Notify::SelChange);
            });
            // textEdited reports typing only, so no `quiet_` check is needed here.
            if (combo->isEditable())
                connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                        [this, id] { OnCommand(id, Notify::EditChange); });
            if (spec.style & kSort) combo->setProperty(kSortedProperty, true);
            return combo;
        }
        case ControlKind::ListBox: {
            auto* list = new QListWidget(this);
            // Sorted as the platform's lists sort, without regard to case
            // (Qt's own sorting puts every capital first).
            if (spec.style & kSort) list->setProperty(kSortedProperty, true);
            // A list starts with no item chosen, and getting the focus does
            // not choose one (Qt would make the first item current).
            list->setCurrentIndex(QModelIndex());
            connect(list, &QListWidget::currentRowChanged, this, [this, id] {
                if (!quiet_) OnCommand(id, Notify::SelChange);
            });
            connect(list, &QListWidget::itemDoubleClicked, this,
                    [this, id] { OnCommand(id, Notify::DblClick); });
            return list;
        }
        case ControlKind::UpDown: {
            auto* arrows = new QWidget(this);
            auto* column = new QVBoxLayout(arrows);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(0);
            // Null when the control before it is not a single-line edit; the arrows then do
            // nothing.
            auto* buddy = qobject_cast<QLineEdit*>(previous);
            arrows->setProperty(kBuddyProperty, QVariant::fromValue<QObject*>(buddy));
            // The range until SetRange changes it. The entry also marks this identifier as an
            // up-down control, which SetRange checks.
            ranges_[id] = {0, 100};
            for (int step : {1, -1}) {
                auto* button = new QToolButton(arrows);
                button->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
                button->setObjectName(step > 0 ? "up" : "down");
                button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                column->addWidget(button);
                connect(button, &QToolButton::clicked, this, [this, id, buddy, step] {
                    if (!buddy) return;
                    // Read at each click, so a later SetRange takes effect. The ends may be given
                    // in either order: with {100, 0}, a value of 99 steps up to 100 and then
                    // stays. Text that is not a number counts as 0.
                    auto [low, high] = ranges_[id];
                    int value = std::clamp(buddy->text().toInt() + step, std::min(low, high),
                                           std::max(low, high));
                    // Changes the edit's text, so the buddy reports EditChange as if the user had
                    // typed.
                    buddy->setText(QString::number(value));
                });
            }
            return arrows;
        }
    }
    // A kind not handled above still gets an empty widget, so Build never receives null.
    return new QWidget(this);
}

// Only direct children are searched, which keeps out widgets inside a control, such as the arrows
// of an up-down. Gives null for an unknown identifier; qobject_cast passes null through, so the
// accessors need no check of their own.
QWidget* Dialog::Control(int id) const {
    return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

// For a list box this is the chosen item, or "" when there is none. Button text keeps its mnemonic
// marks, while labels lost theirs when they were built. An unknown control gives "".
std::string Dialog::Text(int id) const {
    QWidget* w = Control(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return S(e->text());
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return S(e->toPlainText());
    if (auto* c = qobject_cast<QComboBox*>(w)) return S(c->currentText());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return S(b->text());
    if (auto* l = qobject_cast<QLabel*>(w)) return S(l->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return S(g->title());
    if (auto* l = qobject_cast<QListWidget*>(w))
        return l->currentItem() ? S(l->currentItem()->text()) : std::string();
    if (auto* t = qobject_cast<QTabBar*>(w)) return S(t->tabText(t->currentIndex()));
    if (auto* f = dynamic_cast<DialogField*>(w)) return f->FieldText();
    return {};
}

// Combo boxes change silently, but an edit whose text really changes still sends EditChange, so a
// handler that sets its own field is called again. A drop-down list selects the matching item
// regardless of case, or nothing if there is no match. List boxes are not affected.
void Dialog::SetText(int id, std::string_view text) {
    QWidget* w = Control(id);
    QString t = Q(text);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(t);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        e->setPlainText(t);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        ++quiet_;
        if (c->isEditable())
            c->setEditText(t);
        else
            c->setCurrentIndex(c->findText(t, Qt::MatchFixedString));
        --quiet_;
    } else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(t);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(t);
}

bool Dialog::IsChecked(int id) const {
    auto* b = qobject_cast<QAbstractButton*>(Control(id));
    return b && b->isCheckable() && b->isChecked();
}

// Sends no notification. The checked radio button of a group cannot be cleared this way, since its
// group is exclusive; check another one instead.
void Dialog::SetChecked(int id, bool checked) {
    auto* b = qobject_cast<QAbstractButton*>(Control(id));
    if (b && b->isCheckable()) b->setChecked(checked);
}

void Dialog::EnableControl(int id, bool enable) {
    if (QWidget* w = Control(id)) w->setEnabled(enable);
}

void Dialog::ShowControl(int id, bool show) {
    if (QWidget* w = Control(id)) w->setVisible(show);
}

void Dialog::LimitText(int id, int count) {
    QWidget* w = Control(id);
    // A drop-down list has no line edit, so `w` becomes null and the call does nothing. Multi-line
    // edits are not limited either.
    if (auto* c = qobject_cast<QComboBox*>(w)) w = c->lineEdit();
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setMaxLength(count);
}

// Returns the index where the text landed, or -1 if the control holds no list. In a sorted list
// that need not be the end, and later items move down, so use the returned index right away, for
// instance with SetItemData.
int Dialog::AddString(int id, std::string_view text) {
    QWidget* w = Control(id);
    // A counter rather than a flag, so silenced sections can nest.
    ++quiet_;
    int index = -1;
    // Where a sorted list puts `text`: after every item that does not sort
    // after it.
    auto sortedPlace = [&](int count, auto itemText) {
        // With "alpha" and "Gamma" in the list, "beta" goes to index 1. An equal text goes after
        // those already there, so duplicates keep the order in which they were added.
        int at = 0;
        while (at < count && QString::compare(itemText(at), Q(text), Qt::CaseInsensitive) <= 0)
            ++at;
        return at;
    };
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        index = c->count();
        if (c->property(kSortedProperty).toBool())
            index = sortedPlace(c->count(), [c](int i) { return c->itemText(i); });
        // Qt selects a first item by itself; the platform's lists start
        // with none, and an edit field keeps what it shows.
        QString keep = c->isEditable() ? c->currentText() : QString();
        c->insertItem(index, Q(text));
        // Clearing the selection also empties an edit field, so the kept text is put back after
        // this and not before.
        if (c->count() == 1) c->setCurrentIndex(-1);
        if (c->isEditable()) c->setEditText(keep);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        index = l->count();
        if (l->property(kSortedProperty).toBool())
            index = sortedPlace(l->count(), [l](int i) { return l->item(i)->text(); });
        l->insertItem(index, Q(text));
    }
    --quiet_;
    return index;
}

void Dialog::ResetContent(int id) {
    QWidget* w = Control(id);
    ++quiet_;
    if (auto* c = qobject_cast<QComboBox*>(w)) c->clear();
    if (auto* l = qobject_cast<QListWidget*>(w)) l->clear();
    --quiet_;
}

int Dialog::Count(int id) const {
    QWidget* w = Control(id);
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->count();
    if (auto* l = qobject_cast<QListWidget*>(w)) return l->count();
    return 0;
}

std::string Dialog::ItemText(int id, int index) const {
    QWidget* w = Control(id);
    if (auto* c = qobject_cast<QComboBox*>(w)) return S(c->itemText(index));
    if (auto* l = qobject_cast<QListWidget*>(w))
        return l->item(index) ? S(l->item(index)->text()) : std::string();
    return {};
}

// -1 means that nothing is chosen or that the control has no list.
int Dialog::CurSel(int id) const {
    QWidget* w = Control(id);
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex();
    if (auto* l = qobject_cast<QListWidget*>(w)) return l->currentRow();
    return -1;
}

// Silent, unlike the same choice made through SetField. An index of -1 clears the selection.
void Dialog::SetCurSel(int id, int index) {
    QWidget* w = Control(id);
    ++quiet_;
    if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(index);
    if (auto* l = qobject_cast<QListWidget*>(w)) l->setCurrentRow(index);
    --quiet_;
}

void Dialog::SetItemData(int id, int index, intptr_t data) {
    QWidget* w = Control(id);
    // Stored as a 64-bit integer that ItemData turns back. The dialog does not own what a pointer
    // kept here refers to.
    QVariant v = QVariant::fromValue<qlonglong>(data);
    if (auto* c = qobject_cast<QComboBox*>(w)) c->setItemData(index, v);
    if (auto* l = qobject_cast<QListWidget*>(w))
        if (QListWidgetItem* item = l->item(index)) item->setData(Qt::UserRole, v);
}

// 0 also stands for no such item and no data set, so a stored 0 cannot be told apart from them.
intptr_t Dialog::ItemData(int id, int index) const {
    QWidget* w = Control(id);
    if (auto* c = qobject_cast<QComboBox*>(w))
        return static_cast<intptr_t>(c->itemData(index).toLongLong());
    if (auto* l = qobject_cast<QListWidget*>(w))
        if (QListWidgetItem* item = l->item(index))
            return static_cast<intptr_t>(item->data(Qt::UserRole).toLongLong());
    return 0;
}

// Exact means the whole text and not a prefix; case is ignored. The first match wins, and -1 means
// none.
int Dialog::FindStringExact(int id, std::string_view text) const {
    QWidget* w = Control(id);
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->findText(Q(text), Qt::MatchFixedString);
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < l->count(); ++i)
            if (QString::compare(l->item(i)->text(), Q(text), Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

// Ignored for identifiers that are not up-down controls. The number now in the buddy is left alone
// until the next click on an arrow.
void Dialog::SetRange(int id, int low, int high) {
    if (ranges_.count(id)) ranges_[id] = {low, high};
}

int Dialog::DoModal() {
    // Cleared on every run, so one dialog object can be shown again without the previous result.
    ended_ = false;
    modeless_ = false;
    endCode_ = 0;
    setModal(true);
    OnInitDialog();
    // OnInitDialog may already have called EndDialog; the dialog is then never shown and that code
    // is the result.
    if (ended_) return endCode_;
    return Driver().RunDialog(*this);
}

void Dialog::ShowModeless() {
    ended_ = false;
    modeless_ = true;
    endCode_ = 0;
    setModal(false);
    // As in DoModal, the controls are filled in before the driver gets the dialog, and ending it
    // here means it is not shown.
    OnInitDialog();
    if (!ended_) Driver().ShowModeless(*this);
}

void Dialog::EndDialog(int result) {
    done(result);
}

// Every way of ending the dialog passes through here. The result is recorded first, because
// QDialog::done hides the dialog and sends its signals, and code reached from there may ask for
// it.
void Dialog::done(int result) {
    ended_ = true;
    endCode_ = result;
    QDialog::done(result);
}

// Called for the OK button and by Press. When OnOK returns false the dialog stays open.
void Dialog::accept() {
    if (OnOK()) EndDialog(IDOK);
}

// Escape and the window's close button arrive here through QDialog, so OnCancel can refuse those
// too.
void Dialog::reject() {
    if (OnCancel()) EndDialog(IDCANCEL);
}

// Presses a button as the user would. True means that the press was delivered, not that the dialog
// ended, since OnOK or OnCancel may refuse.
bool Dialog::Press(int id) {
    QWidget* w = Control(id);
    if (!w) {
        // Enter and Escape send OK and Cancel even without such buttons.
        if (id == IDOK)
            accept();
        else if (id == IDCANCEL)
            reject();
        return id == IDOK || id == IDCANCEL;
    }
    auto* button = qobject_cast<QAbstractButton*>(w);
    // isHidden is true just for a button hidden itself; testing visibility would refuse every
    // button while the dialog is not on screen.
    if (!button || !button->isEnabled() || button->isHidden()) return false;
    button->click();
    return true;
}

// Fills a field as the user would, keeping to the same limits and sending the same notifications.
// Returns false, leaving the control unchanged, if it is missing, disabled or read-only or cannot
// take the value.
bool Dialog::SetField(int id, const FieldValue& value) {
    QWidget* w = Control(id);
    if (!w || !w->isEnabled()) return false;
    // A control with its own field handling goes first and decides for itself which values it
    // takes.
    if (auto* f = dynamic_cast<DialogField*>(w)) return f->SetFieldValue(value);
    if (const bool* on = std::get_if<bool>(&value)) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!button || !button->isCheckable()) return false;
        // Already as wanted: a click would turn a check box the other way.
        if (button->isChecked() == *on) return true;
        if (!*on && qobject_cast<QRadioButton*>(w)) return false;  // a radio is unset by another
        // A click rather than setChecked, so that the handler runs.
        button->click();
        return true;
    }
    QString text = Q(std::get<std::string>(value));
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->isReadOnly()) return false;
        // Cut before validating, as a limited field would hold no more: with a limit of 4, "12345"
        // becomes "1234".
        if (e->maxLength() < text.size()) text = text.left(e->maxLength());
        int at = 0;
        // Only text that can never become valid is refused; an unfinished entry passes, as it does
        // while typing.
        if (e->validator() && e->validator()->validate(text, at) == QValidator::Invalid)
            return false;
        e->setText(text);
        return true;
    }
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        if (e->isReadOnly()) return false;
        e->setPlainText(text);
        return true;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        int index = c->findText(text, Qt::MatchFixedString);
        if (index < 0 && !c->isEditable()) return false;
        // Qt's signal is silenced and the notification sent by hand below. It then arrives exactly
        // once, even when the item was already the current one and Qt would send nothing.
        ++quiet_;
        if (index >= 0)
            c->setCurrentIndex(index);
        else
            c->setEditText(text);
        --quiet_;
        // Text found in the list counts as a selection, other text as typing, which only an
        // editable box gets this far with.
        OnCommand(id, index >= 0 ? Notify::SelChange : Notify::EditChange);
        return true;
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        // The item must exist, in any letter case; a list box cannot take new text.
        int index = FindStringExact(id, text.toStdString());
        if (index < 0) return false;
        ++quiet_;
        l->setCurrentRow(index);
        --quiet_;
        OnCommand(id, Notify::SelChange);
        return true;
    }
    // Captions must match exactly, including case, and disabled tabs are passed over. No OnCommand
    // is sent from here; whatever listens to the tab bar's own signal reacts.
    if (auto* t = qobject_cast<QTabBar*>(w)) {
        // A click on the tab of that caption.
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == text && t->isTabEnabled(i)) {
                t->setCurrentIndex(i);
                return true;
            }
        return false;
    }
    return false;
}

}  // namespace ui
