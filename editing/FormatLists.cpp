#include "editing/FormatLists.h"

#include <optional>
#include <string>

#include "frame/CComboBoxXP.h"
#include "frame/CNSDIMenuFrameWnd.h"
#include "host/EngineOperations.h"
#include "platform/com/Bstr.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"
#include "platform/html/commands/CommandIds.h"

namespace editing::format_lists {
namespace {

// The engine's current value of one of its commands (an Exec with only an
// output argument), when it is of the type asked for.
std::optional<int32_t> EngineNumber(DWORD command) {
    Variant out;
    if (FAILED(host::ExecCommand(command, nullptr, &out)) || out.vt != VT_I4) return std::nullopt;
    return out.lVal;
}

std::optional<QString> EngineText(DWORD command) {
    Variant out;
    if (FAILED(host::ExecCommand(command, nullptr, &out)) || out.vt != VT_BSTR) return std::nullopt;
    return QString::fromStdU16String(
        std::u16string(out.bstrVal ? out.bstrVal : u"", SysStringLen(out.bstrVal)));
}

CComboBoxXP* List(CNSDIMenuFrameWnd& frame, unsigned id) {
    return qobject_cast<CComboBoxXP*>(frame.Combo(id));
}

void SelectText(CNSDIMenuFrameWnd& frame, unsigned id, const std::optional<QString>& text) {
    CComboBoxXP* list = List(frame, id);
    if (text && list) list->SelectString(*text);
}

}  // namespace

void FillBlockFormats(CNSDIMenuFrameWnd& frame) {
    CComboBoxXP* list = List(frame, CNSDIMenuFrameWnd::kBlockFormatCombo);
    if (!list || !host::EngineReady()) return;
    list->clear();
    Variant out;
    if (FAILED(host::ExecCommand(html::IDM_GETBLOCKFMTS, nullptr, &out)) ||
        out.vt != (VT_ARRAY | VT_BSTR) || !out.parray)
        return;
    LONG low = 0, high = -1;
    SafeArrayGetLBound(out.parray, 1, &low);
    SafeArrayGetUBound(out.parray, 1, &high);
    int data = 1;
    for (LONG i = low; i <= high; ++i) {
        Bstr name;
        if (FAILED(SafeArrayGetElement(out.parray, &i, name.put()))) continue;
        list->addItem(QString::fromStdU16String(std::u16string(name.View())), data++);
    }
    list->setCurrentIndex(-1);
}

void SelectFontEntries(CNSDIMenuFrameWnd& frame) {
    if (!host::EngineReady()) return;
    if (std::optional<int32_t> size = EngineNumber(html::IDM_FONTSIZE))
        SelectText(frame, CNSDIMenuFrameWnd::kSizeCombo, QString::number(*size));
    SelectText(frame, CNSDIMenuFrameWnd::kFontCombo, EngineText(html::IDM_FONTNAME));
}

void SelectAllEntries(CNSDIMenuFrameWnd& frame) {
    SelectFontEntries(frame);
    if (!host::EngineReady()) return;
    SelectText(frame, CNSDIMenuFrameWnd::kBlockFormatCombo, EngineText(html::IDM_BLOCKFMT));
}

void SynchroniseOnce(CNSDIMenuFrameWnd& frame) {
    SelectFontEntries(frame);
    if (std::optional<int32_t> color = EngineNumber(html::IDM_FORECOLOR))
        frame.Settings().textColor = static_cast<COLORREF>(*color);
    if (std::optional<int32_t> color = EngineNumber(html::IDM_BACKCOLOR))
        frame.Settings().backColor = static_cast<COLORREF>(*color);
}

}  // namespace editing::format_lists
