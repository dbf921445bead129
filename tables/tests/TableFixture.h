#pragma once
// A frame offscreen with the table commands mapped, in a fresh registry,
// with a scripted UI driver, and the engine on a real document in design
// mode: a test loads a body, puts the caret in a cell by its row and index,
// sends a command by its identifier and reads the body back.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>

#include "frame/CNSDIMenuFrameWnd.h"
#include "host/EngineOperations.h"
#include "host/tests/StandInBrowser.h"
#include "platform/com/Bstr.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/registry/tests/TempRegistry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScriptedUiDriver.h"
#include "tables/TableCommands.h"
#include "tables/TableItems.h"

// A table body: "<TABLE><TBODY>" rows "</TBODY></TABLE>", as the engine
// writes a table back.
inline std::string T(const std::string& rows) {
    return "<TABLE><TBODY>" + rows + "</TBODY></TABLE>";
}

class TableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host.resize(760, 560);
        frame = CNSDIMenuFrameWnd::Create(&host, nullptr, {});
        ASSERT_TRUE(frame);
        tables::MapTableCommands(*frame);
    }
    void TearDown() override {
        frame.reset();
        host::ClearEngine();
    }

    void Load(const std::string& body) {
        document = html::DocumentObject::Wrap(html::Document::Parse(u"").get());
        host::Engine().document = document;
        host::Engine().browser = host::testing::StandInBrowser(document);
        ASSERT_EQ(document->QueryInterface(IID_PPV_ARGS(host::Engine().commandTarget.put())), S_OK);
        ASSERT_EQ(document->put_designMode(Bstr("On").get()), S_OK);
        ComPtr<IHTMLElement> b;
        ASSERT_EQ(document->get_body(b.put()), S_OK);
        ASSERT_EQ(b->put_innerHTML(Bstr(body).get()), S_OK);
    }

    ComPtr<IHTMLTable> Table(int index = 0) {
        ComPtr<IHTMLElementCollection> tables;
        document->getElementsByTagName(Bstr("TABLE").get(), tables.put());
        return tables::ItemAs<IHTMLTable>(tables.get(), index);
    }
    ComPtr<IHTMLElement> CellElement(int row, int cell, int table = 0) {
        auto r = tables::ItemAs<IHTMLTableRow>(tables::RowsOf(Table(table).get()).get(), row);
        return tables::ItemAs<IHTMLElement>(tables::CellsOf(r.get()).get(), cell);
    }
    void CaretIn(int row, int cell, int table = 0) {
        ComPtr<IHTMLElement> at = CellElement(row, cell, table);
        ASSERT_TRUE(at) << "no cell " << row << ", " << cell;
        ASSERT_EQ(host::PlaceCaretInElement(at.get()), S_OK);
    }
    // The text of the cell that holds the caret ("" outside a cell).
    std::string CaretCellText() {
        ComPtr<IHTMLElement> at;
        if (FAILED(host::ElementAtCaret(&at))) return "";
        Bstr text;
        at->get_innerText(text.put());
        return text.Utf8();
    }

    void Run(unsigned id) { ASSERT_TRUE(frame->Commands().Route(id)) << id; }
    bool Undo() {
        return SUCCEEDED(
            host::Engine().commandTarget->Exec(nullptr, OLECMDID_UNDO, 0, nullptr, nullptr));
    }
    std::string Body() {
        Bstr markup;
        host::ReadMarkup(true, markup.put());
        return markup.Utf8();
    }
    // The texts of the message boxes shown so far, joined by '|'.
    std::string Boxes() {
        std::string texts;
        for (const auto& box : driver->Boxes()) texts += (texts.empty() ? "" : "|") + box.text;
        return texts;
    }

    TempRegistry registry;
    ui::ScopedScriptedDriver driver;
    QWidget host;
    std::unique_ptr<CNSDIMenuFrameWnd> frame;
    ComPtr<IHTMLDocument2> document;
};

// "Markup in, command, markup out": the body, the cell the caret starts in,
// the command, and the body after it (empty: unchanged) with the message
// box it shows (null: none). One Undo must give the first body back.
struct Golden {
    const char* name;
    std::string in;
    int row, cell;
    unsigned command;
    std::string out;
    const char* box = nullptr;
};

class TableGoldenTest : public TableTest {
  protected:
    void Check(const Golden& g) {
        SCOPED_TRACE(g.name);
        Load(g.in);
        const std::string before = Body();
        CaretIn(g.row, g.cell);
        const size_t boxes = driver->Boxes().size();
        Run(g.command);
        EXPECT_EQ(Body(), g.out.empty() ? before : g.out);
        const auto& shown = driver->Boxes();
        if (g.box) {
            ASSERT_EQ(shown.size(), boxes + 1);
            EXPECT_EQ(shown.back().text, g.box);
            EXPECT_EQ(shown.back().type, MB_OK | MB_ICONSTOP);
        } else {
            EXPECT_EQ(shown.size(), boxes) << shown.back().text;
        }
        if (Body() != before) {
            EXPECT_TRUE(Undo());
            EXPECT_EQ(Body(), before) << "one Undo takes the command back";
        }
    }
};
