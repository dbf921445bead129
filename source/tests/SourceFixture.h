#pragma once
// A frame with the Source view mapped into it, on a real document, with a
// plain window standing in for the design surface (555) so a test sees it
// shown and hidden.
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "frame/CViewContainer.h"
#include "frame/CViewTabs.h"
#include "frame/FrameMessages.h"
#include "frame/tests/FrameFixture.h"
#include "host/DesignAids.h"
#include "host/EngineOperations.h"
#include "host/Grid.h"
#include "platform/html/com/ElementObject.h"
#include "platform/html/commands/CommandIds.h"
#include "platform/html/edit/EditContext.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "source/LineNumberGutter.h"
#include "source/SourceCommands.h"
#include "source/SourceEditor.h"
#include "source/SourceView.h"
#include "source/TidyConfigWindow.h"
#include "source/TidyMessageList.h"
#include "source/TidyRunner.h"

class SourceTest : public FrameTest {
  protected:
    void TearDown() override {
        host::CurrentGrid() = nullptr;
        FrameTest::TearDown();
    }

    // The frame, the stand-in surface, then the Source view, on `markup`.
    void Open(std::u16string_view markup = u"<p>one</p><p>two</p>") {
        Make();
        surface = new QWidget;
        surface->setObjectName("555");
        frame->ViewContainer()->AddFillingChild(surface);
        surface->show();
        MapSourceCommands(*frame);
        view = SourceView::Of(*frame->ViewContainer());
        ASSERT_TRUE(view);
        Settle();
        UseDocument(markup);
        log.clear();
    }

    FrameSettings& Settings() { return frame->Settings(); }
    SourceEditor* Editor() { return view->Editor(); }
    CViewTabs* Tabs() { return frame->ViewTabs(); }
    std::string SourceText() { return Editor()->SourceText(); }
    std::string Whole() {
        Bstr markup;
        return SUCCEEDED(host::ReadMarkup(false, markup.put())) ? markup.Utf8() : "?";
    }
    void Command(unsigned id) { frame->Commands().Route(id); }
    // A click on tab `index`, as the user makes it.
    void ClickTab(int index) {
        QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->ItemRect(index).center());
    }
    // Which of the views' windows are shown, in the order surface, editor,
    // gutter, message list.
    std::string Shown() {
        std::string s;
        for (QWidget* w : {static_cast<QWidget*>(surface), static_cast<QWidget*>(Editor()),
                           static_cast<QWidget*>(Editor()->Gutter()),
                           static_cast<QWidget*>(view->MessageList())})
            s += w->isVisibleTo(frame->ViewContainer()) ? '1' : '0';
        return s;
    }

    html::DesignAids& Aids() {
        ComPtr<IHTMLElement> body;
        document->get_body(body.put());
        return html::EditContext::For(html::ElementObject::ElementOf(body.get())->document())
            ->aids();
    }

    QWidget* surface = nullptr;
    SourceView* view = nullptr;
};
