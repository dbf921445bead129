// The document's command target through IOleCommandTarget: groups, status
// flags, errors, and the commands of the editing family.
#include <gtest/gtest.h>

#include "platform/base/Utf.h"
#include "platform/com/Variant.h"
#include "platform/html/com/Objects.h"
#include "platform/html/dom/Serializer.h"

using namespace html;

namespace {

class CommandTargetTest : public ::testing::Test {
  protected:
    Ref<Document> doc;
    ComPtr<IHTMLDocument2> d;
    ComPtr<IOleCommandTarget> target;

    void Load(const char16_t* markup, bool design = true) {
        doc = Document::Parse(markup);
        ASSERT_EQ(DocumentObject::Wrap(doc.get())->QueryInterface(IID_PPV_ARGS(d.put())), S_OK);
        ASSERT_EQ(d->QueryInterface(IID_PPV_ARGS(target.put())), S_OK);
        if (design) {
            ASSERT_EQ(d->put_designMode(Bstr(u"On").get()), S_OK);
        }
    }
    std::string Body() { return base::Utf16ToUtf8(Serializer::InnerHtml(doc->body())); }
    DWORD Status(const GUID* group, ULONG id) {
        OLECMD cmd{id, 0xFF};
        EXPECT_EQ(target->QueryStatus(group, 1, &cmd, nullptr), S_OK);
        return cmd.cmdf;
    }
    HRESULT Exec(const GUID* group, ULONG id, VARIANT* in = nullptr, VARIANT* out = nullptr) {
        return target->Exec(group, id, OLECMDEXECOPT_DONTPROMPTUSER, in, out);
    }
};

const GUID* const kEngine = &CGID_MSHTML;

}  // namespace

TEST_F(CommandTargetTest, SelectAllDeleteUndoRedoAreOneStepEach) {
    Load(u"<body><p>one <b>two</b></p><p>three</p>");
    EXPECT_EQ(Status(kEngine, 31), 3u);  // select all: supported and enabled
    EXPECT_EQ(Status(nullptr, 15), 1u);  // undo: nothing to take back
    ASSERT_EQ(Exec(kEngine, 31), S_OK);
    ASSERT_EQ(Exec(kEngine, 17), S_OK);
    EXPECT_EQ(Body(), "");
    EXPECT_EQ(Status(nullptr, 15), 3u);
    ASSERT_EQ(Exec(nullptr, 15), S_OK);  // undo lives in the standard group
    EXPECT_EQ(Body(), "<P>one <B>two</B></P><P>three</P>");
    EXPECT_EQ(Status(nullptr, 15), 1u);
    EXPECT_EQ(Exec(nullptr, 15), OLECMDERR_E_DISABLED);
    ASSERT_EQ(Exec(kEngine, 29), S_OK);  // redo in the engine's
    EXPECT_EQ(Body(), "");
    ASSERT_EQ(Exec(nullptr, 15), S_OK);
    // The standard group's numbers for the same commands reach them too.
    ASSERT_EQ(Exec(nullptr, OLECMDID_REDO), S_OK);
    EXPECT_EQ(Body(), "");
}

TEST_F(CommandTargetTest, DeleteAtTheCaretTakesTheNextCharacter) {
    Load(u"<body><p>abc</p>");
    ComPtr<IHTMLSelectionObject> sel;
    ASSERT_EQ(d->get_selection(sel.put()), S_OK);
    ASSERT_EQ(Exec(kEngine, 17), S_OK);  // the caret starts at the body's start
    EXPECT_EQ(Body(), "<P>bc</P>");
    ASSERT_EQ(Exec(nullptr, 15), S_OK);
    EXPECT_EQ(Body(), "<P>abc</P>");
}

TEST_F(CommandTargetTest, EditingNeedsDesignModeAndABody) {
    Load(u"<body><p>abc</p>", false);
    EXPECT_EQ(Status(kEngine, 17), 1u);  // delete: supported, not enabled
    EXPECT_EQ(Exec(kEngine, 17), OLECMDERR_E_DISABLED);
    EXPECT_EQ(Status(kEngine, 31), 3u);  // select all works while browsing
    EXPECT_EQ(Body(), "<P>abc</P>");

    doc = Document::Create();  // no tree at all
    ComPtr<IOleCommandTarget> bare;
    ASSERT_EQ(DocumentObject::Wrap(doc.get())->QueryInterface(IID_PPV_ARGS(bare.put())), S_OK);
    OLECMD cmd{31, 0};
    ASSERT_EQ(bare->QueryStatus(kEngine, 1, &cmd, nullptr), S_OK);
    EXPECT_EQ(cmd.cmdf, 1u);
    EXPECT_EQ(bare->Exec(kEngine, 31, 0, nullptr, nullptr), OLECMDERR_E_DISABLED);
}

TEST_F(CommandTargetTest, UnknownGroupsCommandsAndArgumentsFailClearly) {
    Load(u"<body><p>abc</p>");
    static constexpr GUID kOther = com::MakeGuid("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");
    OLECMD cmds[2] = {{31, 9}, {99999, 9}};
    EXPECT_EQ(target->QueryStatus(&kOther, 2, cmds, nullptr), OLECMDERR_E_UNKNOWNGROUP);
    EXPECT_EQ(Exec(&kOther, 31), OLECMDERR_E_UNKNOWNGROUP);
    ASSERT_EQ(target->QueryStatus(kEngine, 2, cmds, nullptr), S_OK);
    EXPECT_EQ(cmds[0].cmdf, 3u);
    EXPECT_EQ(cmds[1].cmdf, 0u);  // unknown: not even supported
    EXPECT_EQ(Exec(kEngine, 99999), OLECMDERR_E_NOTSUPPORTED);
    EXPECT_EQ(target->QueryStatus(kEngine, 1, nullptr, nullptr), E_INVALIDARG);

    // An argument of a kind no command takes; an unknown command stays unknown.
    Variant object(static_cast<IUnknown*>(d.get()));
    EXPECT_EQ(Exec(kEngine, 31, &object), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Exec(kEngine, 99999, &object), OLECMDERR_E_NOTSUPPORTED);
    EXPECT_EQ(Body(), "<P>abc</P>");
}
