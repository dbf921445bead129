// The table commands are on while the caret is in a cell of a document in
// design mode that is not loading, and do nothing where they have no body
// cell to act on.
#include "frame/CViewTabs.h"
#include "platform/html/com/EditInterfaces.h"
#include "tables/tests/TableFixture.h"

namespace {

constexpr unsigned kTableCommands[] = {32827, 32828, 32829, 32830, 32831, 32832,
                                       32833, 32834, 32835, 32836, 32837, 32838,
                                       32839, 32840, 32859, 32861, 32865};

using TableEnabling = TableTest;

// The commands enabled now, as a menu's items would show them.
int Enabled(CNSDIMenuFrameWnd& frame) {
    int on = 0;
    for (unsigned id : kTableCommands) {
        ui::MenuItem item;
        item.id = id;
        item.enabled = false;
        ui::MenuCommandUI ui(item);
        frame.UpdateCommand(ui);
        on += item.enabled;
    }
    return on;
}

TEST_F(TableEnabling, OnInABodyCellOfADesignDocumentNotLoading) {
    Load("<P id=p>text</P>" + T("<TR><TD>a</TD><TD><P>b</P></TD></TR>"));
    CaretIn(0, 1);
    EXPECT_EQ(Enabled(*frame), 17) << "also inside a paragraph of the cell";
    frame->Settings().busy = 1;
    EXPECT_EQ(Enabled(*frame), 0) << "loading";
    frame->Settings().busy = 0;
    document->put_designMode(Bstr("Off").get());
    EXPECT_EQ(Enabled(*frame), 0) << "not in design mode";
    document->put_designMode(Bstr("On").get());

    ComPtr<IHTMLElement> p;
    document->getElementById(Bstr("p").get(), p.put());
    host::PlaceCaretInElement(p.get());
    EXPECT_EQ(Enabled(*frame), 0) << "outside the table";

    // A selected table is a control selection: no text range, no cell.
    ComPtr<IHTMLElement> body;
    document->get_body(body.put());
    ComPtr<IHTMLBodyElement> bodyElement;
    ASSERT_EQ(body.As(&bodyElement), S_OK);
    ComPtr<IDispatch> made;
    ASSERT_EQ(bodyElement->createControlRange(made.put()), S_OK);
    ComPtr<IHTMLControlRange> controls;
    ASSERT_EQ(made.As(&controls), S_OK);
    ComPtr<IHTMLElement> table;
    ASSERT_EQ(Table().As(&table), S_OK);
    ASSERT_EQ(controls->add(table.get()), S_OK);
    ASSERT_EQ(controls->select(), S_OK);
    EXPECT_EQ(Enabled(*frame), 0) << "a control selection";

    host::ClearEngine();
    EXPECT_EQ(Enabled(*frame), 0) << "no engine";
    for (unsigned id : kTableCommands) Run(id);  // and nothing happens
}

TEST_F(TableEnabling, HeaderCellsAndHeadRowsGiveNoContext) {
    const std::string markup =
        "<TABLE><THEAD><TR><TD>h</TD></TR></THEAD><TBODY><TR><TH>x</TH>"
        "<TD>y</TD></TR></TBODY></TABLE>";
    Load(markup);
    const std::string before = Body();
    CaretIn(1, 0);  // the TH, in no TD
    EXPECT_EQ(Enabled(*frame), 0);
    CaretIn(0, 0);  // a TD of the head
    EXPECT_EQ(Enabled(*frame), 17) << "enabled there, though the commands do nothing";
    for (unsigned id : kTableCommands) Run(id);
    EXPECT_EQ(Body(), before);
    EXPECT_EQ(Boxes(), "");

    Load(T("<TR><TD><TABLE><TBODY><TR><TH>inner</TH></TR></TBODY></TABLE></TD><TD>b</TD></TR>"));
    CaretIn(0, 0, 1);  // a TH of a table inside a TD: the outer cell counts
    EXPECT_EQ(Enabled(*frame), 17);
    Run(32835);  // merge right: the outer cell takes b in
    EXPECT_EQ(Body(), T("<TR><TD colSpan=\"2\"><TABLE><TBODY><TR><TH>inner</TH></TR></TBODY>"
                        "</TABLE>b</TD></TR>"));
}

}  // namespace
