// The editor's menus: their items, the image menus that draw them, and where
// each one opens (the document context menu, the view-tools menu, the
// drop-down menus), shown through the scripted driver and, for looking at,
// as Qt menus saved to pictures.
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include "frame/CImageMenu.h"
#include "frame/CViewContainer.h"
#include "frame/FrameMessages.h"
#include "frame/PopupMenus.h"
#include "frame/ToolbarImages.h"
#include "frame/tests/FrameFixture.h"
#include "platform/ui/Color.h"
#include "platform/ui/ImageStrip.h"
#include "resources/Toolbars.h"

namespace {

// "Text id" per item, "-" per separator, "Title[...]" per submenu.
std::string Flat(const ui::Menu& menu) {
    // The bar goes before every item but the first of its own level, since the recursive call
    // starts with an empty string. Cut, a separator and a submenu holding Find give "Cut
    // 32768|-|Table[Find 32771]". Checks and disabled states are not part of the text.
    std::string out;
    for (const ui::MenuItem& item : menu.items) {
        if (!out.empty()) out += "|";
        switch (item.kind) {
            case ui::MenuItem::Kind::Command:
                out += item.text + " " + std::to_string(item.id);
                break;
            case ui::MenuItem::Kind::Separator:
                out += "-";
                break;
            case ui::MenuItem::Kind::Popup:
                out += item.text + "[" + Flat(item.popup) + "]";
                break;
        }
    }
    return out;
}

// Shared by the test of menu 108 itself and by the right-click test, which compares the menu that
// really opened.
const std::string kViewTools =
    "File tools 32890|General tools 32868|Format tools 32870|Table tools 32871|"
    "\"View as ...\" tools 32872|Position tools 32882|Element tools 32782|"
    "Special Symbols 32891|Forms tools 32815";
const std::string kTable =
    "Table properties 32865|-|Insert row above 32827|Insert row below 32828|Remove row 32859|-|"
    "Insert column left 32829|Insert column right 32830|Remove column 32861|-|"
    "Move row up 32831|Move row down 32832|Move column left 32833|Move column right 32834|-|"
    "Merge cell right 32835|Merge cell left 32836|Merge cell up 32838|Merge cell down 32837|-|"
    "Split cell into rows 32839|Split cell into columns 32840";

TEST(Menus, EachMenuHasItsTextsSeparatorsSubmenusAndCommands) {
    EXPECT_EQ(Flat(LoadPopupMenu(108)), kViewTools);
    EXPECT_EQ(Flat(LoadPopupMenu(117)), kTable);
    std::string viewToolsInContext = kViewTools;
    // The context menu's copy differs in one letter, a small "s" in "symbols"; 15 is the length of
    // the text being replaced.
    viewToolsInContext.replace(viewToolsInContext.find("Special Symbols"), 15, "Special symbols");
    EXPECT_EQ(Flat(LoadPopupMenu(116)),
              "Select All 32769|-|Undo 32776|Redo 32777|-|Cut 32768|"
              "Copy 32774|Paste 32775|-|Table[" +
                  kTable + "]|-|View tools[" + viewToolsInContext +
                  "]|-|Hyperlink 32860|Insert Image 32862|-|Find 32771");
    std::string symbols;
    // The items have blank texts: two spaces, or nothing for 32792. Flat adds one more space
    // before the id, so the string begins with three spaces and "32791", followed by "| 32792".
    for (unsigned id = 32791; id <= 32814; ++id)
        symbols += (symbols.empty() ? "" : "|") + std::string(id == 32792 ? "" : "  ") + " " +
                   std::to_string(id);
    EXPECT_EQ(Flat(LoadPopupMenu(119)), symbols);
    // An unknown menu id gives an empty menu instead of a failure.
    EXPECT_TRUE(LoadPopupMenu(100).items.empty());
}

TEST(Menus, AnImageMenuTakesEachCommandsImageFromItsToolbarsWithLightGreyClear) {
    CImageMenu context({105, 106});
    const resources::ToolbarResource* general = resources::FindToolbar(105);
    QImage strip = ToolbarStrip(*general);
    ASSERT_FALSE(strip.isNull());
    for (unsigned id : {32768u, 32774u, 32776u, 32771u}) {
        const QPixmap* image = context.ImageOf(id);
        ASSERT_TRUE(image) << id;
        QImage got = image->toImage().convertToFormat(QImage::Format_ARGB32);
        // The strip holds its images side by side, 16 pixels wide, so the image with index 3
        // starts at x 48.
        const int x0 = 16 * general->ImageIndex(id);
        int clear = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                QRgb source = strip.pixel(x0 + x, y);
                // The mask drops the alpha byte, so just the colour decides. A pixel of the
                // transparent colour must come out fully clear, and any other must keep its colour
                // and be opaque.
                if ((source & 0xFFFFFF) == resources::kTransparentColour) {
                    ++clear;
                    EXPECT_EQ(qAlpha(got.pixel(x, y)), 0);
                } else {
                    EXPECT_EQ(got.pixel(x, y), source | 0xFF000000)
                        << id << " at " << x << "," << y;
                }
            }
        // Without this the test would also pass for a strip that has no transparent pixels, where
        // the first branch never runs.
        EXPECT_GT(clear, 0) << id << ": the button keeps a light grey background";
    }
    EXPECT_TRUE(context.ImageOf(32865)) << "from the Table toolbar";
    EXPECT_FALSE(context.ImageOf(32860)) << "Hyperlink is on neither toolbar";
    EXPECT_FALSE(CImageMenu({106}).ImageOf(32868)) << "the view toggles have no images";
    EXPECT_EQ(CImageMenu({118}).ImageOf(32814)->size(), QSize(16, 16));
    // A toolbar id that does not exist adds no images and leaves the menu usable.
    EXPECT_FALSE(CImageMenu({999}).ImageOf(32768));
}

TEST(Menus, ItemsAreDrawnInTheSystemMenuColoursWithTheirImages) {
    CImageMenu menu({105});
    ui::MenuItem cut;
    cut.id = 32768;
    cut.text = "Cut";
    const QSize size = menu.Measure(cut);
    EXPECT_GE(size.height(), 18);
    auto draw = [&](const ui::MenuItem& item, bool highlighted) {
        QImage image(160, size.height(), QImage::Format_ARGB32);
        // Magenta is a marker: a pixel that Draw leaves untouched keeps it and fails the
        // comparison with the menu colours.
        image.fill(Qt::magenta);
        QPainter p(&image);
        menu.Draw(p, image.rect(), item, highlighted);
        return image;
    };
    // Ten pixels from the right edge of a 160 pixel item, well past the short text, so only the
    // background is there.
    const QPoint blank(150, size.height() / 2);
    QImage plain = draw(cut, false);
    EXPECT_EQ(plain.pixel(blank), ui::SysColor(COLOR_MENU).rgb());
    EXPECT_EQ(draw(cut, true).pixel(blank), ui::SysColor(COLOR_HIGHLIGHT).rgb());
    // The image sits in the box at the left, its clear pixels showing the menu.
    QImage image = menu.ImageOf(32768)->toImage();
    // The image starts 4 pixels from the left, 2 for the box and 2 inside it, and the 20 pixel box
    // is centred in the height. An item 22 high gives (22 - 20) / 2 + 2 = 3, so the image starts
    // at (4, 3).
    const QPoint origin(2 + 2, (size.height() - 20) / 2 + 2);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            QRgb want =
                qAlpha(image.pixel(x, y)) ? image.pixel(x, y) : ui::SysColor(COLOR_MENU).rgb();
            ASSERT_EQ(plain.pixel(origin + QPoint(x, y)), want) << x << "," << y;
        }
    // Starts at x 28, past the image box, so that a pixel of the image cannot pass for text. One
    // pixel of exactly the given colour is enough.
    auto has = [](const QImage& im, QColor c) {
        for (int y = 0; y < im.height(); ++y)
            for (int x = 28; x < im.width(); ++x)
                if (im.pixelColor(x, y) == c) return true;
        return false;
    };
    EXPECT_TRUE(has(plain, ui::SysColor(COLOR_MENUTEXT)));
    ui::MenuItem off = cut;
    off.enabled = false;
    EXPECT_TRUE(has(draw(off, false), ui::SysColor(COLOR_GRAYTEXT))) << "grey text when disabled";

    ui::MenuItem toggle;
    toggle.id = 32868;
    toggle.text = "General tools";
    toggle.checked = true;
    QImage checked = draw(toggle, false);
    toggle.checked = false;
    QImage unchecked = draw(toggle, false);
    // Command 32868 has no image, so the left 24 pixels can differ only by the mark.
    EXPECT_NE(checked.copy(0, 0, 24, size.height()), unchecked.copy(0, 0, 24, size.height()))
        << "a check mark where the image would be";
}

TEST_F(FrameTest, TheContextMenuOpensAtThePointOfTheViewOnlyInDesignMode) {
    Make();
    Settle();
    SendMessage(frame->Hwnd(), WM_CURAT_CONTEXTMENU, 12, 34);
    EXPECT_TRUE(driver->Menus().empty()) << "no engine";
    UseTarget();
    // 3 is OLECMDF_SUPPORTED plus OLECMDF_ENABLED. The fake target answers 0 for a command not in
    // the table, so without these entries the picked item would be disabled.
    for (unsigned id : {16u, 15u, 26u, 31u, 2168u}) target->status[{true, id}] = 3;
    // The pick must be queued before the message, since the menu opens and closes while
    // SendMessage runs.
    driver->QueueMenuPick(32862);
    SendMessage(frame->Hwnd(), WM_CURAT_CONTEXTMENU, 12, 34);
    ASSERT_EQ(driver->Menus().size(), 1u);
    const ui::ShownMenu& shown = driver->Menus()[0];
    // The message carries coordinates of the view, not of the frame or the screen.
    EXPECT_EQ(shown.at, frame->ViewContainer()->mapToGlobal(QPoint(12, 34)));
    EXPECT_EQ(shown.menu.items.size(), LoadPopupMenu(116).items.size());
    // Menu command 32862 reaches the engine as its command 2168 with option 1, which is
    // OLECMDEXECOPT_PROMPTUSER.
    EXPECT_EQ(target->execs, std::vector<std::string>{"engine:2168/1"}) << "the pick is routed";
    EXPECT_FALSE(shown.menu.Find(32865)->enabled) << "table commands come later";

    ASSERT_EQ(document->put_designMode(Bstr("Off").get()), S_OK);
    SendMessage(frame->Hwnd(), WM_CURAT_CONTEXTMENU, 12, 34);
    EXPECT_EQ(driver->Menus().size(), 1u) << "browsing: the engine's own menu";
}

TEST_F(FrameTest, ARightClickBesideTheToolbarsOpensTheViewToolsMenuWithItsChecks) {
    ControlProperties properties;
    properties.tableBar = 0;
    properties.formsBar = 0;
    Make(properties);
    Settle();
    CFrameToolBar* general = frame->Bar(NamedBar::General);
    // Past the General toolbar's buttons, where its row is empty.
    ASSERT_LT(general->sizeHint().width(), frame->width() - 10);
    const QPoint beside(frame->width() - 5, general->geometry().center().y());
    QTest::mousePress(frame.get(), Qt::RightButton, {}, beside);
    ASSERT_EQ(driver->Menus().size(), 1u);
    EXPECT_EQ(driver->Menus()[0].at, frame->mapToGlobal(beside));
    const ui::Menu& shown = driver->Menus()[0].menu;
    EXPECT_EQ(Flat(shown), kViewTools);
    // The two toolbars switched off by property, Table (32871) and Forms (32815), are the
    // unchecked ones.
    for (const ui::MenuItem& item : shown.items)
        EXPECT_EQ(item.checked, item.id != 32871 && item.id != 32815) << item.text;

    // On a toolbar's handle, its buttons or the view: nothing.
    QTest::mousePress(general, Qt::RightButton, {}, QPoint(3, 4));
    QTest::mousePress(general->widgetForAction(general->ActionOf(32768)), Qt::RightButton);
    QRect view(frame->ViewContainer()->mapTo(frame.get(), QPoint(0, 0)),
               frame->ViewContainer()->size());
    QTest::mousePress(frame.get(), Qt::RightButton, {}, view.center());
    // Still the one menu from the first click, so none of the three clicks above opened another.
    EXPECT_EQ(driver->Menus().size(), 1u);

    // Hiding a toolbar from it leaves the property as it was.
    driver->QueueMenuPick(32868);
    QTest::mousePress(frame.get(), Qt::RightButton, {}, beside);
    EXPECT_TRUE(general->isHidden());
    EXPECT_EQ(frame->Properties().mainBar, 1);

    for (const FrameBar& info : FrameBars())
        if (info.named) frame->ShowControlBar(frame->Bar(info.barId), false);
    QTest::mousePress(frame.get(), Qt::RightButton, {}, QPoint(5, 5));
    // The second menu is the one the pick was made from; this last click adds none.
    EXPECT_EQ(driver->Menus().size(), 2u) << "no toolbar shown: no menu";
}

TEST_F(FrameTest, TheDropDownArrowsOfInsertTableAndSpecialSymbolsOpenTheirMenus) {
    Make();
    Settle();
    UseDocument();
    CFrameToolBar* element = frame->Bar(NamedBar::Element);
    QWidget* button = element->ItemWidget(32851);
    // The signal is emitted directly, so this covers what the frame does with it and not the hit
    // test of the arrow.
    emit element->DropDown(32851);
    CFrameToolBar* special = frame->Bar(NamedBar::Special);
    QWidget* symbols = special->ItemWidget(32789);
    emit special->DropDown(32789);
    ASSERT_EQ(driver->Menus().size(), 2u);
    EXPECT_EQ(Flat(driver->Menus()[0].menu), kTable);
    // The menu hangs from the lower left corner of its button.
    EXPECT_EQ(driver->Menus()[0].at, button->mapToGlobal(QPoint(0, button->height())));
    EXPECT_EQ(driver->Menus()[1].menu.items.size(), 24u);
    EXPECT_EQ(driver->Menus()[1].at, symbols->mapToGlobal(QPoint(0, symbols->height())));
    EXPECT_FALSE(driver->Menus()[1].menu.Find(32800)->enabled) << "no handler yet";
    // With no rule for the symbol commands, having a handler is all that enables them: the same
    // item is disabled in the menu shown before this line and enabled in the one after.
    Record(32800);
    emit special->DropDown(32789);
    EXPECT_TRUE(driver->Menus()[2].menu.Find(32800)->enabled) << "symbols have no rule";
}

// Shows the frame's popup `menuId` as a Qt menu, updated as the frame does,
// with the item of `highlight` under the mouse, and saves a picture of it.
void Shoot(CNSDIMenuFrameWnd& frame, unsigned menuId, std::initializer_list<unsigned> toolbars,
           const char* name, unsigned highlight = 0) {
    ui::Menu menu = LoadPopupMenu(menuId);
    CImageMenu images(toolbars);
    // The request points to the local menu and images. Both are declared before the Qt menu and so
    // outlive it.
    ui::PopupRequest request{&menu, QPoint(0, 0), &images, [&frame](ui::Menu& popup) {
                                 popup.ForEachCommand([&frame](ui::MenuItem& item) {
                                     ui::MenuCommandUI ui(item);
                                     frame.UpdateCommand(ui);
                                 });
                             }};
    std::unique_ptr<QMenu> qmenu = ui::MakeQMenu(request);
    qmenu->popup(QPoint(0, 0));
    // Lets the popup be laid out and painted before it is grabbed.
    QTest::qWait(30);
    for (QAction* action : qmenu->actions())
        if (highlight && action->data().toUInt() == highlight) qmenu->setActiveAction(action);
    // Saving does not create missing folders, so the directory is made first.
    QDir().mkpath(CURAT_SHOTS_DIR);
    EXPECT_TRUE(qmenu->grab().save(QString(CURAT_SHOTS_DIR) + name));
    qmenu->hide();
}

TEST_F(FrameTest, ScreenshotsOfTheContextMenuAndTheViewToolsMenu) {
    Make();
    Settle();
    UseDocument(u"<p id=t>Some text to select</p>");
    // Two toolbars are hidden so that the view-tools picture shows both checked and unchecked
    // items.
    frame->ShowNamedBar(NamedBar::Forms, false);
    frame->ShowNamedBar(NamedBar::Position, false);
    SendMessage(frame->Hwnd(), WM_COMMAND, 32769, 0);  // select all: cut and copy apply
    Shoot(*frame, 116, {105, 106}, "context-menu.png", 32774);
    Shoot(*frame, 108, {106}, "view-tools-menu.png");
    Shoot(*frame, 117, {106}, "table-menu.png");
    Shoot(*frame, 119, {118}, "symbols-menu.png");
}

}  // namespace
