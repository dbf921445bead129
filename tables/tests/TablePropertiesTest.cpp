// Table properties: both pages filled from the table and the cell, every
// field written back on OK as one undo step, nothing on Cancel.
#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "host/tests/DialogShots.h"
#include "tables/CCellPropsDlg.h"
#include "tables/CPropertySheet.h"
#include "tables/CTablePropsDlg.h"
#include "tables/TableProperties.h"
#include "tables/tests/TableFixture.h"

namespace {

using TP = CTablePropsDlg;
using CP = CCellPropsDlg;

// Runs the property sheet from loading a body to reading it back, so a test only supplies what
// happens while the sheet is open.
struct TableProperties : TableTest {
    // Opens the sheet on the table's first cell and runs `steps` on it, then
    // presses `button`; the body afterwards.
    std::string Answer(const std::string& body, std::function<void(CPropertySheet&)> steps,
                       int button = IDOK) {
        Load(body);
        CaretIn(0, 0);
        // Registered before Run, because the sheet opens and ends inside that call.
        shots->Steps("Properties", [steps, button](ui::Dialog& dialog) {
            // The cast holds because the dialog titled "Properties" that this command opens is the
            // sheet.
            steps(static_cast<CPropertySheet&>(dialog));
            dialog.Press(button);
        });
        Run(32865);
        return Body();
    }
    host::testing::ScopedShotDriver shots{false};
};

// The text of control `id` on the page of the sheet that has it.
std::string Text(const CPropertySheet& sheet, int id) {
    // Page gives null past the last page, which ends the loop. The first page that has the control
    // answers.
    for (int i = 0; sheet.Page(i); ++i)
        if (sheet.Page(i)->HasControl(id)) return sheet.Page(i)->Text(id);
    // A result no field here holds, so a missing control can be told from an empty field, such as
    // the unit of a table without a width.
    return "?";
}

// What OK writes for fields nobody touched: every one, with the value read.
const char* kUntouchedCell = "<TD colSpan=\"1\" rowSpan=\"1\" height=\"0\">";

// OK writes the number fields even when the element had no such attribute, so absent ones appear
// as 0, or 1 for the spans. Attributes from the source keep their place and the new ones follow
// them.
TEST_F(TableProperties, UntouchedFieldsGoBackAsTheyWereRead) {
    std::string unit, width, wrap;
    EXPECT_EQ(Answer("<TABLE width=80% border=1><TR><TD>a</TD></TR></TABLE>",
                     [&](CPropertySheet& sheet) {
                         // The width 80% is split into "80" and "percent" for the two controls and
                         // joined again on OK.
                         width = Text(sheet, TP::kWidth);
                         unit = Text(sheet, TP::kWidthUnit);
                         sheet.ShowPage(1);
                         // The box is the reverse of the attribute: checked means the cell has no
                         // noWrap.
                         wrap = sheet.Page(1)->IsChecked(CP::kWrap) ? "wrap" : "no wrap";
                     }),
              "<TABLE width=\"80%\" border=\"1\" height=\"0\" cellPadding=\"0\" cellSpacing=\"0\">"
              "<TBODY><TR>" +
                  std::string(kUntouchedCell) + "a</TD></TR></TBODY></TABLE>");
    EXPECT_EQ(width + " " + unit, "80 percent");
    EXPECT_EQ(wrap, "wrap") << "a cell without noWrap wraps";
    EXPECT_TRUE(Undo());
    // Undo takes away every attribute OK added, on the table and on the cell alike. The TBODY
    // stays because parsing put it there, not the command.
    EXPECT_EQ(Body(),
              "<TABLE width=\"80%\" border=\"1\"><TBODY><TR><TD>a</TD></TR></TBODY></TABLE>");

    // A width without a percent sign counts as pixels and goes back with a trailing space, "400 ".
    // The cell's own nowrap survives, as its box was read unchecked and left so.
    EXPECT_EQ(
        Answer("<TABLE width=400><TR><TD width=\"30%\" nowrap>a</TD></TR></TABLE>",
               [&](CPropertySheet& sheet) { unit = Text(sheet, TP::kWidthUnit); }),
        "<TABLE width=\"400 \" border=\"0\" height=\"0\" cellPadding=\"0\" cellSpacing=\"0\">"
        "<TBODY><TR><TD width=\"30%\" nowrap=\"\" colSpan=\"1\" rowSpan=\"1\" height=\"0\">a</TD>"
        "</TR></TBODY></TABLE>");
    EXPECT_EQ(unit, "pixels");
}

TEST_F(TableProperties, TheWidthUnitIsTheElementsOwn) {
    // `end` is where the search stops. For a table it is the TBODY tag, so that a cell's width
    // further on is not taken for the table's: the third case has a 50% cell and still gives an
    // empty unit. For a cell it is the first closing TD, which lets a table nested in the cell
    // supply the width.
    struct Case {
        const char* html;
        const char* end;
        const char* unit;
    } cases[] = {
        {"<TABLE width=\"80%\"><TBODY>", "<TBODY>", "percent"},
        {"<TABLE WIDTH=\"400\"><TBODY><TR><TD width=\"5%\">", "<TBODY>", "pixels"},
        {"<TABLE><TBODY><TR><TD width=\"50%\">a</TD>", "<TBODY>", ""},
        {"<TD width=\"50%\">a</TD>", "</TD>", "percent"},
        {"<TD>a<TABLE width=\"5\"></TABLE></TD>", "</TD>", "pixels"},  // as the search finds it
        {"<TD>a</TD>", "</TD>", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(tables::WidthUnitOf(c.html, c.end), c.unit) << c.html;

    // Only a cell has a width: the table's unit is empty and it gets none.
    std::string unit = "?";
    // The same rule seen through the sheet: the cell's 50% must not show up as the table's unit,
    // and OK must not give the table a width.
    EXPECT_EQ(
        Answer("<TABLE><TR><TD width=50%>a</TD></TR></TABLE>",
               [&](CPropertySheet& sheet) { unit = Text(sheet, TP::kWidthUnit); }),
        "<TABLE border=\"0\" height=\"0\" cellPadding=\"0\" cellSpacing=\"0\"><TBODY><TR>"
        "<TD width=\"50%\" colSpan=\"1\" rowSpan=\"1\" height=\"0\">a</TD></TR></TBODY></TABLE>");
    EXPECT_EQ(unit, "");
}

// Fills fields on both pages in one visit and expects a single Undo to take all of it back.
TEST_F(TableProperties, ColoursPicturesSpansAndAlignmentsAreWritten) {
    const std::string out =
        Answer("<TABLE><TR><TD>a</TD><TD>b</TD></TR></TABLE>", [this](CPropertySheet& sheet) {
            // Queued before the press, because the chooser opens inside it.
            shots->Queue({ui::kColorDialogTitle, {{ui::kColorField, std::string("#ff8000")}}});
            sheet.Press(TP::kBgBrowse);
            EXPECT_EQ(Text(sheet, TP::kBgColor), "#ff8000");
            sheet.SetField(TP::kBorderColor, std::string("red"));
            shots->Queue({ui::kOpenDialogTitle, {{ui::kFileNameField, std::string("/p/a.bmp")}}});
            sheet.Press(TP::kImageBrowse);
            EXPECT_EQ(Text(sheet, TP::kImage), "file:////p//a.bmp");
            sheet.SetField(TP::kAlign, std::string("right"));
            // Cell fields bring the Cell page up, as a click on its tab would.
            sheet.SetField(CP::kColumns, std::string("2"));
            EXPECT_EQ(sheet.CurrentPage(), 1);
            // Clearing the box is what writes noWrap.
            sheet.SetField(CP::kWrap, false);
            sheet.SetField(CP::kVAlign, std::string("top"));
            sheet.SetField(CP::kWidth, std::string("40"));
            sheet.SetField(CP::kWidthUnit, std::string("percent"));
            sheet.SetField(CP::kLight, std::string("silver"));
        });
    // Attributes come out in the order the sheet writes them, not the order the fields were set:
    // the border colour was set before the picture but follows it here. A colSpan of 2 is only an
    // attribute change, so b stays in the row.
    EXPECT_EQ(out,
              "<TABLE border=\"0\" height=\"0\" cellPadding=\"0\" cellSpacing=\"0\" "
              "bgColor=\"#ff8000\" background=\"file:////p//a.bmp\" align=\"right\" "
              "borderColor=\"red\"><TBODY><TR><TD colSpan=\"2\" rowSpan=\"1\" height=\"0\" "
              "noWrap=\"\" borderColorLight=\"silver\" vAlign=\"top\" width=\"40%\">a</TD>"
              "<TD>b</TD></TR></TBODY></TABLE>");
    EXPECT_TRUE(shots->Problems().empty()) << shots->Problems().front();
    // Table and cell changes form one undo step, so nothing of either may remain after it.
    EXPECT_TRUE(Undo());
    EXPECT_EQ(Body(), "<TABLE><TBODY><TR><TD>a</TD><TD>b</TD></TR></TBODY></TABLE>");

    // A path with backslashes only goes in unchanged.
    EXPECT_NE(Answer("<TABLE><TR><TD>a</TD></TR></TABLE>",
                     [this](CPropertySheet& sheet) {
                         // Only the prefix is added to this path. The doubled backslashes in the
                         // literals are C++ escapes for single ones.
                         shots->Queue({ui::kOpenDialogTitle,
                                       {{ui::kFileNameField, std::string("C:\\pics\\a.bmp")}}});
                         sheet.Press(TP::kImageBrowse);
                     })
                  .find("background=\"file://C:\\pics\\a.bmp\""),
              std::string::npos);
}

TEST_F(TableProperties, SpinsStepTheNumbersAndCancelWritesNothing) {
    // The expected body differs from this only by what parsing adds, the quotes and the TBODY.
    const std::string body = "<TABLE border=2><TR><TD>a</TD></TR></TABLE>";
    EXPECT_EQ(Answer(
                  body,
                  [](CPropertySheet& sheet) {
                      // A spin control is found by its object name, which is its identifier
                      // written as a number, and its arrows by the names "up" and "down".
                      auto arrow = [&](int spin, const char* name) {
                          sheet.findChild<QWidget*>(QString::number(spin))
                              ->findChild<QAbstractButton*>(name)
                              ->click();
                      };
                      arrow(TP::kBorderSpin, "up");
                      arrow(TP::kPaddingSpin, "down");
                      EXPECT_EQ(Text(sheet, TP::kPadding), "-1") << "no lower limit";
                      // Typed as well as stepped values must be dropped by Cancel: border would
                      // have become 3, padding -1 and height 7.
                      sheet.SetField(TP::kHeight, std::string("7"));
                  },
                  IDCANCEL),
              "<TABLE border=\"2\"><TBODY><TR><TD>a</TD></TR></TBODY></TABLE>");
}

// Numbers are taken as dialog data takes them: text that is no integer
// brings its page up with the usual box, and nothing is written until the
// sheet is accepted with numbers in every edit.
TEST_F(TableProperties, ANumberThatIsNoIntegerKeepsTheSheetOpen) {
    const std::string out =
        Answer("<TABLE border=2><TR><TD>a</TD></TR></TABLE>", [this](CPropertySheet& sheet) {
            // Spaces around a number and a leading minus are accepted, so this one is written as
            // -3.
            sheet.SetField(TP::kBorder, std::string(" -3 "));
            sheet.SetField(CP::kHeight, std::string("4px"));
            // Setting the cell height brought the Cell page up. Going back to the first page makes
            // the later check prove that the refusal itself switched pages.
            sheet.ShowPage(0);
            sheet.Press(IDOK);
            EXPECT_FALSE(sheet.IsEnded());
            EXPECT_EQ(sheet.CurrentPage(), 1) << "the page with the bad number";
            // The assertion keeps the next lines from indexing an empty list; on failure it leaves
            // only this lambda.
            ASSERT_EQ(shots->Boxes().size(), 1u);
            EXPECT_EQ(shots->Boxes()[0].text, "Please enter an integer.");
            EXPECT_EQ(shots->Boxes()[0].type, MB_OK | MB_ICONEXCLAMATION);
            sheet.SetField(CP::kHeight, std::string(""));
            sheet.Press(IDOK);
            EXPECT_FALSE(sheet.IsEnded()) << "an empty edit holds no integer either";
            // A leading plus is accepted too and is not kept: the height is written as 12.
            sheet.SetField(CP::kHeight, std::string("+12"));
            sheet.Press(IDOK);
        });
    EXPECT_EQ(out,
              "<TABLE border=\"-3\" height=\"0\" cellPadding=\"0\" cellSpacing=\"0\"><TBODY><TR>"
              "<TD colSpan=\"1\" rowSpan=\"1\" height=\"12\">a</TD></TR></TBODY></TABLE>");
}

// A page is a dialog of its own inside the sheet: Enter and Escape typed
// into it must end the sheet, not close the page.
TEST_F(TableProperties, EnterAndEscapeInAPageEndTheSheet) {
    // Border goes from 2 to 5 before the key. Escape must leave 2 with no attribute added, and
    // Return must write 5 together with the height, which shows that the whole sheet was written.
    for (auto [key, out] : {std::pair{Qt::Key_Escape, "<TABLE border=\"2\">"},
                            std::pair{Qt::Key_Return, "<TABLE border=\"5\" height=\"0\""}}) {
        const std::string body = Answer(
            "<TABLE border=2><TR><TD>a</TD></TR></TABLE>",
            [key = key](CPropertySheet& sheet) {
                sheet.show();
                sheet.SetField(TP::kBorder, std::string("5"));
                // The key goes to the edit inside the page, so it has to pass through the page to
                // reach the sheet.
                QTest::keyClick(sheet.Page(0)->Control(TP::kBorder), key);
                EXPECT_TRUE(sheet.IsEnded());
                // isVisibleTo asks whether the page would show if the sheet did, so the answer
                // does not depend on the sheet having closed already.
                EXPECT_TRUE(sheet.Page(0)->isVisibleTo(&sheet)) << "the page closed itself";
                sheet.hide();
            },
            0);  // no button after the key
        // Only the start of the body is compared, as far as the expected text reaches.
        EXPECT_EQ(body.substr(0, std::string(out).size()), out) << body;
    }
}

// Saves a picture of each page for a person to look at; the test itself checks only that the files
// could be written.
TEST_F(TableProperties, BothPagesLookRight) {
    Load("<TABLE width=80% border=1 bgcolor=navy><TR><TD align=center>a</TD></TR></TABLE>");
    CaretIn(0, 0);
    shots->Steps("Properties", [](ui::Dialog& dialog) {
        auto& sheet = static_cast<CPropertySheet&>(dialog);
        // Saving an image does not create directories, so the path is made first.
        QDir().mkpath(CURAT_SHOTS_DIR);
        sheet.show();
        for (int page = 0; page < 2; ++page) {
            sheet.ShowPage(page);
            // Lets pending layout and paint events run, so that the grab shows the page just
            // switched to.
            QCoreApplication::processEvents();
            // The file name is appended directly to CURAT_SHOTS_DIR, so that must end with a
            // slash. The pages are saved as table-properties-0.png and table-properties-1.png.
            EXPECT_TRUE(sheet.grab().save(QString(CURAT_SHOTS_DIR) + "table-properties-" +
                                          QString::number(page) + ".png"));
        }
    });
    Run(32865);
}

}  // namespace
