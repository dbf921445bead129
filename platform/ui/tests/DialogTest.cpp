/*
 * Exercises ui::Dialog through the sample dialog and two small ones built on the spot, checking
 * how controls are found, how values change and which notifications follow. In the TEST_F cases
 * the test object is itself the dialog, so their bodies call its methods directly and compare
 * notes with what they expect. No test enters a modal loop; even OK is pressed on a dialog that
 * was never run. The dialogs are widgets, so a QApplication must exist before any of them is
 * constructed.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "platform/ui/tests/DialogFixture.h"

namespace {

using fixture::SampleDialog;
using ui::Notify;
using Note = std::pair<int, Notify>;

// Deriving from the dialog opens its protected members, such as OnInitDialog, to the tests.
// GoogleTest makes a new object for each test, so no state carries over from one to the next.
class BuiltDialog : public ::testing::Test, public SampleDialog {
  protected:
    // The fixture's dialog, initialised as DoModal would before showing it.
    BuiltDialog() { OnInitDialog(); }
};

TEST_F(BuiltDialog, EveryControlIsFoundByItsIdentifierAndKind) {
    EXPECT_EQ(windowTitle(), "Sample");
    EXPECT_TRUE(qobject_cast<QLineEdit*>(Control(fixture::kName)));
    EXPECT_TRUE(qobject_cast<QCheckBox*>(Control(fixture::kBold)));
    EXPECT_TRUE(qobject_cast<QListWidget*>(Control(fixture::kItems)));
    auto* ok = qobject_cast<QPushButton*>(Control(IDOK));
    // Asserted rather than expected, because the next line dereferences it.
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(Control(fixture::kName)->objectName(), "100");
    auto* label = qobject_cast<QLabel*>(Control(ui::IDC_STATIC));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Name:") << "a label drops its mnemonic mark";
    EXPECT_FALSE(qobject_cast<QComboBox*>(Control(fixture::kKind))->isEditable());
    EXPECT_EQ(CurSel(fixture::kKind), -1) << "a filled list starts with no choice";

    // Dialog units scale with the font: twice the units, twice the pixels.
    QRect name = Control(fixture::kName)->geometry();
    QRect count = Control(fixture::kCount)->geometry();
    EXPECT_EQ(name.left(), count.left());
    // The template gives the name 100 units and the count 30, so a count 45 pixels wide calls for
    // a name of 150. The 2 pixels allow for rounding.
    EXPECT_NEAR(name.width(), 100 * count.width() / 30, 2);
    // The dialog is 200 units wide, twice the name field.
    EXPECT_NEAR(width(), 2 * name.width(), 2);
}

TEST_F(BuiltDialog, RadioGroupsAreExclusiveOnlyWithinThemselves) {
    EXPECT_TRUE(IsChecked(fixture::kLeft));
    EXPECT_TRUE(SetField(fixture::kRight, true));
    EXPECT_FALSE(IsChecked(fixture::kLeft));
    EXPECT_TRUE(IsChecked(fixture::kTop)) << "the second group is untouched";
    EXPECT_FALSE(SetField(fixture::kRight, false)) << "a radio is unset only by another";
    // One note in all: neither Left losing its mark nor the refused unset adds another.
    EXPECT_EQ(notes, (std::vector<Note>{{fixture::kRight, Notify::Clicked}}));
}

TEST_F(BuiltDialog, FieldsSetAsAUserWouldNotifyAsAUserWould) {
    // The rows run in order on one dialog and build on each other: the second kBold row gets no
    // click only because the first turned the box on. A value of the wrong type is refused. In the
    // editable combo, text matching an item counts as a selection and other text as an edit, while
    // the choice-only combo and the list box refuse text they do not hold.
    struct Case {
        int id;
        ui::FieldValue value;
        bool accepted;
        std::vector<Note> notes;
    } cases[] = {
        {fixture::kName, std::string("Ann"), true, {{fixture::kName, Notify::EditChange}}},
        {fixture::kBold, true, true, {{fixture::kBold, Notify::Clicked}}},
        {fixture::kBold, true, true, {}},  // already on: no click
        {fixture::kBold, std::string("x"), false, {}},
        {fixture::kName, false, false, {}},
        {fixture::kStyle, std::string("Heading 1"), true, {{fixture::kStyle, Notify::SelChange}}},
        {fixture::kStyle, std::string("Mine"), true, {{fixture::kStyle, Notify::EditChange}}},
        {fixture::kKind, std::string("reset"), true, {{fixture::kKind, Notify::SelChange}}},
        {fixture::kKind, std::string("Other"), false, {}},
        {fixture::kItems, std::string("two"), true, {{fixture::kItems, Notify::SelChange}}},
        {fixture::kItems, std::string("three"), false, {}},
        {999, std::string("x"), false, {}},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so the comparison below also shows that a refused value notifies
        // nothing.
        notes.clear();
        EXPECT_EQ(SetField(c.id, c.value), c.accepted) << c.id;
        EXPECT_EQ(notes, c.notes) << c.id;
    }
    // These read what the last accepted row for each control left behind.
    EXPECT_EQ(Text(fixture::kName), "Ann");
    EXPECT_TRUE(IsChecked(fixture::kBold));
    EXPECT_EQ(Text(fixture::kStyle), "Mine");
    // "reset" matched "Reset", the second entry, without regard to case.
    EXPECT_EQ(CurSel(fixture::kKind), 1);
    EXPECT_EQ(CurSel(fixture::kItems), 1);
}

TEST_F(BuiltDialog, ChangesMadeByCodeToListsNotifyNothing) {
    // Unlike SetField, which acts as a user would, these setters are the program's own and must
    // stay silent.
    SetCurSel(fixture::kKind, 1);
    SetCurSel(fixture::kItems, 0);
    SetText(fixture::kStyle, "Normal");
    AddString(fixture::kItems, "three");
    EXPECT_TRUE(notes.empty());
    // The fixture's two items and the one just added, which lands at index 2.
    EXPECT_EQ(Count(fixture::kItems), 3);
    EXPECT_EQ(ItemText(fixture::kItems, 2), "three");
    SetItemData(fixture::kKind, 1, 42);
    EXPECT_EQ(ItemData(fixture::kKind, 1), 42);
    EXPECT_EQ(FindStringExact(fixture::kKind, "RESET"), 1);
}

TEST(SortedLists, KeepTheirItemsInOrderWithoutRegardToCase) {
    using K = ui::ControlKind;
    ui::Dialog dialog({"Sorted",
                       100,
                       60,
                       {{K::ListBox, 1, "", 4, 4, 40, 50, ui::kSort},
                        {K::ComboBox, 2, "", 50, 4, 40, 50, ui::kSort}}});
    // The list box and the combo box must sort alike, so both get the same words.
    for (int id : {1, 2}) {
        for (const char* s : {"thus", "The", "this", "Ths", "apple"}) dialog.AddString(id, s);
        std::vector<std::string> items;
        for (int i = 0; i < dialog.Count(id); ++i) items.push_back(dialog.ItemText(id, i));
        // Ignoring case, the third letters run e, i, s, u after "apple". A plain byte comparison
        // would put "The" and "Ths" first.
        EXPECT_EQ(items, (std::vector<std::string>{"apple", "The", "this", "Ths", "thus"})) << id;
    }
}

TEST(ListBoxes, GettingTheFocusChoosesNoItem) {
    // Counts every notification, whichever control it comes from.
    struct Focused : ui::Dialog {
        Focused()
            : Dialog({"Focused", 100, 60, {{ui::ControlKind::ListBox, 1, "", 0, 0, 100, 60}}}) {}
        int notes = 0;
        void OnCommand(int, ui::Notify) override { ++notes; }
    } d;
    d.AddString(1, "first");
    d.AddString(1, "second");
    // A widget has to be visible to take the keyboard focus.
    d.show();
    // The reason given is that of the Tab key, as when a user moves through the dialog.
    d.Control(1)->setFocus(Qt::TabFocusReason);
    // Lets pending focus events be handled before the checks, which could otherwise pass too
    // early.
    QCoreApplication::processEvents();
    EXPECT_EQ(d.CurSel(1), -1);
    EXPECT_EQ(d.notes, 0);
    d.hide();
}

TEST_F(BuiltDialog, TheUpDownStepsItsBuddyWithinItsRange) {
    // The two arrow buttons are found by object name, so the test depends on "up" and "down".
    auto* up = Control(fixture::kSpin)->findChild<QToolButton*>("up");
    auto* down = Control(fixture::kSpin)->findChild<QToolButton*>("down");
    ASSERT_TRUE(up && down);
    up->click();
    EXPECT_EQ(Text(fixture::kCount), "4");
    up->click();
    EXPECT_EQ(Text(fixture::kCount), "4") << "clamped to the top of the range";
    // From 4 the five clicks give 3, 2, 1, 1, 1, so the last two test the lower limit.
    for (int i = 0; i < 5; ++i) down->click();
    EXPECT_EQ(Text(fixture::kCount), "1");
    EXPECT_FALSE(SetField(fixture::kCount, std::string("12a"))) << "a number field takes digits";
    // The refused text left the field as it was.
    EXPECT_EQ(Text(fixture::kCount), "1");
}

TEST_F(BuiltDialog, PressingRoutesOkCancelAndOtherButtons) {
    // A button other than OK and Cancel reaches OnCommand as a click.
    EXPECT_TRUE(Press(fixture::kApply));
    EXPECT_EQ(notes, (std::vector<Note>{{fixture::kApply, Notify::Clicked}}));
    EnableControl(fixture::kApply, false);
    EXPECT_FALSE(Press(fixture::kApply)) << "a disabled button cannot be pressed";

    // With an empty name, OnOK would refuse and open a message box, so the name is set first.
    SetText(fixture::kName, "Bo");
    EXPECT_TRUE(Press(IDOK));
    // The dialog records its end and the code without DoModal ever having run.
    EXPECT_TRUE(IsEnded());
    EXPECT_EQ(EndCode(), IDOK);
    EXPECT_EQ(taken, "Bo");
}

}  // namespace
