/*
 * Checks how message boxes and dialogs get their answers from a driver. In the scripted tests,
 * answers queued under a window title are matched to the boxes and dialogs that open, and the
 * driver's records of boxes, dialogs, waiting answers and problems are compared with what should
 * have happened. The last test uses the default driver with real Qt dialogs, operated by timers.
 * Those timers must be set before the modal call, because that call returns only when the dialog
 * has closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include "platform/ui/ScriptedUiDriver.h"
#include "platform/ui/tests/DialogFixture.h"

namespace {

using fixture::SampleDialog;

// The driver is a member and GoogleTest builds a new fixture for each test, so every test starts
// with an empty queue and empty records.
class Scripted : public ::testing::Test {
  protected:
    ui::ScopedScriptedDriver driver;
};

TEST_F(Scripted, UnansweredBoxesTakeTheirDefaultButtonAndAreAllRecorded) {
    // The default-button flag picks by position: in a Yes/No box, MB_DEFBUTTON2 means No. A flag
    // for a button the box lacks falls back to the first.
    struct Case {
        UINT type;
        int expected;
    } cases[] = {
        {MB_OK | MB_ICONSTOP, IDOK},         {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},    {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_OKCANCEL | MB_DEFBUTTON3, IDOK},  // no third button: the first
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::MessageBox(nullptr, "text", "Curat", c.type), c.expected) << c.type;
    ASSERT_EQ(driver->Boxes().size(), std::size(cases));
    EXPECT_EQ(driver->Boxes()[0].caption, "Curat");
    EXPECT_EQ(driver->Boxes()[0].text, "text");
    // Records keep call order, so entry 2 is the Yes/No box whose default was the second button.
    EXPECT_EQ(driver->Boxes()[2].result, IDNO);
    // Running without an answer is normal and does not count as a problem.
    EXPECT_TRUE(driver->Problems().empty());
}

TEST_F(Scripted, AnswersGoToTheNextBoxOfTheirTitleInOrder) {
    // An answer holds the title it is for, the fields to fill and the button to press. The second
    // Save box has to pass over the answer for Other, which was queued in between.
    driver->Queue({"Save", {}, IDNO});
    driver->Queue({"Other", {}, IDCANCEL});
    driver->Queue({"Save", {}, IDCANCEL});
    EXPECT_EQ(ui::MessageBox(nullptr, "Save changes?", "Save", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(ui::MessageBox(nullptr, "Save changes?", "Save", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(driver->Pending(), 1u) << "the other title's answer waits";

    driver->Queue({"Save", {}, IDYES});
    // IDYES has the value 6, which an OK box does not offer. The answer is used up, the box takes
    // its default, and the mismatch is recorded as a problem.
    EXPECT_EQ(ui::MessageBox(nullptr, "Done", "Save", MB_OK), IDOK) << "no Yes on an OK box";
    ASSERT_EQ(driver->Problems().size(), 1u);
    EXPECT_NE(driver->Problems()[0].find("no button 6"), std::string::npos);
}

TEST_F(Scripted, ADialogIsFilledAndPressedOrCancelledWhenUnanswered) {
    {
        SampleDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_TRUE(dialog.taken.empty());
    }
    // The fields are filled before the button is pressed: the dialog takes the name on OK, so the
    // other order would leave it empty.
    driver->Queue({"Sample",
                   {{fixture::kName, std::string("Ann")},
                    {fixture::kBold, true},
                    {fixture::kKind, std::string("Reset")}},
                   IDOK});
    SampleDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.taken, "Ann");
    EXPECT_TRUE(dialog.IsChecked(fixture::kBold));
    // The answer names the choice by its text, Reset, which is the item at index 1.
    EXPECT_EQ(dialog.CurSel(fixture::kKind), 1);
    // The cancelled first dialog is recorded as well, hence two entries.
    EXPECT_EQ(driver->Dialogs(), (std::vector<std::string>{"Sample", "Sample"}));
    EXPECT_TRUE(driver->Problems().empty());
}

TEST_F(Scripted, ARefusedOkShowsItsBoxAndTheDialogIsCancelled) {
    // The name is left empty, so the dialog refuses OK and shows a message box, which the same
    // driver answers with its default. With no answer left and the dialog still open, the driver
    // cancels it; otherwise DoModal would not return.
    driver->Queue({"Sample", {}, IDOK});
    SampleDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // OK is pressed once and not tried again after the refusal.
    EXPECT_EQ(dialog.refusals, 1);
    ASSERT_EQ(driver->Boxes().size(), 1u);
    EXPECT_EQ(driver->Boxes()[0].text, "A name is needed");
    ASSERT_EQ(driver->Problems().size(), 1u);
    EXPECT_NE(driver->Problems()[0].find("stayed open"), std::string::npos);
}

TEST_F(Scripted, AnAnswerNamingAMissingControlIsAProblemAndCancels) {
    // The first field is valid and the second names no control, so the failure comes after filling
    // has begun.
    driver->Queue({"Sample", {{fixture::kName, std::string("Ann")}, {4242, true}}, IDOK});
    SampleDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.taken.empty()) << "OK is not pressed after a bad field";
    ASSERT_FALSE(driver->Problems().empty());
    EXPECT_NE(driver->Problems()[0].find("control 4242"), std::string::npos);
}

TEST_F(Scripted, AnOpenModelessWindowTakesEachAnswerAtOnceAndStaysOpen) {
    SampleDialog window;
    window.ShowModeless();
    ASSERT_TRUE(window.IsOpen());
    EXPECT_TRUE(window.isVisible());
    // For an open modeless window Queue does the work itself: the field is filled and the button
    // pressed before it returns, so nothing is pending.
    driver->Queue({"Sample", {{fixture::kName, std::string("Ann")}}, fixture::kApply});
    EXPECT_EQ(driver->Pending(), 0u);
    EXPECT_EQ(window.Text(fixture::kName), "Ann");
    ASSERT_FALSE(window.notes.empty());
    // Pressing a button other than OK or Cancel reaches the window as a Clicked notification and
    // leaves it open.
    EXPECT_EQ(window.notes.back(), std::make_pair(int(fixture::kApply), ui::Notify::Clicked));
    EXPECT_TRUE(window.IsOpen());

    driver->Queue({"Sample", {}, IDCANCEL});
    EXPECT_FALSE(window.IsOpen());
    // Same answer as above, but the window has closed, so it stays in the queue.
    driver->Queue({"Sample", {}, IDCANCEL});
    EXPECT_EQ(driver->Pending(), 1u) << "once closed, answers wait for the next dialog";
    window.ShowModeless();
    EXPECT_EQ(driver->Pending(), 1u) << "opening does not take a waiting answer";
    // Each opening is recorded once; the answers given to the open window add no entries.
    EXPECT_EQ(driver->Dialogs(), (std::vector<std::string>{"Sample", "Sample"}));
    EXPECT_TRUE(driver->Problems().empty());
}

TEST_F(Scripted, CommonDialogsAnswerFromTheirFields) {
    std::array<COLORREF, 16> custom{};
    // Without an answer a common dialog counts as cancelled and returns no value.
    EXPECT_EQ(ui::ChooseColor(nullptr, {RGB(1, 2, 3), &custom, true}), std::nullopt);
    driver->Queue({ui::kColorDialogTitle, {{ui::kColorField, std::string("#FF8000")}}, IDOK});
    // The text is in red, green, blue order: FF is 255, 80 is 128, 00 is 0. A COLORREF keeps red
    // in its lowest byte, so the digits do not match the number's own hexadecimal form.
    EXPECT_EQ(ui::ChooseColor(nullptr, {}), RGB(255, 128, 0));
    driver->Queue({ui::kColorDialogTitle, {}, IDOK});
    EXPECT_EQ(ui::ChooseColor(nullptr, {RGB(1, 2, 3)}), RGB(1, 2, 3)) << "OK keeps the start";
    // Colours are written in lower case, though upper case is accepted as input.
    EXPECT_EQ(ui::ColorText(RGB(255, 128, 0)), "#ff8000");

    // The last member is the default extension. It is added to /tmp/page, which has none, while
    // a.htm keeps its own ending.
    ui::FileRequest save{"", {{"HTML files (*.htm)", "*.HTM"}}, "", ".HTM"};
    driver->Queue({ui::kSaveDialogTitle, {{ui::kFileNameField, std::string("/tmp/page")}}, IDOK});
    EXPECT_EQ(ui::GetSaveFileName(nullptr, save), "/tmp/page.HTM");
    driver->Queue({ui::kSaveDialogTitle, {{ui::kFileNameField, std::string("/t.d/a.htm")}}, IDOK});
    EXPECT_EQ(ui::GetSaveFileName(nullptr, save), "/t.d/a.htm");
    driver->Queue({"Pick", {{ui::kFileNameField, std::string("/tmp/x")}}, IDOK});
    // A request with its own title is answered under that title. Opening leaves the name as given,
    // without adding the default extension.
    EXPECT_EQ(ui::GetOpenFileName(nullptr, {"Pick", {}, "", ".HTM"}), "/tmp/x");
    // The button decides: a file name filled in before Cancel is dropped.
    driver->Queue({ui::kOpenDialogTitle, {{ui::kFileNameField, std::string("/tmp/x")}}, IDCANCEL});
    EXPECT_EQ(ui::GetOpenFileName(nullptr, {}), std::nullopt);

    driver->Queue({ui::kFontDialogTitle,
                   {{ui::kFontFaceField, std::string("Verdana")},
                    {ui::kFontSizeField, std::string("14")},
                    {ui::kFontItalicField, true}},
                   IDOK});
    // Fields in the answer replace the starting values and the rest are kept, so bold survives
    // although no field mentions it.
    std::optional<ui::FontChoice> font = ui::ChooseFont(nullptr, {"Arial", 10, true});
    ASSERT_TRUE(font);
    EXPECT_EQ(font->face, "Verdana");
    EXPECT_EQ(font->pointSize, 14);
    EXPECT_TRUE(font->bold) << "kept from the start";
    EXPECT_TRUE(font->italic);
    EXPECT_TRUE(driver->Problems().empty());

    // A colour name is not accepted in place of the # form: the dialog is cancelled and one
    // problem recorded.
    driver->Queue({ui::kColorDialogTitle, {{ui::kColorField, std::string("red")}}, IDOK});
    EXPECT_EQ(ui::ChooseColor(nullptr, {}), std::nullopt);
    EXPECT_EQ(driver->Problems().size(), 1u);
}

TEST_F(Scripted, ThePrintDialogSendsThePagesToItsFileOrCancels) {
    QPrinter printer;
    const std::string pdf = "/tmp/curat-print-test.pdf";
    EXPECT_FALSE(ui::PrintDialog(nullptr, printer)) << "unanswered, the print is cancelled";
    // A file name given with Cancel must not reach the printer, which the empty output name
    // confirms.
    driver->Queue({ui::kPrintDialogTitle, {{ui::kFileNameField, pdf}}, IDCANCEL});
    EXPECT_FALSE(ui::PrintDialog(nullptr, printer));
    EXPECT_TRUE(printer.outputFileName().isEmpty());
    driver->Queue({ui::kPrintDialogTitle, {{ui::kFileNameField, pdf}}, IDOK});
    EXPECT_TRUE(ui::PrintDialog(nullptr, printer));
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName().toStdString(), pdf);
    // The printer object is the same one, so it still holds the file set by the previous answer.
    driver->Queue({ui::kPrintDialogTitle, {}, IDOK});
    EXPECT_TRUE(ui::PrintDialog(nullptr, printer)) << "OK alone prints as set up";
    EXPECT_EQ(printer.outputFileName().toStdString(), pdf);
    EXPECT_TRUE(driver->Problems().empty());

    // An empty path and a value of the wrong type are each refused with a problem of their own.
    for (ui::FieldValue wrong : {ui::FieldValue(std::string()), ui::FieldValue(true)}) {
        driver->Queue({ui::kPrintDialogTitle, {{ui::kFileNameField, wrong}}, IDOK});
        EXPECT_FALSE(ui::PrintDialog(nullptr, printer)) << "a file field that is not a path";
    }
    // The print dialog has no colour field, so this is the third problem after the two above.
    driver->Queue({ui::kPrintDialogTitle, {{ui::kColorField, std::string("#000000")}}, IDOK});
    EXPECT_FALSE(ui::PrintDialog(nullptr, printer));
    EXPECT_EQ(driver->Problems().size(), 3u);
    // Seven calls in all: one unanswered, one cancelled, two accepted and three refused. Each is
    // recorded, whatever its outcome.
    EXPECT_EQ(driver->Dialogs(), std::vector<std::string>(7, ui::kPrintDialogTitle));
}

// The default driver shows real Qt dialogs; a person's click is played by a
// timer once the modal loop runs.
void ClickWhenShown(const QString& text) {
    // The text is captured by value because this function returns before the timer fires. With a
    // zero delay the timer runs as soon as the modal loop processes events.
    QTimer::singleShot(0, [text] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_TRUE(modal);
        // Button texts may contain & to mark the shortcut letter, so it is removed before
        // comparing: &No matches No.
        for (auto* button : modal->findChildren<QPushButton*>())
            if (button->text().remove('&') == text) return button->click();
        ADD_FAILURE() << "no button " << text.toStdString();
    });
}

TEST(DefaultDriver, ShowsRealBoxesAndDialogsAndReportsWhatWasPressed) {
    ClickWhenShown("No");
    EXPECT_EQ(ui::MessageBox(nullptr, "Really?", "Curat", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);

    SampleDialog dialog;
    // The dialog can be captured by reference since the timer fires inside DoModal, while it is
    // still alive.
    QTimer::singleShot(0, [&dialog] {
        dialog.SetField(fixture::kName, std::string("Cy"));
        dialog.Press(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.taken, "Cy");

    // The font dialog starts on the family a missing face is drawn in, and
    // keeping that family keeps the face; its colour button picks the colour.
    const QString shown = QFontInfo(QFont("Times New Roman")).family();
    QString started;
    QTimer::singleShot(0, [&started] {
        auto* fonts = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(fonts);
        started = fonts->currentFont().family();
        auto* colour = fonts->findChild<QPushButton*>(QString::number(ui::kFontColorField));
        ASSERT_TRUE(colour);
        // Set before the click below, which starts a second modal loop for the colour dialog; this
        // timer runs inside that loop.
        QTimer::singleShot(0, [] {
            auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(colours);
            colours->setCurrentColor(QColor(0x12, 0x34, 0x56));
            colours->accept();
        });
        // Returns only after the colour dialog is closed, so the font dialog is accepted with the
        // new colour already chosen.
        colour->click();
        fonts->accept();
    });
    std::optional<ui::FontChoice> font = ui::ChooseFont(nullptr, {"Times New Roman", 12});
    EXPECT_EQ(started, shown);
    EXPECT_TRUE(QFontDatabase::families().contains(shown));
    ASSERT_TRUE(font);
    // The dialog may have shown a substitute family, yet the caller gets back the face it asked
    // for because the family was left alone.
    EXPECT_EQ(font->face, "Times New Roman");
    EXPECT_EQ(font->pointSize, 12);
    EXPECT_EQ(font->color, RGB(0x12, 0x34, 0x56));

    // Qt's print dialog, under its own title, answering OK or Cancel.
    for (bool ok : {false, true}) {
        QPrinter printer;
        QString title;
        QTimer::singleShot(0, [&title, ok] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(modal);
            // Read while the dialog is open, since the pointer must not be used after the print
            // call returns.
            title = modal->windowTitle();
            ok ? modal->accept() : modal->reject();
        });
        EXPECT_EQ(ui::PrintDialog(nullptr, printer), ok);
        EXPECT_EQ(title.toStdString(), ui::kPrintDialogTitle);
    }
}

}  // namespace
