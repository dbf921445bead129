#pragma once
// A frame with the proofing commands mapped, on a real document in design
// mode, and the word processor (the speller module) registered into the
// test's registry. Commands go through the frame's map by identifier, and
// the proofing windows are driven as a user would, through their controls.
#include <QDir>
#include <QImage>

#include "frame/tests/FrameFixture.h"
#include "host/EngineOperations.h"
#include "platform/com/ServerModule.h"
#include "platform/ui/MessageBox.h"
#include "proofing/ProofingCommands.h"
#include "proofing/ProofingTools.h"

class ProofingTest : public FrameTest {
  protected:
    static constexpr unsigned kFind = 32771;
    static constexpr unsigned kCheckSpelling = 32772;
    static constexpr unsigned kSpellMarking = 32773;

    // The frame and the document, with or without a word processor.
    void Open(std::u16string_view markup, bool wordProcessor = true) {
        if (wordProcessor) {
            std::string message;
            ASSERT_EQ(com::CallRegistrationExport(CURAT_SPELLER_MODULE, false, &message, true),
                      S_OK)
                << message;
        }
        Make();
        proofing::MapProofingCommands(*frame);
        UseDocument(markup);
    }
    proofing::ProofingTools& Tools() { return *proofing::ProofingTools::Of(frame.get()); }

    void Command(unsigned id) { ASSERT_TRUE(frame->Commands().Route(id)) << id; }

    // The text the document's selection holds.
    std::string Selected() {
        ComPtr<IHTMLTxtRange> range;
        Bstr text;
        if (FAILED(host::GetSelectionRange(&range)) || FAILED(range->get_text(text.put())))
            return "?";
        return text.Utf8();
    }
    // The texts of the message boxes shown so far.
    std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const ui::ShownMessageBox& box : driver->Boxes()) texts.push_back(box.text);
        return texts;
    }
    // The items of a list box, in order.
    static std::vector<std::string> Items(ui::Dialog& dialog, int id) {
        std::vector<std::string> items;
        for (int i = 0; i < dialog.Count(id); ++i) items.push_back(dialog.ItemText(id, i));
        return items;
    }
    void Undo() {
        ComPtr<IOleCommandTarget> target = host::Engine().commandTarget;
        ASSERT_EQ(target->Exec(nullptr, OLECMDID_UNDO, 0, nullptr, nullptr), S_OK);
    }
    // A picture of `window` for looking at, in the build's shots folder.
    static void Shoot(QWidget& window, const char* name) {
        QDir().mkpath(CURAT_SHOTS_DIR);
        EXPECT_TRUE(window.grab().save(QString(CURAT_SHOTS_DIR) + name));
    }
};
