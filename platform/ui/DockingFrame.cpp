/*
 * Docks and lists a frame's toolbars, and turns their layout into a self-checked byte record and
 * back. SaveBarState puts what SaveLayout builds into the profile; LoadBarState fetches it and
 * hands it to RestoreLayout. Both sides must agree on the order and width of the fields.
 * RestoreLayout parses the whole record before it lets Qt move a bar.
 */
#include "platform/ui/DockingFrame.h"

#include <QDataStream>
#include <QIODevice>
#include <set>
#include <string>

#include "platform/ui/AppProfile.h"
#include "platform/ui/ToolBar.h"

namespace ui {
namespace {

// The record: a mark, a version, the bars it covers (identifier and whether
// shown), Qt's own state of the docks, and a check of all that.
constexpr char kMark[] = "CURATBAR";
constexpr quint32 kVersion = 1;
constexpr quint32 kMaxBars = 4096;
constexpr int kQtStateVersion = 1;

// FNV-1a over the record, so a changed byte anywhere is found: Qt's own
// state has no check of its own and applies much of what it can parse.
quint32 Check(const char* data, qsizetype size) {
    quint32 h = 2166136261u;
    // The cast keeps a negative char from being sign-extended into the upper bits of the hash.
    for (qsizetype i = 0; i < size; ++i) h = (h ^ static_cast<quint8>(data[i])) * 16777619u;
    return h;
}

// Saving and loading share this: "Main" becomes the section "Main-Summary" both ways.
std::string Section(const char* name) {
    return std::string(name) + "-Summary";
}

}  // namespace

DockingFrame::DockingFrame(QWidget* parent) : QMainWindow(parent) {
    // QMainWindow is a top-level window even with a parent; this embeds it in the parent instead.
    if (parent) setWindowFlags(Qt::Widget);
    setDockNestingEnabled(false);
    // Bars move at once, as docking bars do on the platform.
    setAnimated(false);
}

void DockingFrame::DockControlBar(ToolBar* bar, Qt::ToolBarArea area) {
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    bar->setMovable(true);
    bar->setFloatable(true);
    // Without the break the bar would join the last row already there.
    if (HasBarsIn(area)) addToolBarBreak(area);
    addToolBar(area, bar);
}

void DockingFrame::AddHiddenBar(ToolBar* bar) {
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    bar->setMovable(true);
    bar->hide();
    Qt::ToolBarArea area = Qt::TopToolBarArea;
    if (HasBarsIn(area)) addToolBarBreak(area);
    addToolBar(area, bar);
    bar->hide();
}

bool DockingFrame::HasBarsIn(Qt::ToolBarArea area) const {
    // findChildren searches the whole tree, so the parent test leaves out bars of nested widgets.
    for (QToolBar* bar : findChildren<QToolBar*>())
        if (bar->parentWidget() == this && !bar->isFloating() && toolBarArea(bar) == area)
            return true;
    return false;
}

void DockingFrame::ShowControlBar(ToolBar* bar, bool show) {
    if (bar) bar->setVisible(show);
}

ToolBar* DockingFrame::ControlBar(int barId) const {
    for (ToolBar* bar : ControlBars())
        if (bar->BarId() == barId) return bar;
    return nullptr;
}

std::vector<ToolBar*> DockingFrame::ControlBars() const {
    std::vector<ToolBar*> bars;
    for (ToolBar* bar : findChildren<ToolBar*>()) bars.push_back(bar);
    return bars;
}

QByteArray DockingFrame::SaveLayout() const {
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out.writeRawData(kMark, 8);
    std::vector<ToolBar*> bars = ControlBars();
    out << kVersion << static_cast<quint32>(bars.size());
    // isHidden is the bar's own flag, so bars count as shown even while the frame itself is not
    // yet visible.
    for (ToolBar* bar : bars) out << static_cast<qint32>(bar->BarId()) << !bar->isHidden();
    out << saveState(kQtStateVersion);
    // The argument is worked out before the stream appends, so the check covers everything up to
    // here but not itself.
    out << Check(record.constData(), record.size());
    return record;
}

LayoutResult DockingFrame::RestoreLayout(const QByteArray& record) {
    // The mark (8 bytes) and the check (4) are the least a record can hold; empty input ends here
    // too.
    if (record.size() < 12) return LayoutResult::Damaged;
    QByteArray body = record.left(record.size() - 4);
    QDataStream check(record.right(4));
    quint32 expected = 0;
    check >> expected;
    if (expected != Check(body.constData(), body.size())) return LayoutResult::Damaged;
    QDataStream in(body);
    in.setVersion(QDataStream::Qt_6_0);
    char mark[8];
    if (in.readRawData(mark, 8) != 8 || std::string(mark, 8) != kMark) return LayoutResult::Damaged;
    quint32 version = 0, count = 0;
    in >> version >> count;
    if (in.status() != QDataStream::Ok || version != kVersion || count > kMaxBars)
        return LayoutResult::Damaged;
    std::set<int> known;
    for (ToolBar* bar : ControlBars()) known.insert(bar->BarId());
    bool unknown = false;
    for (quint32 i = 0; i < count; ++i) {
        qint32 id = 0;
        bool shown = false;
        in >> id >> shown;
        if (in.status() != QDataStream::Ok) return LayoutResult::Damaged;
        // Noted rather than returned at once, so a record that is also malformed reports Damaged.
        // `shown` is read to step past it; visibility comes back through Qt's state.
        unknown = unknown || !known.count(id);
    }
    QByteArray state;
    in >> state;
    // Leftover bytes are refused as well as missing ones.
    if (in.status() != QDataStream::Ok || !in.atEnd()) return LayoutResult::Damaged;
    if (unknown) return LayoutResult::UnknownBar;
    return restoreState(state, kQtStateVersion) ? LayoutResult::Restored : LayoutResult::Damaged;
}

bool DockingFrame::SaveBarState(const char* name) const {
    QByteArray record = SaveLayout();
    return WriteProfileBinary(Section(name).c_str(), "Layout",
                              std::vector<uint8_t>(record.begin(), record.end()));
}

LayoutResult DockingFrame::LoadBarState(const char* name) {
    std::vector<uint8_t> data;
    if (!GetProfileBinary(Section(name).c_str(), "Layout", &data)) return LayoutResult::Missing;
    return RestoreLayout(QByteArray(reinterpret_cast<const char*>(data.data()),
                                    static_cast<qsizetype>(data.size())));
}

}  // namespace ui
