// Random sequences of editing calls and engine commands on a parsed
// document. After every step the tree and the live pointers must be sound;
// at the end, undoing every step must give back the first markup exactly.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Utf.h"
#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/CommandTarget.h"
#include "platform/html/dom/Document.h"
#include "platform/html/dom/Markup.h"
#include "platform/html/dom/Serializer.h"
#include "platform/html/edit/ControlRange.h"
#include "platform/html/edit/DisplayPointer.h"
#include "platform/html/edit/EditContext.h"
#include "platform/html/edit/MarkupServices.h"
#include "platform/html/edit/TextRange.h"
#include "platform/html/edit/TreeCheck.h"
#include "platform/html/services/InProcessClipboard.h"

using namespace html;

namespace {

// A forward-only cursor over the fuzzer's bytes, which it borrows and doesn't copy. Each random
// choice in the run is drawn from here in sequence, so adding, dropping or moving a draw changes
// what every later byte of a stored input means.
class Input {
  public:
    Input(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    bool empty() const { return n_ == 0; }
    // Past the end this gives 0 for good, so callers can draw without checking; only the step loop
    // asks empty().
    uint8_t Byte() {
        if (!n_) return 0;
        --n_;
        return *d_++;
    }
    // Two of the eight low-bit patterns give the extreme counts, to catch overflow in callee
    // arithmetic. The rest take a second byte as signed: 0x08 gives INT64_MAX, while 0x02 then
    // 0xFF gives -1.
    int64_t Count() {
        uint8_t k = Byte();
        switch (k & 7) {
            case 0:
                return INT64_MAX;
            case 1:
                return INT64_MIN;
            default:
                return static_cast<int8_t>(Byte());
        }
    }
    // The limit counts input bytes, not UTF-16 units. Length is 0 to max inclusive, cut short when
    // the input runs out, and the bytes need not be valid UTF-8 before conversion.
    std::u16string Text(size_t max) {
        size_t len = Byte() % (max + 1);
        std::string s;
        for (size_t i = 0; i < len && n_; ++i) s += static_cast<char>(Byte());
        return base::Utf8ToUtf16(s);
    }

  private:
    const uint8_t* d_;
    size_t n_;
};

// Lists the body and what follows it in tree order, then indexes by one byte, so only the first
// 256 nodes can be chosen. The body has index 0, which is also what exhausted input picks. Gives
// null only when there is no body.
Node* PickNode(Document* doc, Input& in) {
    std::vector<Node*> nodes;
    for (Node* n = doc->body(); n; n = n->NextInOrder(doc->body())) nodes.push_back(n);
    return nodes.empty() ? nullptr : nodes[in.Byte() % nodes.size()];
}

// The + 1 makes the offset past the last child or character reachable: with a largest offset of 3,
// byte 7 gives 7 % 4 = 3.
Position PickPosition(Document* doc, Input& in) {
    Node* n = PickNode(doc, in);
    if (!n) return {};
    return {n, in.Byte() % (Position::MaxOffset(n) + 1)};
}

// Aborting is what makes the fuzzer keep the input; both markups are printed first so the
// difference can be read from the log.
void Fail(const std::string& why, const std::u16string& first, const std::u16string& now) {
    std::fprintf(stderr, "%s\nfirst: %s\nnow:   %s\n", why.c_str(),
                 base::Utf16ToUtf8(first).c_str(), base::Utf16ToUtf8(now).c_str());
    std::abort();
}

// The commands that edit, with arguments of every kind: the file commands
// are left out (they write files), the rest all run.
const uint32_t kCommands[] = {
    IDM_BOLD,           IDM_ITALIC,
    IDM_UNDERLINE,      IDM_SUBSCRIPT,
    IDM_SUPERSCRIPT,    IDM_FONTNAME,
    IDM_FONTSIZE,       IDM_FORECOLOR,
    IDM_BACKCOLOR,      IDM_JUSTIFYLEFT,
    IDM_JUSTIFYCENTER,  IDM_JUSTIFYRIGHT,
    IDM_INDENT,         IDM_OUTDENT,
    IDM_ORDERLIST,      IDM_UNORDERLIST,
    IDM_BLOCKFMT,       IDM_GETBLOCKFMTS,
    IDM_HORIZONTALLINE, IDM_INSINPUTBUTTON,
    IDM_TEXTBOX,        IDM_TEXTAREA,
    IDM_LISTBOX,        IDM_HYPERLINK,
    IDM_IMAGE,          IDM_ABSOLUTE_POSITION,
    IDM_2D_POSITION,    IDM_CUT,
    IDM_COPY,           IDM_PASTE,
    IDM_DELETE,         IDM_SELECTALL,
    IDM_REDO,           IDM_SHOWZEROBORDERATDESIGNTIME,
};
// RandomValue indexes this with a literal 9, so that number must change along with the list.
const char16_t* const kFormats[] = {u"Normal",        u"Formatted",       u"Heading 2",
                                    u"Numbered List", u"Bulleted List",   u"Menu List",
                                    u"Definition",    u"Definition Term", u"Address"};

// The value is drawn before the command and without regard to it, so commands also meet arguments
// of a type they don't expect.
CommandValue RandomValue(Input& in) {
    switch (in.Byte() % 6) {
        case 0:
            return std::monostate{};
        case 1:
            return (in.Byte() & 1) != 0;
        case 2:
            return static_cast<int32_t>(static_cast<int8_t>(in.Byte()));
        case 3:
            return static_cast<int32_t>(in.Byte() % 9);
        case 4:
            return std::u16string(kFormats[in.Byte() % 9]);
        default:
            return in.Text(10);
    }
}

// Input picks one of these with % 3, so a new entry stays unused until that number grows.
const char16_t* const kSeed[] = {
    u"<p>one <b>two three</b> four</p><p>five <img src=x> six</p>",
    u"<table><tr><td>a b</td><td>c</td></tr></table><div><i>d<u>e</u></i>f</div>",
    u"<ul><li>x<li>y</ul><p id=p style='position:absolute'>z</p><!--c-->",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    std::u16string source = in.Byte() & 1 ? in.Text(200) : kSeed[in.Byte() % 3];
    Ref<Document> doc = Document::Parse(u"<body>" + source);
    Ref<Document> other = Document::Parse(u"<p>other</p>");
    doc->set_designMode(u"On");
    // A clipboard of this run's own, so each input runs the same way.
    InProcessClipboard clipboard;
    // Declared after the clipboard, so it is destroyed first and the service never outlives the
    // object it points to.
    ScopedService<ClipboardService> clipboardInstalled(&clipboard);
    auto ctx = EditContext::For(doc.get());
    auto otherCtx = EditContext::For(other.get());
    // Far above what 40 steps should record: the final comparison needs every step still on the
    // undo stack.
    ctx->undo().set_limit(100000);
    // Taken after parsing, so the parser's own normalizing of the source doesn't count as a
    // difference at the end.
    const std::u16string first = Serializer::OuterHtml(doc.get());

    MarkupServices ms(ctx);
    // These pools last the whole run, so old pointers and ranges live through later edits. Holding
    // them by unique_ptr keeps a returned reference valid when a second call in the same
    // expression grows the vector.
    std::vector<std::unique_ptr<MarkupPointer>> pointers;
    std::vector<std::unique_ptr<TextRange>> ranges;
    std::vector<Ref<Element>> elements;
    // Adds a pointer when the pool is empty or on one draw in four, sometimes leaving it unplaced.
    // The pick afterwards covers the whole pool, so it need not be the new one.
    auto pointer = [&]() -> MarkupPointer& {
        if (pointers.empty() || (in.Byte() & 3) == 0) {
            pointers.push_back(ms.CreateMarkupPointer());
            if (in.Byte() & 1) pointers.back()->MoveTo(PickPosition(doc.get(), in));
            if (in.Byte() & 1) pointers.back()->set_gravity(Gravity::Right);
        }
        return *pointers[in.Byte() % pointers.size()];
    };
    // The two ends are drawn independently, so the first may lie after the second.
    auto range = [&]() -> TextRange& {
        if (ranges.empty() || (in.Byte() & 3) == 0) {
            Position a = PickPosition(doc.get(), in), b = PickPosition(doc.get(), in);
            ranges.push_back(TextRange::Create(ctx, a, b));
        }
        return *ranges[in.Byte() % ranges.size()];
    };
    // Units begun but not yet ended; whatever remains is closed before the final undo.
    int open = 0;
    for (int step = 0; step < 40 && !in.empty(); ++step) {
        // Values 22 to 24 have no case of their own and go to the default, giving engine commands
        // three chances in 25.
        switch (in.Byte() % 25) {
            case 0:
                range().put_text(in.Text(8));
                break;
            case 1:
                range().pasteHTML(in.Text(40));
                break;
            case 2:
                range().findText(in.Text(4), in.Count(), in.Byte() & 6);
                break;
            case 3:
                range().moveStart(in.Byte() & 1 ? RangeUnit::Word : RangeUnit::Character,
                                  in.Count());
                break;
            case 4:
                range().moveEnd(in.Byte() & 1 ? RangeUnit::Word : RangeUnit::Character, in.Count());
                break;
            case 5:
                range().expand(static_cast<RangeUnit>(in.Byte() % 5));
                break;
            case 6:
                range().select();
                break;
            case 7: {
                Ref<Element> e = ms.CreateElement(in.Byte() % 145, in.Text(12));
                if (e) elements.push_back(e);
                // The second pointer is optional, and may turn out to be the same object as the
                // first.
                if (e) ms.InsertElement(e.get(), pointer(), in.Byte() & 1 ? &pointer() : nullptr);
                break;
            }
            case 8:
                if (Element* e = AsElement(PickNode(doc.get(), in))) ms.RemoveElement(e);
                break;
            case 9:
                // A picked node that isn't an element arrives here as null, unlike in the removal
                // step above.
                pointer().MoveAdjacentToElement(AsElement(PickNode(doc.get(), in)),
                                                static_cast<Adjacency>(in.Byte() % 4));
                break;
            case 10:
                ms.BeginUndoUnit(u"u");
                ++open;
                break;
            case 11:
                // Also tried with no unit open; the count drops only when a unit really ended.
                if (ms.EndUndoUnit()) --open;
                break;
            case 12:
                ctx->undo().Undo();
                break;
            case 13:
                ctx->undo().Redo();
                break;
            case 14:
                ctx->selection().Clear();
                break;
            case 15: {
                ControlRange cr(ctx);
                cr.add(AsElement(PickNode(doc.get(), in)));
                cr.select();
                break;
            }
            case 16: {
                DisplayPointer dp(ctx);
                dp.MoveToMarkupPointer(pointer());
                dp.PlaceCaret(false);
                dp.GetFlowElement();
                break;
            }
            case 17: {
                // Pointers and elements of another document are refused.
                MarkupServices theirs(otherCtx);
                // Only the first document is checked after the step, so a foreign pointer that got
                // through shows up as damage there.
                auto foreign = theirs.CreateMarkupPointer();
                foreign->MoveTo(Position::StartOf(other->body()));
                Ref<Element> e = theirs.CreateElement(TAGID_B, u"");
                ms.InsertElement(e.get(), pointer(), foreign.get());
                ms.MoveRangeToPointers(*foreign, *foreign, range());
                break;
            }
            case 18:
                // (inner HTML of a void element is the tree's own business)
                if (Element* e = AsElement(PickNode(doc.get(), in)); e && !IsVoidTag(e->tagId()))
                    Markup::SetInnerHtml(e, in.Text(30));
                break;
            case 19:
                if (Element* e = AsElement(PickNode(doc.get(), in)))
                    e->SetAttribute(u"title", in.Text(6));
                break;
            case 20:
                // The body is spared because the check after each step treats its loss as a
                // failure. This edit bypasses the markup services, yet undo must still reverse it.
                if (Node* n = PickNode(doc.get(), in); n && n != doc->body()) n->Remove();
                break;
            case 21:
                // Each range() call draws again, so the three reads may be on different ranges.
                range().text();
                range().htmlText();
                range().parentElement();
                break;
            default: {
                CommandArgs args;
                args.in = RandomValue(in);
                args.wantsValue = in.Byte() & 1;
                CommandValue out;
                uint32_t id = kCommands[in.Byte() % std::size(kCommands)];
                // Status is queried for the same command just before it runs, in whatever state
                // the earlier steps left.
                CommandTarget::Status(*ctx, CommandGroup::Engine, id);
                CommandTarget::Exec(*ctx, CommandGroup::Engine, id, args, &out);
                break;
            }
        }
        // An empty string means sound. Checking after each step stops the run at the step that did
        // the damage.
        std::string problem = TreeCheck::Check(doc.get(), ctx->pointers());
        if (problem.empty() && !doc->body()) problem = "the body is gone";
        if (!problem.empty()) Fail(problem, first, Serializer::OuterHtml(doc.get()));
    }
    while (open-- > 0) ms.EndUndoUnit();
    // Runs until Undo reports nothing done. The CanUndo test that follows tells an emptied stack
    // from an undo that failed with entries left.
    while (ctx->undo().Undo()) {
    }
    if (ctx->undo().CanUndo()) Fail("undo stopped early", first, Serializer::OuterHtml(doc.get()));
    std::u16string now = Serializer::OuterHtml(doc.get());
    if (now != first) Fail("undo did not restore the document", first, now);
    return 0;
}
