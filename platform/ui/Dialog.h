#pragma once
// A dialog built from a template. Every control's object name is its
// identifier, so code, the UI driver and tests reach it by number. A dialog
// class derives from this, fills its controls in OnInitDialog, reacts to
// notifications in OnCommand and checks and takes the values in OnOK
// (returning false keeps the dialog open). DoModal runs it through the UI
// driver, never by itself, so tests and scripts can answer it; ShowModeless
// opens it as a window that stays while the editor goes on, also through the
// driver, until it ends.
#include <QDialog>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/ui/DialogTemplate.h"

class QButtonGroup;

namespace ui {

enum class Notify {
    Clicked,     // a button, check box or radio button
    SelChange,   // a combo or list box's selection
    EditChange,  // an edit field's (or a combo's edit field's) text
    DblClick,    // a list box item
};

// A value for a control, as the user would give it: text for an edit, a
// combo or a list box (choosing the item of that text), on or off for a
// check box or radio button.
using FieldValue = std::variant<std::string, bool>;

// A control of a dialog's own kind (a palette, a picture) takes a value the
// way its user would give it, so the UI driver fills it like any other.
class DialogField {
  public:
    virtual ~DialogField() = default;
    // False when the value is not one the user could give.
    virtual bool SetFieldValue(const FieldValue& value) = 0;
    virtual std::string FieldText() const = 0;
};

class Dialog : public QDialog {
    Q_OBJECT

  public:
    explicit Dialog(const DialogTemplate& layout, QWidget* parent = nullptr);

    // OnInitDialog, then the UI driver runs the dialog; the end code
    // (IDOK, IDCANCEL, or what EndDialog was given).
    int DoModal();
    // OnInitDialog, then the UI driver shows the dialog and returns at once;
    // it is open until it ends, and may be shown again after that.
    void ShowModeless();
    // Shown modeless and not ended since.
    bool IsOpen() const { return modeless_ && !ended_; }
    void EndDialog(int result);
    bool IsEnded() const { return ended_; }
    int EndCode() const { return endCode_; }

    // The first control with identifier `id` (statics share IDC_STATIC).
    QWidget* Control(int id) const;
    // A rectangle in dialog units, in pixels of this dialog's font.
    QRect MapDialogRect(int x, int y, int cx, int cy) const;

    std::string Text(int id) const;
    void SetText(int id, std::string_view text);
    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);
    void EnableControl(int id, bool enable);
    void ShowControl(int id, bool show);
    // At most `count` characters may be typed into an edit or a combo's field.
    void LimitText(int id, int count);

    // Combo and list boxes. Indexes are -1 for none.
    int AddString(int id, std::string_view text);
    void ResetContent(int id);
    int Count(int id) const;
    std::string ItemText(int id, int index) const;
    int CurSel(int id) const;
    void SetCurSel(int id, int index);
    void SetItemData(int id, int index, intptr_t data);
    intptr_t ItemData(int id, int index) const;
    int FindStringExact(int id, std::string_view text) const;

    // The up-down control's range; its buddy edit is clamped to it.
    void SetRange(int id, int low, int high);

    // As a click on button `id` would: OK goes through OnOK, Cancel through
    // OnCancel, other buttons and boxes notify OnCommand. False when there
    // is no such enabled control. A dialog whose controls stand on pages of
    // its own routes both calls to the page shown.
    virtual bool Press(int id);
    // Sets a control as the user would, with the notification a user's
    // change sends. False when there is no such enabled control or it does
    // not take that kind of value (a check box given text, an unknown item).
    virtual bool SetField(int id, const FieldValue& value);

  protected:
    virtual void OnInitDialog() {}
    virtual void OnCommand(int id, Notify code) {
        (void)id;
        (void)code;
    }
    virtual bool OnOK() { return true; }
    virtual bool OnCancel() { return true; }

    void accept() override;
    void reject() override;
    void done(int result) override;

  private:
    void Build(const DialogTemplate& layout);
    QWidget* MakeControl(const ControlSpec& spec, QWidget* previous, QButtonGroup*& radios);

    // Above 0 while code (not the user) changes a combo or list box, whose
    // changes then notify nothing.
    int quiet_ = 0;
    bool ended_ = false;
    bool modeless_ = false;
    int endCode_ = 0;
    std::map<int, std::pair<int, int>> ranges_;
};

}  // namespace ui
