// Insert table: the dialog's defaults and controls, and the table it puts
// in before the selection, as one undo step.
#include <QToolButton>

#include "host/tests/DialogShots.h"
#include "tables/CInsertTableDlg.h"
#include "tables/tests/TableFixture.h"

namespace {

using D = CInsertTableDlg;

// Puts the caret in a lone paragraph before each test, so that the command has a text position to
// insert at.
struct InsertTable : TableTest {
    // The base SetUp comes first because it creates the frame and maps the commands that Run
    // sends.
    void SetUp() override {
        TableTest::SetUp();
        Load("<P>text</P>");
        ComPtr<IHTMLElement> p = Paragraph();
        host::PlaceCaretInElement(p.get());
    }
    // Looks the paragraph up in the current document on every call, since Load replaces the
    // document and an element kept from before would belong to the old one.
    ComPtr<IHTMLElement> Paragraph() {
        ComPtr<IHTMLElementCollection> ps;
        document->getElementsByTagName(Bstr("P").get(), ps.put());
        return tables::ItemAs<IHTMLElement>(ps.get(), 0);
    }
    // Runs Insert table answering its dialog with `steps`, then OK.
    void Insert(std::function<void(ui::Dialog&)> steps) {
        // The answer has to be registered before Run, because the dialog opens and ends inside
        // that call. The inner lambda holds its own copy of `steps`.
        shots->Steps(D::kTitle, [steps](ui::Dialog& dialog) {
            steps(dialog);
            dialog.Press(IDOK);
        });
        Run(32851);
    }
    // `arrow` is the object name of a button inside the spin control, here "up" or "down". A name
    // that matches no child gives a null pointer, so it must be exact.
    static void Spin(ui::Dialog& dialog, int spin, const char* arrow) {
        dialog.Control(spin)->findChild<QToolButton*>(arrow)->click();
    }

    host::testing::ScopedShotDriver shots{false};
};

// One row of the default table. The cells are written with align "middle" although the dialog
// starts with no cell alignment chosen.
const std::string kDefaultCells = "<TD align=\"middle\"></TD><TD align=\"middle\"></TD>";

TEST_F(InsertTable, TheDefaultsGiveATwoByTwoTableBeforeTheSelection) {
    shots->TakePictures(true);
    // These checks run while the dialog is open and before OK is pressed, so they read the fields
    // as the dialog filled them.
    Insert([](ui::Dialog& dialog) {
        EXPECT_EQ(dialog.Text(D::kRows), "2");
        EXPECT_EQ(dialog.Text(D::kWidth), "100%");
        EXPECT_EQ(dialog.Text(D::kWidthUnit), "percent");
        EXPECT_EQ(dialog.Text(D::kAlign), "center") << "the alignment a table gets untouched";
        EXPECT_EQ(dialog.CurSel(D::kCellAlign), -1);
        EXPECT_EQ(dialog.Count(D::kCellAlign), 9);
        EXPECT_EQ(dialog.ItemText(D::kBgColor, 15), "yellow");
        EXPECT_FALSE(dialog.IsChecked(D::kWrap));
    });
    ASSERT_EQ(shots->saved.size(), 1u);
    EXPECT_EQ(Body(),
              "<P><TABLE border=\"1\" cellPadding=\"0\" cellSpacing=\"0\" align=\"center\" "
              "width=\"100%\"><TBODY><TR>" +
                  kDefaultCells + "</TR><TR>" + kDefaultCells + "</TR></TBODY></TABLE>text</P>");
    // One Undo has to remove the table with its rows and cells, leaving the paragraph as loaded.
    EXPECT_TRUE(Undo());
    EXPECT_EQ(Body(), "<P>text</P>");

    // Selected text stays, after the new table.
    Load("<P>one two</P>");
    ComPtr<IHTMLTxtRange> range;
    ASSERT_EQ(host::GetSelectionRange(&range), S_OK);
    // The range first covers "one two"; moving its start by 4 characters drops "one " and leaves
    // "two" selected. The table must then land between the two words.
    ASSERT_EQ(range->moveToElementText(Paragraph().get()), S_OK);
    LONG moved = 0;
    range->moveStart(Bstr(u"character").get(), 4, &moved);
    ASSERT_EQ(range->select(), S_OK);
    // Fields are given here without a button, and the dialog is accepted, as the 1 by 1 table
    // below shows.
    shots->Queue({D::kTitle, {{D::kRows, std::string("1")}, {D::kColumns, std::string("1")}}});
    Run(32851);
    EXPECT_EQ(Body(),
              "<P>one <TABLE border=\"1\" cellPadding=\"0\" cellSpacing=\"0\" align=\"center\" "
              "width=\"100%\"><TBODY><TR><TD align=\"middle\"></TD></TR></TBODY></TABLE>two</P>");
}

// Each case changes some controls and states the start tags that must result; fields it leaves
// alone keep their defaults in those tags.
TEST_F(InsertTable, EveryControlGoesIntoTheTable) {
    struct Case {
        const char* name;
        std::function<void(ui::Dialog&)> steps;
        const char* table;  // the TABLE start tag
        const char* cell;   // each TD start tag
        int rows, columns;
    } cases[] = {
        {"pixels, 300 wide",
         [](ui::Dialog& d) {
             // A width in pixels is written with a space where the percent sign would stand, hence
             // "300 " in the expected tag. Changing the unit must leave the typed number alone.
             d.SetField(D::kWidth, std::string("300"));
             d.SetField(D::kWidthUnit, std::string("pixels"));
             EXPECT_EQ(d.Text(D::kWidth), "300");
         },
         "<TABLE border=\"1\" cellPadding=\"0\" cellSpacing=\"0\" align=\"center\" width=\"300 \">",
         "<TD align=\"middle\">", 2, 2},
        {"wrap once", [](ui::Dialog& d) { d.Press(D::kWrap); },
         "<TABLE border=\"1\" cellPadding=\"0\" cellSpacing=\"0\" align=\"center\" width=\"100%\">",
         "<TD noWrap=\"\" align=\"middle\">", 2, 2},
        {"wrap twice",
         [](ui::Dialog& d) {
             // The button toggles: one press gives noWrap, a second takes it away again.
             d.Press(D::kWrap);
             d.Press(D::kWrap);
         },
         "<TABLE border=\"1\" cellPadding=\"0\" cellSpacing=\"0\" align=\"center\" width=\"100%\">",
         "<TD align=\"middle\">", 2, 2},
        {"names, alignments, numbers typed and stepped",
         [](ui::Dialog& d) {
             d.SetField(D::kBgColor, std::string("navy"));
             d.SetField(D::kCellBorderColor, std::string("red"));
             d.SetField(D::kAlign, std::string("left"));
             d.SetField(D::kCellAlign, std::string("top"));
             // Text after the number is dropped here, so "4px" gives border 4. The property sheet
             // refuses the same text.
             d.SetField(D::kBorder, std::string("4px"));
             // From the defaults, rows step from 2 to 3, columns from 2 to 1 and padding from 0 to
             // -1, which gives the 3 by 1 table expected below.
             Spin(d, D::kRowsSpin, "up");
             Spin(d, D::kColumnsSpin, "down");
             Spin(d, D::kPaddingSpin, "down");  // below 0: no limit
             EXPECT_EQ(d.Text(D::kPadding), "-1");
         },
         "<TABLE border=\"4\" cellPadding=\"-1\" cellSpacing=\"0\" bgColor=\"navy\" align=\"left\" "
         "width=\"100%\">",
         "<TD borderColor=\"red\" align=\"top\">", 3, 1},
        {"colours and a picture from the choosers",
         [this](ui::Dialog& d) {
             // The chooser opens inside Press, so its answer must be queued first.
             shots->Queue({ui::kColorDialogTitle, {{ui::kColorField, std::string("#ff8000")}}});
             d.Press(D::kBgBrowse);
             EXPECT_EQ(d.Text(D::kBgColor), "#ff8000");
             shots->Queue({ui::kOpenDialogTitle, {{ui::kFileNameField, std::string("/p/a.bmp")}}});
             d.Press(D::kImageBrowse);
             EXPECT_EQ(d.Text(D::kImage), "/p/a.bmp");
             d.Press(D::kCellBgBrowse);  // the chooser cancelled: nothing
         },
         "<TABLE border=\"1\" cellPadding=\"0\" cellSpacing=\"0\" bgColor=\"#ff8000\" "
         "background=\"/p/a.bmp\" align=\"center\" width=\"100%\">",
         "<TD align=\"middle\">", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("<P>text</P>");
        // Load has just made a new document, so the caret must be placed again.
        host::PlaceCaretInElement(Paragraph().get());
        Insert(c.steps);
        // Builds the expected rows from the cell's start tag. With 3 rows and 1 column that is
        // three TR elements holding one empty TD each.
        std::string rows;
        for (int r = 0; r < c.rows; ++r) {
            rows += "<TR>";
            for (int i = 0; i < c.columns; ++i) rows += std::string(c.cell) + "</TD>";
            rows += "</TR>";
        }
        EXPECT_EQ(Body(),
                  "<P>" + std::string(c.table) + "<TBODY>" + rows + "</TBODY></TABLE>text</P>");
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_EQ(shots->Problems().size(), 0u) << shots->Problems().front();
    }
}

// Insert table follows the engine's rule, not the table rule: it is on
// outside any table, and off when the document is not in design mode.
TEST_F(InsertTable, EnabledByTheEngineOutsideTables) {
    // The item starts disabled, so a true result can only come from UpdateCommand.
    auto enabled = [this](unsigned id) {
        ui::MenuItem item;
        item.id = id;
        item.enabled = false;
        ui::MenuCommandUI ui(item);
        frame->UpdateCommand(ui);
        return item.enabled;
    };
    EXPECT_TRUE(enabled(32851));
    EXPECT_FALSE(enabled(32865)) << "the caret is in no cell";
    ASSERT_EQ(document->put_designMode(Bstr("Off").get()), S_OK);
    EXPECT_FALSE(enabled(32851));
}

TEST_F(InsertTable, NothingAfterCancelOrWithoutATextSelection) {
    // The row count is changed before Cancel, so a dialog that wrote its fields anyway would show
    // in the body.
    shots->Queue({D::kTitle, {{D::kRows, std::string("5")}}, IDCANCEL});
    Run(32851);
    EXPECT_EQ(Body(), "<P>text</P>");

    // A control selection gives no text range.
    Load("<P>a<IMG src=x.gif>b</P>");
    ComPtr<IHTMLElement> body;
    document->get_body(body.put());
    ComPtr<IHTMLBodyElement> bodyElement;
    body.As(&bodyElement);
    ComPtr<IDispatch> made;
    // The control range comes back as IDispatch and is queried for IHTMLControlRange before the
    // image can be added and selected.
    bodyElement->createControlRange(made.put());
    ComPtr<IHTMLControlRange> controls;
    made.As(&controls);
    ComPtr<IHTMLElementCollection> images;
    document->getElementsByTagName(Bstr("IMG").get(), images.put());
    controls->add(tables::ItemAs<IHTMLElement>(images.get(), 0).get());
    controls->select();
    shots->Queue({D::kTitle, {}, IDOK});
    Run(32851);
    EXPECT_EQ(shots->Dialogs().back(), D::kTitle) << "the dialog still opens";
    // The quotes around the source come from the engine writing the body back; no table was added,
    // although OK was pressed.
    EXPECT_EQ(Body(), "<P>a<IMG src=\"x.gif\">b</P>");
}

}  // namespace
