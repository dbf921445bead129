// The flat combo boxes of the toolbars: completion, the flat, hot and
// pressed looks, the keys they swallow, and the font list's entries, its
// drawing and the text it puts back.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "frame/CFontComboBoxXP.h"
#include "frame/FontListItem.h"

namespace {

using Look = CComboBoxXP::Look;

class ComboTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host.resize(300, 80);
        other = new QLineEdit(&host);
        other->setGeometry(200, 40, 80, 20);
        fonts = new CFontComboBoxXP(32873, &host);
        fonts->setGeometry(10, 10, 130, fonts->height());
        plain = new CComboBoxXP(32874, &host);
        plain->setGeometry(150, 10, 40, plain->height());
        for (int n = 1; n <= 7; ++n) plain->addItem(QString::number(n), n);
        plain->setCurrentIndex(-1);
        host.show();
        QApplication::setActiveWindow(&host);
        QCursor::setPos(host.mapToGlobal(QPoint(295, 75)));
    }
    void Type(QWidget* w, const QString& text) {
        w->setFocus();
        QTest::keyClicks(fonts->lineEdit(), text);
    }
    // The control as drawn now.
    QImage Shot(CComboBoxXP* combo) { return combo->grab().toImage(); }
    void MoveOver(CComboBoxXP* combo, QPoint at) {
        QCursor::setPos(combo->mapToGlobal(at));
        QMouseEvent move(QEvent::MouseMove, at, combo->mapToGlobal(at), Qt::NoButton, {}, {});
        QApplication::sendEvent(combo, &move);
    }
    QColor Sys(int index) { return ui::SysColor(index); }

    QWidget host;
    QLineEdit* other;
    CFontComboBoxXP* fonts;
    CComboBoxXP* plain;
};

TEST_F(ComboTest, TypingCompletesFromTheFirstItemAndHighlightsTheRest) {
    Type(fonts, "Ver");
    QLineEdit* edit = fonts->lineEdit();
    EXPECT_EQ(edit->text(), "Verdana, Helvetica");
    EXPECT_EQ(edit->selectionStart(), 3);
    EXPECT_EQ(edit->selectedText(), "dana, Helvetica") << "the next key replaces the completion";
    QTest::keyClicks(edit, "dana, T");
    EXPECT_EQ(edit->text(), "Verdana, Tahoma, Arial");

    // Backspace takes the completion away and then the typed letters.
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "Verdana, T");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "Verdana, ");

    edit->clear();
    QTest::keyClicks(edit, "Zq#");
    EXPECT_EQ(edit->text(), "Zq#") << "nothing begins with it: left as typed";
    EXPECT_FALSE(edit->hasSelectedText());
}

TEST_F(ComboTest, TypingAndEnterChooseNothingOnlyTheUsersPickNotifies) {
    QSignalSpy chosen(plain, &QComboBox::activated);
    plain->setFocus();
    QTest::keyClicks(plain->lineEdit(), "5");
    QTest::keyClick(plain->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(plain->currentText(), "5");
    EXPECT_EQ(chosen.count(), 0) << "completion and Enter apply nothing";
    QTest::keyClick(plain->lineEdit(), Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(plain->currentText(), "5") << "Alt+character is swallowed";
    QTest::keyClick(plain->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(chosen.count(), 1) << "a choice with the arrow keys is the user's";
    EXPECT_EQ(plain->currentText(), "6");
}

TEST_F(ComboTest, FlatUntilTheMouseComesHotWhileItIsOverOrFocusedThenFlatAgain) {
    const QImage flat = Shot(plain);
    EXPECT_EQ(plain->LastLook(), Look::Flat);
    const QRect r = plain->rect();
    EXPECT_EQ(flat.pixelColor(r.topLeft()), Sys(COLOR_BTNFACE));
    EXPECT_EQ(flat.pixelColor(r.bottomRight()), Sys(COLOR_BTNFACE));
    EXPECT_EQ(flat.pixelColor(1, 1), Sys(COLOR_BTNFACE)) << "the inner ring";

    MoveOver(plain, QPoint(5, 5));
    EXPECT_TRUE(plain->IsHot());
    const QImage hot = Shot(plain);
    EXPECT_EQ(plain->LastLook(), Look::Hot);
    EXPECT_EQ(hot.pixelColor(r.topLeft()), Sys(COLOR_BTNSHADOW));
    EXPECT_EQ(hot.pixelColor(r.bottomRight()), Sys(COLOR_BTNHIGHLIGHT));

    QCursor::setPos(host.mapToGlobal(QPoint(295, 75)));
    QTRY_VERIFY_WITH_TIMEOUT(!plain->IsHot(), 1000);
    Shot(plain);
    EXPECT_EQ(plain->LastLook(), Look::Flat);

    plain->setFocus();
    MoveOver(plain, QPoint(5, 5));
    QCursor::setPos(host.mapToGlobal(QPoint(295, 75)));
    QTest::qWait(40);
    EXPECT_TRUE(plain->IsHot()) << "a focused list stays hot";
    Shot(plain);
    EXPECT_EQ(plain->LastLook(), Look::Hot);
    other->setFocus();
    Shot(plain);
    EXPECT_EQ(plain->LastLook(), Look::Flat);
}

TEST_F(ComboTest, TheArrowPartIsFramedByStateAndNotAtAllWhenDisabled) {
    const int arrow = plain->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, plain);
    // The arrow part's frame: three rings in, then one pixel taller each way.
    const QRect part(QPoint(plain->width() - 1 - arrow, 2),
                     QPoint(plain->width() - 4, plain->height() - 3));
    const QImage flat = Shot(plain);
    EXPECT_EQ(flat.pixelColor(part.topLeft()), Sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(flat.pixelColor(part.topLeft() - QPoint(1, 0)), Sys(COLOR_BTNHIGHLIGHT))
        << "drawn again one pixel wider";

    MoveOver(plain, QPoint(5, 5));
    const QImage hot = Shot(plain);
    EXPECT_EQ(hot.pixelColor(part.topLeft()), Sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(hot.pixelColor(part.bottomRight()), Sys(COLOR_BTNSHADOW));

    QTest::mousePress(plain, Qt::LeftButton, {}, part.center());
    MoveOver(plain, part.center());
    const QImage pressed = Shot(plain);
    EXPECT_EQ(plain->LastLook(), Look::Pressed);
    EXPECT_EQ(pressed.pixelColor(part.topLeft() + QPoint(1, 1)), Sys(COLOR_BTNSHADOW))
        << "sunken, one pixel right and down";
    QTest::mouseRelease(plain, Qt::LeftButton, {}, part.center());

    plain->setEnabled(false);
    const QImage disabled = Shot(plain);
    EXPECT_EQ(disabled.pixelColor(1, 1), Sys(COLOR_BTNHIGHLIGHT)) << "the inner ring";
    EXPECT_EQ(disabled.pixelColor(part.topLeft()), Sys(COLOR_BTNFACE)) << "no arrow frame";
    EXPECT_EQ(disabled.pixelColor(part.bottomRight()), Sys(COLOR_BTNFACE));

    QDir().mkpath(CURAT_SHOTS_DIR);
    plain->setEnabled(true);
    fonts->SelectString("Verdana, T");
    host.grab().save(QString(CURAT_SHOTS_DIR) + "combos.png");
}

TEST(FontList, FamilyListsFirstThenEachFaceOnceInByteOrder) {
    const QStringList entries =
        CFontComboBoxXP::Entries({"b", "B", "Zeta", "a", QString::fromUtf8("Äb"), "a"});
    EXPECT_EQ(entries, (QStringList{"Arial, Microsoft Sans Serif", "Helvetica, Verdana, Arial",
                                    "Verdana, Helvetica", "Verdana, Tahoma, Arial", "B", "Zeta",
                                    "a", "b", QString::fromUtf8("Äb")}));
    for (const QString& face : CFontComboBoxXP::ScreenFaces()) {
        EXPECT_TRUE(QFontDatabase::isScalable(face)) << face.toStdString();
        EXPECT_FALSE(face.contains('[')) << "a face name, without its foundry";
    }
}

TEST_F(ComboTest, TheFontListPutsBackTextThatIsNoItemAndDropsAWideList) {
    fonts->SelectString("Helvetica");
    fonts->setFocus();
    QLineEdit* edit = fonts->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, "Nonesuch face");
    EXPECT_EQ(fonts->currentText(), "Nonesuch face");
    other->setFocus();
    EXPECT_EQ(fonts->currentText(), "Helvetica, Verdana, Arial");

    fonts->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "Verdana, H");
    other->setFocus();
    EXPECT_EQ(fonts->currentText(), "Verdana, Helvetica") << "an item's text stays";

    fonts->showPopup();
    const int arrow = fonts->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, fonts);
    EXPECT_GE(fonts->view()->width(), CFontComboBoxXP::kDropWidth + arrow);
    QDir().mkpath(CURAT_SHOTS_DIR);
    fonts->view()->window()->grab().save(QString(CURAT_SHOTS_DIR) + "font-list.png");
    fonts->hidePopup();
}

TEST(FontList, ItemsAreTheListsOwnTextWithTwoRulesUnderTheLastFamilyList) {
    QWidget host;
    CFontComboBoxXP fonts(32873, &host);
    FontListItem item(3, nullptr);
    QStyleOptionViewItem option;
    option.font = fonts.font();
    option.palette = fonts.palette();
    const QFontMetrics metrics(option.font);
    auto draw = [&](int row, bool selected) {
        QImage image(120, metrics.height() + 4, QImage::Format_RGB32);
        option.rect = image.rect();
        option.state = selected ? QStyle::State_Selected : QStyle::State_None;
        QPainter p(&image);
        item.paint(&p, option, fonts.model()->index(row, 0));
        return image;
    };
    const QImage ruled = draw(3, false), plainRow = draw(4, false), selected = draw(2, true);
    const int y = metrics.height();
    const QColor text = option.palette.color(QPalette::Text);
    for (int x : {0, 60, 119}) {
        EXPECT_EQ(ruled.pixelColor(x, y), text) << x;
        EXPECT_EQ(ruled.pixelColor(x, y + 2), text) << x;
        EXPECT_NE(ruled.pixelColor(x, y + 1), text) << x;
        EXPECT_NE(plainRow.pixelColor(x, y), text) << "no rules under a face";
    }
    EXPECT_EQ(selected.pixelColor(0, 0), ui::SysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(selected.pixelColor(1, 1), ui::SysColor(COLOR_HIGHLIGHT)) << "text starts at 2";
    EXPECT_EQ(plainRow.pixelColor(0, 0), option.palette.color(QPalette::Base));
}

}  // namespace
