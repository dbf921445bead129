// The table commands on big tables: tables of 250 to 2,000 rows of 20
// columns, with a cell two rows tall every tenth row and one two columns
// wide every seventh, the caret in a middle row. Building the slot map, and
// each command (its undo is not timed), Table properties answered with OK
// (both pages read from the table, shown and written back). Each is
// reported against the row count, so a command that grew faster than the
// table would show it.
//
//   table_commands_bench [--benchmark_repetitions=5 ...]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "host/EngineOperations.h"
#include "host/tests/StandInBrowser.h"
#include "platform/com/Bstr.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/ui/ScriptedUiDriver.h"
#include "tables/CTableGrid.h"
#include "tables/CellMerging.h"
#include "tables/CellSplitting.h"
#include "tables/ColumnOperations.h"
#include "tables/RowOperations.h"
#include "tables/TableItems.h"
#include "tables/TableProperties.h"

namespace {

std::string BigTable(int rows) {
    std::string m = "<TABLE border=1>";
    for (int r = 0; r < rows; ++r) {
        m += "<TR>";
        const bool tall = r % 10 == 0, underTall = r % 10 == 1, wide = r % 7 == 3;
        for (int c = underTall ? 1 : 0; c < 20; ++c) {
            if (wide && c == 6) continue;
            m += "<TD";
            if (tall && c == 0) m += " rowspan=2";
            if (wide && c == 5) m += " colspan=2";
            m += ">" + std::to_string(r) + "." + std::to_string(c) + "</TD>";
        }
        m += "</TR>";
    }
    return m + "</TABLE>";
}

// The engine on a document holding one big table, in design mode.
struct Engine {
    explicit Engine(int rows) {
        document = html::DocumentObject::Wrap(html::Document::Parse(u"").get());
        host::Engine().document = document;
        host::Engine().browser = host::testing::StandInBrowser(document);
        document->QueryInterface(IID_PPV_ARGS(host::Engine().commandTarget.put()));
        document->put_designMode(Bstr("On").get());
        ComPtr<IHTMLElement> body;
        document->get_body(body.put());
        body->put_innerHTML(Bstr(BigTable(rows)).get());
        ComPtr<IHTMLElementCollection> tables;
        document->getElementsByTagName(Bstr("TABLE").get(), tables.put());
        table = tables::ItemAs<IHTMLTable>(tables.get(), 0);
    }
    ~Engine() { host::ClearEngine(); }
    // The caret in cell 10 of row `row` (a row of 20 single cells).
    void Caret(int row) {
        auto r = tables::ItemAs<IHTMLTableRow>(tables::RowsOf(table.get()).get(), row);
        auto cell = tables::ItemAs<IHTMLElement>(tables::CellsOf(r.get()).get(), 10);
        host::PlaceCaretInElement(cell.get());
    }
    void Undo() { host::Engine().commandTarget->Exec(nullptr, OLECMDID_UNDO, 0, nullptr, nullptr); }

    ComPtr<IHTMLDocument2> document;
    ComPtr<IHTMLTable> table;
};

// Rows 504 to 506 of a 1,000-row table hold 20 single cells each; the same
// place, in proportion, for the other sizes.
int MiddleRow(int rows) {
    return rows / 2 + 5 - (rows / 2) % 10;
}

void SlotMap(benchmark::State& state) {
    Engine engine(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        tables::CTableGrid grid(engine.table.get());
        benchmark::DoNotOptimize(grid.slot(0, 0));
    }
    state.SetComplexityN(state.range(0));
}

template <void (*Command)(), bool kAnswered = false>
void Table(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    ui::ScopedScriptedDriver driver;  // a refusal would be a mistake of the bench: counted below
    Engine engine(rows);
    const int row = MiddleRow(rows);
    engine.Caret(row);
    for (auto _ : state) {
        if (kAnswered) {
            state.PauseTiming();
            driver->Queue({"Properties", {}, 1});
            state.ResumeTiming();
        }
        Command();
        state.PauseTiming();
        engine.Undo();
        engine.Caret(row);
        state.ResumeTiming();
    }
    state.counters["refused"] = static_cast<double>(driver->Boxes().size());
    state.SetComplexityN(rows);
}

#define TABLE_BENCH(f)                  \
    BENCHMARK(f)                        \
        ->Unit(benchmark::kMillisecond) \
        ->Arg(250)                      \
        ->Arg(500)                      \
        ->Arg(1000)                     \
        ->Arg(2000)                     \
        ->Complexity()

TABLE_BENCH(SlotMap);
TABLE_BENCH(Table<&tables::OnInsertRowAbove>)->Name("InsertRowAbove");
TABLE_BENCH(Table<&tables::OnInsertRowBelow>)->Name("InsertRowBelow");
TABLE_BENCH(Table<&tables::OnRemoveRow>)->Name("RemoveRow");
TABLE_BENCH(Table<&tables::OnMoveRowUp>)->Name("MoveRowUp");
TABLE_BENCH(Table<&tables::OnMoveRowDown>)->Name("MoveRowDown");
TABLE_BENCH(Table<&tables::OnInsertColumnLeft>)->Name("InsertColumnLeft");
TABLE_BENCH(Table<&tables::OnInsertColumnRight>)->Name("InsertColumnRight");
TABLE_BENCH(Table<&tables::OnRemoveColumn>)->Name("RemoveColumn");
TABLE_BENCH(Table<&tables::OnMoveColumnLeft>)->Name("MoveColumnLeft");
TABLE_BENCH(Table<&tables::OnMoveColumnRight>)->Name("MoveColumnRight");
TABLE_BENCH(Table<&tables::OnMergeCellRight>)->Name("MergeCellRight");
TABLE_BENCH(Table<&tables::OnMergeCellLeft>)->Name("MergeCellLeft");
TABLE_BENCH(Table<&tables::OnMergeCellUp>)->Name("MergeCellUp");
TABLE_BENCH(Table<&tables::OnMergeCellDown>)->Name("MergeCellDown");
TABLE_BENCH(Table<&tables::OnSplitCellIntoRows>)->Name("SplitCellIntoRows");
TABLE_BENCH(Table<&tables::OnSplitCellIntoColumns>)->Name("SplitCellIntoColumns");
TABLE_BENCH((Table<&tables::OnTableProperties, true>))->Name("TableProperties");

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);  // the property sheet is a dialog
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
