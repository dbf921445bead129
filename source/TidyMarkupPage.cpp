/*
 * Shows the document type, four check boxes and the tag lists, and writes them back on Save. The
 * values have two homes: the document type and check boxes go to the process-wide option set, the
 * tag lists to the runner given at construction. Saving can also lengthen the document type list,
 * which lives only in this page's control.
 */
#include "source/TidyMarkupPage.h"

#include <QString>

#include "source/TidyRunner.h"

namespace {

using ui::ControlKind;

const TidyPage::CheckOption kChecks[] = {
    {229, TidyOpt::TidyMark},
    {230, TidyOpt::HideEndtags},
    {243, TidyOpt::EncloseText},
    {280, TidyOpt::EncloseBlockText},
};

ui::DialogTemplate Layout() {
    return {"&Markup",
            TidyPage::kPageWidth,
            TidyPage::kPageHeight,
            {
                {ControlKind::Static, ui::IDC_STATIC, "Doctype:", 7, 9, 40, 8},
                {ControlKind::ComboBox, 231, "", 50, 7, 110, 60},
                {ControlKind::CheckBox, 229, "Add Tidy meta element", 7, 24, 236, 10},
                {ControlKind::CheckBox, 230, "Suppress optional end tags", 7, 36, 236, 10},
                {ControlKind::CheckBox, 243, "Enclose text in BODY within <P>'s", 7, 48, 236, 10},
                {ControlKind::CheckBox, 280, "Enclose text in blocks within <P>'s", 7, 60, 236, 10},
                {ControlKind::Static, ui::IDC_STATIC, "(Space or comma separated list of tags)", 7,
                 76, 236, 8},
                {ControlKind::Static, ui::IDC_STATIC, "New empty tags:", 7, 90, 72, 8},
                {ControlKind::Edit, 233, "", 80, 88, 163, 12},
                {ControlKind::Static, ui::IDC_STATIC, "New inline tags:", 7, 104, 72, 8},
                {ControlKind::Edit, 235, "", 80, 102, 163, 12},
                {ControlKind::Static, ui::IDC_STATIC, "New block-level tags:", 7, 118, 72, 8},
                {ControlKind::Edit, 237, "", 80, 116, 163, 12},
                {ControlKind::Static, ui::IDC_STATIC, "New pre tags:", 7, 132, 72, 8},
                {ControlKind::Edit, 240, "", 80, 130, 163, 12},
            }};
}

}  // namespace

TidyMarkupPage::TidyMarkupPage(QWidget* window, TidyRunner& runner)
    : TidyPage(Layout(), window, runner) {
    // The items are added here and not in Load, so loading again does not duplicate them.
    for (const char* item : {"omit", "auto", "strict", "loose", "<fpi>"}) AddString(kDoctype, item);
    Load();
}

void TidyMarkupPage::Load() {
    SetText(kDoctype, Options().DoctypeText());
    LoadChecks(kChecks);
    // The kind indexes both the runner's lists and kTagLists, so the two orders must agree: kind
    // 1, the inline tags, is edit field 235.
    for (int kind = 0; kind < kTidyTagKinds; ++kind)
        SetText(kTagLists[kind], Runner().TagList(kind));
}

void TidyMarkupPage::Save() {
    const std::string doctype = ReadText(kDoctype);
    Options().SetDoctypeText(doctype);
    // Empty text selects "auto" above and must not become a list item.
    if (!doctype.empty()) {
        const QString typed = QString::fromStdString(doctype);
        bool listed = false;
        // The item has to start with the typed text, not the reverse: "LOOSE" matches "loose",
        // while "loose1" matches nothing and is added.
        for (int i = 0; i < Count(kDoctype) && !listed; ++i)
            listed = QString::fromStdString(ItemText(kDoctype, i))
                         .startsWith(typed, Qt::CaseInsensitive);
        if (!listed) AddString(kDoctype, doctype);
    }
    SaveChecks(kChecks);
    for (int kind = 0; kind < kTidyTagKinds; ++kind)
        Runner().SetTagList(kind, ReadText(kTagLists[kind]));
}
