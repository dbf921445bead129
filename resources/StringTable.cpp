/*
 * Holds the module's texts in one constant table and finds them by number. LoadResourceString does
 * the search, and LoadCommandText builds on it by cutting the result into status text and tooltip.
 * The search depends on the order of the table, which SortedById checks while the code is
 * compiled. Results are views into string literals, so nothing is allocated or copied and nothing
 * has to be freed. A number that is not in the table gives nullopt, which differs from a text that
 * is present but has an empty half.
 */
#include "resources/StringTable.h"

#include <algorithm>

namespace resources {
namespace {

// Kept sorted by id: LoadResourceString searches it by halves.
constexpr StringResource kStrings[] = {
    {287, "aqua"},
    {288, "black"},
    {289, "blue"},
    {290, "fuchsia"},
    {291, "gray"},
    {292, "green"},
    {293, "lime"},
    {294, "maroon"},
    {295, "navy"},
    {296, "olive"},
    {297, "purple"},
    {298, "red"},
    {299, "silver"},
    {300, "teal"},
    {301, "white"},
    {302, "yellow"},
    {303, "left"},
    {304, "right"},
    {305, "center"},
    {306, "absbottom"},
    {307, "absmiddle"},
    {308, "baseline"},
    {309, "bottom"},
    {310, "middle"},
    {311, "texttop"},
    {312, "top"},
    {313, "percent"},
    {314, "pixels"},
    {315, "%%p^^%%res://curat.dll/GIFS/pbgn.gif^^%%0^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**"},
    {316, "%%P^^%%res://curat.dll/GIFS/pend.gif^^%%1^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**"},
    {317,
     "%%table^^%%res://curat.dll/GIFS/table.gif^^%%0^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**"},
    {318, "%%br^^%%res://curat.dll/GIFS/br.gif^^%%0^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**"},
    {319,
     "%%script^^%%res://curat.dll/GIFS/script.gif^^%%0^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**"},
    {320,
     "%%comment^^%%res://curat.dll/GIFS/"
     "comment.gif^^%%0^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**"},
    {321,
     "%%style^^%%res://curat.dll/GIFS/style.gif^^%%0^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**"},
    {322, "%%h3^^%%res://curat.dll/GIFS/h3bgn.gif^^%%0^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**"},
    {323, "%%h3^^%%res://curat.dll/GIFS/h3end.gif^^%%1^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**"},
    {324,
     "%%h3^^%%res://curat.dll/GIFS/anchor.gif^^%%0^^%%3^^%%2^^%%4^^%%20^^%%15^^%%20^^%%15^^**"},
    {325, "%%h4^^%%res://curat.dll/GIFS/trans.gif^^%%2^^%%3^^%%3^^%%4^^%%20^^%%15^^%%20^^%%15^^**"},
    {326,
     "%%div^^%%res://curat.dll/GIFS/divend.gif^^%%1^^%%3^^%%3^^%%4^^%%43^^%%14^^%%43^^%%14^^**"},
    {327,
     "%%div^^%%res://curat.dll/GIFS/divbgn.gif^^%%0^^%%3^^%%3^^%%4^^%%43^^%%14^^%%43^^%%14^^**"},
    {328,
     "%%form^^%%res://curat.dll/GIFS/formbgn.gif^^%%0^^%%3^^%%3^^%%4^^%%43^^%%14^^%%43^^%%14^^**"},
    {329,
     "%%form^^%%res://curat.dll/GIFS/formend.gif^^%%1^^%%3^^%%3^^%%4^^%%43^^%%14^^%%43^^%%14^^**"},
    {330,
     "%%span^^%%res://curat.dll/GIFS/spanend.gif^^%%1^^%%3^^%%3^^%%4^^%%43^^%%14^^%%43^^%%14^^**"},
    {331,
     "%%span^^%%res://curat.dll/GIFS/spanbgn.gif^^%%0^^%%3^^%%3^^%%4^^%%43^^%%14^^%%43^^%%14^^**"},
    {32768, "Cuts the selection and moves it to the Clipboard\nCut"},
    {32769, "Select All\nSelect All"},
    {32770, "Delete\nDelete"},
    {32771, "Find\nFind"},
    {32772, "Check spelling\nCheck spelling"},
    {32773, "Check spelling on the fly\nCheck spelling on the fly"},
    {32774, "Copies the selection to the Clipboard\nCopy"},
    {32775, "Inserts the Clipboard contents at the insertion point\nPaste"},
    {32776, "Undoes the last action\nUndo"},
    {32777, "Redoes the previously undone action\nRedo"},
    {32778, "Show/hide grid\nShow/hide grid"},
    {32779, "Absolute mode\nAbsolute mode"},
    {32780, "Properties\nProperties"},
    {32781, "TIDY configuration\nTIDY configuration"},
    {32783, "Superscript\nSuperscript"},
    {32784, "Subscript\nSubscript"},
    {32785, "Space\nSpace"},
    {32786, "Copyright sign\nCopyright sign"},
    {32787, "Registered Trade Mark\nRegistered Trade Mark"},
    {32788, "Trade Mark\nTrade Mark"},
    {32789, "Special Symbols\nSpecial Symbols"},
    {32790, "Special Symbols"},
    {32791, "\nBull"},
    {32792, "\nnDash"},
    {32793, "\nmdash"},
    {32794, "\nDaggerS"},
    {32795, "\ndaggerb"},
    {32796, "\nfnot"},
    {32797, "\nhellip"},
    {32798, "\npermil"},
    {32816, "Inserts button\nInsert button"},
    {32817, "Inserts checkbox\nInsert checkbox"},
    {32818, "Inserts dropdown list\nInsert dropdown list"},
    {32819, "Inserts listbox\nInsert listbox"},
    {32820, "Inserts hidden input"},
    {32821, "Inserts radiobutton\nInsert radiobutton"},
    {32822, "Inserts password input\nInsert password input"},
    {32823, "Inserts reset button\nInsert reset button"},
    {32824, "Inserts submit button\nInsert submit button"},
    {32825, "Inserts text area\nInsert text area"},
    {32826, "Inserts text box\nInsert text box"},
    {32827, "Inserts row above\nInserts row above"},
    {32828, "Inserts row below\nInserts row below"},
    {32829, "Inserts column left\nInserts column left"},
    {32830, "Inserts column right\nInserts column right"},
    {32831, "Moves row up\nMoves row up"},
    {32832, "Moves row down\nMoves row down"},
    {32833, "Moves column left\nMoves column left"},
    {32834, "Moves column right\nMoves column right"},
    {32835, "Merge cell right\nMerge cell right"},
    {32836, "Merge cell left\nMerge cell left"},
    {32837, "Merge cell down\nMerge cell down"},
    {32838, "Merge cell up\nMerge cell up"},
    {32839, "Split cell vertically\nSplit cell vertically"},
    {32840, "Split cell horizontally\nSplit cell horizontally"},
    {32841, "Save file as...\nSave file as..."},
    {32842, "Print file\nPrint file"},
    {32843, "Bookmark\nBookmark"},
    {32844, "Italic\nItalic"},
    {32845, "Bold\nBold"},
    {32846, "Underline\nUnderline"},
    {32847, "Inserts horizontal line\nHorizontal line"},
    {32848, "Text color\nText color"},
    {32849, "Backgroud color\nBackgroud color"},
    {32850, "Align left\nAlign left"},
    {32851, "Inserts table\nInserts table"},
    {32852, "Inserts numbered list\nInserts numbered list"},
    {32853, "Align right\nAlign right"},
    {32854, "Insert bullet list\nInsert bullet list"},
    {32855, "Untabify selection\nUntabify selection"},
    {32856, "Align center\nAlign center"},
    {32857, "View as HTML\nView as HTML"},
    {32858, "Tabify selection\nTabify selection"},
    {32859, "Removes row\nRemoves row"},
    {32860, "Hyperlink\nHyperlink"},
    {32861, "Removes column\nRemoves column"},
    {32862, "Inserts Image\nInserts Image"},
    {32863, "Shows or hides borders\nShow or hide borders"},
    {32864, "Show or hide tags\nShow or hide tags"},
    {32865, "Table properties\nTable properties"},
    {32866, "Make absolute\nMake absolute"},
    {32867, "Snap to grid\nSnap to grid"},
    {32869, "Preview the page in browse mode\nBrowse mode"},
    {32873, "Selects current font\nSelects current font"},
    {32874, "Selects current font size\nSelects current font size"},
    {32875, "Lock element\nLock element"},
    {32876, "Bring to front\nBring to front"},
    {32877, "Send to back\nSend to back"},
    {32878, "Bring forward\nBring forward"},
    {32879, "Send backward\nSend backward"},
    {32880, "Bring above text\nBring above text"},
    {32881, "Send below text\nSend below text"},
    {32883, "Inserts HTML\nInserts HTML"},
    {32884, "Sets format style\nSets format style"},
    {32885, "Inserts Script\nInserts Script"},
    {32886, "New File\nNew File"},
    {32887, "Open File\nOpen File"},
    {32888, "Open URL\nOpen URL"},
    {32889, "Save file\nSave file"},
    {32892, "Cancel any pending navigation\nCancel any pending navigation"},
    {32893, "Refresh\nRefresh"},
    {32894, "Do TIDY\nDo TIDY"},
    {57696, "Selects current font\nSelects current font"},
};

// Compares neighbours through the whole table. The test is >=, so a repeated id fails just as one
// out of order does, while gaps are allowed: 32781 followed by 32783 passes, but a second 32781
// would not.
constexpr bool SortedById() {
    // Starts at 1 because entry 0 has nothing before it; the body reads i - 1, which would wrap
    // around for i = 0.
    for (size_t i = 1; i < std::size(kStrings); ++i)
        if (kStrings[i - 1].id >= kStrings[i].id) return false;
    return true;
}
// Turns a misplaced entry into a build error. Without this check the binary search could skip an
// id that is in the table, and callers would see it as absent with no other sign. New strings
// therefore go in at their numeric place, not at the end.
static_assert(SortedById(), "string resources must be sorted by id");

}  // namespace

// The span looks straight at the static table, so callers may keep it, and the views inside it,
// for as long as the module stays loaded.
std::span<const StringResource> AllStrings() {
    return kStrings;
}

// Binary search for the first entry whose id is not below the wanted one, followed by a check that
// it is the wanted one. The view returned covers the whole literal, with any line feed still in
// it; use LoadCommandText to get the two halves.
std::optional<std::string_view> LoadResourceString(unsigned id) {
    // The comparison takes an entry on the left and a plain number on the right, the argument
    // order lower_bound uses, so no dummy StringResource has to be built for the search.
    auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                               [](const StringResource& s, unsigned v) { return s.id < v; });
    // Both tests are needed, in this order. For 57697 the search runs off the end, and reading
    // it->id there would be invalid. For 32782, which is in a gap, it stops at 32783, and the id
    // comparison turns that near miss into nullopt.
    if (it == std::end(kStrings) || it->id != id) return std::nullopt;
    return it->text;
}

// Works on the views alone: both halves point into the same literal. The status half is not
// followed by a zero byte but by the line feed, so pass it on with its length and not as a C
// string.
std::optional<CommandText> LoadCommandText(unsigned id) {
    auto text = LoadResourceString(id);
    if (!text) return std::nullopt;
    const size_t lf = text->find('\n');
    // Without a line feed the whole text is the status. For 32790 that gives "Special Symbols" and
    // an empty tooltip.
    if (lf == std::string_view::npos) return CommandText{*text, {}};
    // The line feed itself belongs to neither half. "Bold\nBold" has it at 4, so the status is
    // characters 0 to 3 and the tooltip starts at 5. With "\nBull" it is at 0, which gives an
    // empty status and the tooltip "Bull". A later line feed would stay in the tooltip.
    return CommandText{text->substr(0, lf), text->substr(lf + 1)};
}

}  // namespace resources
