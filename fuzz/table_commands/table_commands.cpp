// Random tables (spans, header cells, ragged rows, empty rows) and random
// table commands with the caret in random cells, Insert table and Table
// properties among them with random answers to their dialogs. A refused
// command must change nothing, every command must be at most one undo step,
// and undoing them all must give back the first markup exactly.
#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/EngineOperations.h"
#include "host/tests/StandInBrowser.h"
#include "platform/com/Bstr.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/html/com/ElementObject.h"
#include "platform/html/edit/EditContext.h"
#include "platform/html/edit/TreeCheck.h"
#include "platform/ui/ScriptedUiDriver.h"
#include "tables/CellMerging.h"
#include "tables/CellSplitting.h"
#include "tables/ColumnOperations.h"
#include "tables/RowOperations.h"
#include "tables/TableInsertion.h"
#include "tables/TableItems.h"
#include "tables/TableProperties.h"

namespace {

class Input {
  public:
    Input(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    bool empty() const { return n_ == 0; }
    uint8_t Byte() {
        if (!n_) return 0;
        --n_;
        return *d_++;
    }

  private:
    const uint8_t* d_;
    size_t n_;
};

using Handler = void (*)();
constexpr Handler kCommands[] = {
    &tables::OnInsertRowAbove,    &tables::OnInsertRowBelow,
    &tables::OnRemoveRow,         &tables::OnMoveRowUp,
    &tables::OnMoveRowDown,       &tables::OnInsertColumnLeft,
    &tables::OnInsertColumnRight, &tables::OnRemoveColumn,
    &tables::OnMoveColumnLeft,    &tables::OnMoveColumnRight,
    &tables::OnMergeCellRight,    &tables::OnMergeCellLeft,
    &tables::OnMergeCellUp,       &tables::OnMergeCellDown,
    &tables::OnSplitCellIntoRows, &tables::OnSplitCellIntoColumns,
    &tables::OnInsertTable,       &tables::OnTableProperties,
};

// An answer to the dialog `title`: a few fields of either dialog, with
// values a user could type (numbers out of range, no integer, colours,
// units), then OK. A field the dialog lacks cancels it.
void QueueAnswer(Input& in, ui::ScriptedUiDriver& driver, const char* title) {
    static const int kFields[] = {150, 151, 185, 155, 154, 177, 157, 161, 153,
                                  152, 170, 181, 160, 186, 188, 197, 175};
    static const char* kValues[] = {"0",       "1",      "2",    "3",       "-1",  "70000", "x", "",
                                    "percent", "pixels", "navy", "#ff8000", "top", "left",  "4 "};
    ui::ScriptedAnswer answer;
    const int fields = in.Byte() % 4;
    for (int i = 0; i < fields; ++i) {
        const int id = kFields[in.Byte() % std::size(kFields)];
        std::string value = kValues[in.Byte() % std::size(kValues)];
        // Insert table's rows and columns stay small, so a step stays quick.
        if ((id == 150 || id == 151) && value == "70000") value = "5";
        if (id == 185)
            answer.fields[id] = value.size() % 2 == 1;
        else
            answer.fields[id] = value;
    }
    answer.title = title;
    driver.Queue(answer);
}

// Up to 6 rows of up to 5 cells, spans up to 4 (sometimes 0 or huge).
std::string RandomTable(Input& in) {
    std::string markup = "<TABLE><TBODY>";
    const int rows = 1 + in.Byte() % 6;
    int text = 0;
    for (int r = 0; r < rows; ++r) {
        markup += "<TR>";
        const int cells = in.Byte() % 6;
        for (int i = 0; i < cells; ++i) {
            const uint8_t shape = in.Byte();
            const char* tag = shape & 0x80 ? "TH" : "TD";
            markup += std::string("<") + tag;
            auto span = [&](const char* name, int bits) {
                if (bits == 0) return;
                const char* values[] = {"", "2", "3", "4", "0", "70000", "2", "3"};
                markup += std::string(" ") + name + "=" + values[bits];
            };
            span("rowspan", shape & 7);
            span("colspan", (shape >> 3) & 7);
            markup += ">" + std::to_string(text++) + "</" + tag + ">";
        }
        markup += "</TR>";
    }
    return markup + "</TBODY></TABLE>";
}

std::string Body() {
    Bstr markup;
    host::ReadMarkup(true, markup.put());
    return markup.Utf8();
}

// TABLE_COMMANDS_TRACE=1 prints each step, to turn a crash into a test case.
bool Tracing() {
    static const bool on = std::getenv("TABLE_COMMANDS_TRACE") != nullptr;
    return on;
}

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "table_commands: %s\n", what);
        std::abort();
    }
}

}  // namespace

// Fontconfig keeps what Qt's font database asked it for (the dialogs' fonts)
// until exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "table_commands";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
    Input in(data, size);
    ui::ScopedScriptedDriver driver;
    ComPtr<IHTMLDocument2> document = html::DocumentObject::Wrap(html::Document::Parse(u"").get());
    host::Engine().document = document;
    host::Engine().browser = host::testing::StandInBrowser(document);
    document->QueryInterface(IID_PPV_ARGS(host::Engine().commandTarget.put()));
    document->put_designMode(Bstr("On").get());
    ComPtr<IHTMLElement> body;
    document->get_body(body.put());
    body->put_innerHTML(Bstr(RandomTable(in)).get());
    const std::string first = Body();
    if (Tracing()) std::fprintf(stderr, "start: %s\n", first.c_str());
    html::Document* doc = html::ElementObject::ElementOf(body.get())->document();

    ComPtr<IHTMLElementCollection> tableList;
    int changes = 0;
    for (int step = 0; step < 12 && !in.empty(); ++step) {
        document->getElementsByTagName(Bstr("TABLE").get(), tableList.put());
        ComPtr<IHTMLTable> table = tables::ItemAs<IHTMLTable>(tableList.get(), 0);
        if (!table) break;
        ComPtr<IHTMLElementCollection> rows = tables::RowsOf(table.get());
        const int32_t rowCount = tables::LengthOf(rows.get());
        if (rowCount == 0) break;
        const int32_t rowAt = in.Byte() % rowCount;
        auto row = tables::ItemAs<IHTMLTableRow>(rows.get(), rowAt);
        ComPtr<IHTMLElementCollection> cells = tables::CellsOf(row.get());
        const int32_t cellCount = tables::LengthOf(cells.get());
        const int32_t cellAt = cellCount > 0 ? in.Byte() % cellCount : -1;
        if (cellAt >= 0)
            host::PlaceCaretInElement(tables::ItemAs<IHTMLElement>(cells.get(), cellAt).get());
        const std::string before = Body();
        const size_t boxes = driver->Boxes().size();
        const size_t steps = html::EditContext::For(doc)->undo().undoCount();
        const size_t command = in.Byte() % std::size(kCommands);
        if (kCommands[command] == &tables::OnInsertTable)
            QueueAnswer(in, *driver, "Insert Table Dialog");
        if (kCommands[command] == &tables::OnTableProperties)
            QueueAnswer(in, *driver, "Properties");
        kCommands[command]();
        const std::string after = Body();
        if (Tracing())
            std::fprintf(stderr, "cell %d of row %d, command %zu: %s\n", cellAt, rowAt, command,
                         after.c_str());
        if (driver->Boxes().size() != boxes) Check(after == before, "a refusal changed the table");
        const size_t made = html::EditContext::For(doc)->undo().undoCount() - steps;
        Check(made <= 1, "a command made more than one undo step");
        Check(made == 1 || after == before, "a change made no undo step");
        changes += static_cast<int>(made);
        auto context = html::EditContext::For(doc);
        Check(html::TreeCheck::Check(doc, context->pointers()).empty(), "the tree is unsound");
    }
    for (int i = 0; i < changes; ++i)
        host::Engine().commandTarget->Exec(nullptr, OLECMDID_UNDO, 0, nullptr, nullptr);
    if (Tracing()) std::fprintf(stderr, "undone %d: %s\n", changes, Body().c_str());
    Check(Body() == first, "undo did not give back the first markup");
    host::ClearEngine();
    // No event loop runs here: what the dialogs left to delete goes now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
