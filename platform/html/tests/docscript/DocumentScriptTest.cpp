// The document's Script object: functions called by name, edits as one undo
// step, the budgets, error messages, what scripts can reach, which blocks
// run, and following the document's content.
#include <gtest/gtest.h>

#include "platform/base/Utf.h"
#include "platform/html/com/Objects.h"
#include "platform/html/docscript/DocumentScript.h"
#include "platform/html/docscript/ScriptBlocks.h"
#include "platform/html/dom/Markup.h"
#include "platform/html/services/PromptService.h"
#include "platform/html/tests/CallByName.h"

using namespace html;
using html::tests::Call;

namespace {

// Both flags together are what late-bound callers pass when they can't tell a property from a
// method without arguments.
constexpr WORD kGet = DISPATCH_PROPERTYGET | DISPATCH_METHOD;

// Drives scripts the way a host does, through IDispatch: Load parses a page and wraps it, Script
// fetches the page's script object by name, and CallFunction looks a function up on it and invokes
// it. The document and its wrapper are kept as members so that tests can check the markup and the
// script state directly.
class DocumentScriptTest : public ::testing::Test {
  protected:
    Ref<Document> doc;
    ComPtr<DocumentObject> face;

    // Limits can be set after wrapping because the page's blocks do not run here; they run later,
    // when the script object is used. Calling Load again replaces both the document and its
    // wrapper, so anything taken from the old wrapper, such as a pointer to its scripts, has to be
    // fetched anew.
    void Load(std::u16string_view markup,
              script::ScriptLimits limits = DocumentScript::kDefaultLimits) {
        doc = Document::Parse(markup);
        face = DocumentObject::Wrap(doc.get());
        face->scripts().SetLimits(limits);
    }
    ComPtr<IDispatch> Script() {
        Variant s;
        EXPECT_EQ(Call(face->GetUnknown(), u"Script", kGet, {}, s.put()), S_OK);
        return ComPtr<IDispatch>(s.pdispVal);
    }
    // Returns the id alone for callers that know the name exists; those testing a lookup pass hr,
    // since a failed lookup is reported there and not as a test failure.
    DISPID IdOf(IDispatch* script, const char16_t* name, HRESULT* hr = nullptr) {
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        DISPID id = DISPID_UNKNOWN;
        HRESULT r = script->GetIDsOfNames(IID_NULL, names, 1, LOCALE_SYSTEM_DEFAULT, &id);
        if (hr) *hr = r;
        return id;
    }
    // Calls a script function as the editor's script caller does: string
    // arguments in reverse order, exception information collected.
    HRESULT CallFunction(const char16_t* name, std::vector<Variant> args, Variant* result,
                         std::string* error = nullptr) {
        ComPtr<IDispatch> script = Script();
        HRESULT hr;
        DISPID id = IdOf(script.get(), name, &hr);
        // An unknown name ends here, before Invoke, and leaves the error string untouched.
        if (FAILED(hr)) return hr;
        // DISPPARAMS wants the last argument first, so edit("x", "y") is sent as y, x. A VARIANT
        // has no destructor and frees nothing, so args remains the owner of the strings and has to
        // live until Invoke returns.
        std::vector<VARIANT> rev(args.rbegin(), args.rend());
        DISPPARAMS p{rev.data(), nullptr, static_cast<UINT>(rev.size()), 0};
        // Zeroed because the three strings are released below whether or not the call failed;
        // SysFreeString accepts null.
        EXCEPINFO excep{};
        UINT argErr = static_cast<UINT>(-1);
        hr = script->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &p, result ? result->put() : nullptr,
                            &excep, &argErr);
        // The caller of Invoke owns the strings in EXCEPINFO. Attach takes over the description
        // here, so it must not be freed a second time; without an error parameter it is freed
        // directly.
        if (error)
            *error = Bstr::Attach(excep.bstrDescription).Utf8();
        else
            SysFreeString(excep.bstrDescription);
        SysFreeString(excep.bstrSource);
        SysFreeString(excep.bstrHelpFile);
        return hr;
    }
    std::string Body() { return base::Utf16ToUtf8(Markup::InnerHtml(doc->body())); }
};

}  // namespace

TEST_F(DocumentScriptTest, AFunctionThatEditsTheBodyIsOneUndoStep) {
    Load(
        u"<script>var calls = 0;\n"
        u"function edit(a, b) {\n"
        u"  calls++;\n"
        u"  document.getElementById('t').innerHTML = '<b>' + a + '</b>';\n"
        u"  document.body.style.color = 'red';\n"
        u"  document.all.item('t').setAttribute('title', b);\n"
        u"  return a + b + calls;\n"
        u"}</script><p id=t>old</p>");
    // Taken before the function runs, as the state that a single Undo has to bring back.
    const std::string before = Body();
    Variant result;
    ASSERT_EQ(CallFunction(u"edit", {Variant("x"), Variant("y")}, &result), S_OK);
    // The two arguments in their written order, then the counter after its first increment.
    // Swapped arguments would give "yx1".
    EXPECT_EQ(result.Utf8(), "xy1");
    // Looks for the paragraph alone, since the body also holds the script block and the function
    // changes the style of the body itself.
    EXPECT_NE(Body().find("<P id=\"t\" title=\"y\"><B>x</B></P>"), std::string::npos) << Body();
    Variant taken;
    ASSERT_EQ(
        Call(face->GetUnknown(), u"execCommand", DISPATCH_METHOD, {Variant("Undo")}, taken.put()),
        S_OK);
    EXPECT_EQ(Body(), before) << "three edits, one step";
    // The script's state survives edits that leave its blocks alone.
    ASSERT_EQ(CallFunction(u"edit", {Variant("p"), Variant("q")}, &result), S_OK);
    // The counter reads 2 because Undo put the markup back but not the script's variables, and the
    // scripts were not built afresh in between.
    EXPECT_EQ(result.Utf8(), "pq2");
}

TEST_F(DocumentScriptTest, ScriptsReachTheSelectionsRange) {
    Load(
        u"<script>function paste(html) {\n"
        u"  var r = document.selection.createRange();\n"
        u"  r.pasteHTML(html);\n"
        u"  return document.body.createTextRange().text;\n"
        u"}</script><p>ab</p>");
    // No selection is made first, so the test checks that the markup arrives and not where. The
    // function reads the body text after pasting, which shows that an edit is visible to the same
    // call that made it.
    Variant result;
    ASSERT_EQ(CallFunction(u"paste", {Variant("<i>new</i>")}, &result), S_OK);
    EXPECT_NE(Body().find("<I>new</I>"), std::string::npos) << Body();
    EXPECT_NE(result.Utf8().find("new"), std::string::npos) << result.Utf8();
}

TEST_F(DocumentScriptTest, BudgetsStopRunawayScriptsAndTheDocumentStaysUsable) {
    // Each case has room in the other budget, so a loaded machine cannot make
    // the memory hog run out of time first.
    struct Case {
        const char16_t* name;
        script::ScriptLimits limits;
        const char* message;
    } cases[] = {
        {u"spin", {.timeMs = 300, .memoryBytes = size_t{64} << 20}, "time limit of 300 ms"},
        {u"hog", {.timeMs = 60000, .memoryBytes = size_t{4} << 20}, "out of memory"},
    };
    for (const Case& c : cases) {
        // Loads afresh for each case, so the second starts without anything the first used up.
        Load(
            u"<script>function spin() { for (;;) {} }\n"
            u"function hog() { var a = []; for (;;) a.push('x' + a.length + 'padding padding'); }\n"
            u"function ok() { return 7; }</script>",
            c.limits);
        std::string error;
        EXPECT_EQ(CallFunction(c.name, {}, nullptr, &error), DISP_E_EXCEPTION);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        Variant result;
        // The call that ran out of its budget must not use up the next one's: after 300 ms of
        // spinning, ok() still gets time to run, and after the hog it still gets memory.
        ASSERT_EQ(CallFunction(u"ok", {}, &result), S_OK) << "after " << error;
        EXPECT_EQ(result.lVal, 7);
    }
}

// The limit covers the loading of the whole page. The first endless block already uses up the 100
// ms, so twenty of them cannot hold up the load for twenty times as long.
TEST_F(DocumentScriptTest, ManyRunawayBlocksShareOneTimeLimit) {
    std::u16string page;
    for (int i = 0; i < 20; ++i) page += u"<script>for (;;) {}</script>";
    page += u"<script>function late() { return 1; }</script>";
    Load(page, {.timeMs = 100, .memoryBytes = size_t{8} << 20});
    HRESULT hr;
    // Looking up a name is what makes the blocks run, so the time is spent inside this call.
    IdOf(Script().get(), u"late", &hr);
    EXPECT_EQ(hr, DISP_E_UNKNOWNNAME) << "its block came after the time ran out";
    ASSERT_EQ(face->scripts().loadErrors().size(), 21u);
    EXPECT_NE(face->scripts().loadErrors()[0].message.find("time limit"), std::string::npos);
    // Blocks are numbered from 1 in messages, so index 20 is script 21, the one that defines
    // late(). It gets an error entry although it never ran.
    EXPECT_EQ(face->scripts().loadErrors()[20].ToString(),
              "script 21: not run: the page's scripts used up their time limit of 100 ms");
}

TEST_F(DocumentScriptTest, ErrorsComeBackWithTheirMessageAndPlace) {
    Load(
        u"<script>function fine() { return 1; }</script>"
        u"<script>\nfunction bad() {\n  return null.x;\n}\n"
        u"function thrower() { throw new Error('nope'); }</script>");
    std::string error;
    EXPECT_EQ(CallFunction(u"bad", {}, nullptr, &error), DISP_E_EXCEPTION);
    EXPECT_EQ(error.find("script 2:3: TypeError"), 0u) << error;
    EXPECT_EQ(CallFunction(u"thrower", {}, nullptr, &error), DISP_E_EXCEPTION);
    EXPECT_NE(error.find("Error: nope"), std::string::npos) << error;
    EXPECT_EQ(CallFunction(u"missing", {}, nullptr), DISP_E_UNKNOWNNAME);
}

TEST_F(DocumentScriptTest, ABlockThatFailsDoesNotStopTheNext) {
    Load(u"<script>syntax error here(</script><script>function after() { return 2; }</script>");
    Variant result;
    ASSERT_EQ(CallFunction(u"after", {}, &result), S_OK);
    EXPECT_EQ(result.lVal, 2);
    // The syntax error is kept as a load error and does not surface in the call to after(), which
    // succeeds.
    ASSERT_EQ(face->scripts().loadErrors().size(), 1u);
    EXPECT_EQ(face->scripts().loadErrors()[0].file, "script 1");
}

// The typeof operator gives "undefined" for a name that was never declared instead of throwing, so
// probe() can ask for all ten in one call. In reach(), the bare use of event would throw if the
// name did not exist, so the "true" shows both that it is there and that it is null outside an
// event.
TEST_F(DocumentScriptTest, ScriptsReachNothingOutsideTheDocument) {
    Load(
        u"<script>function probe() {\n"
        u"  return [typeof require, typeof Duktape, typeof print, typeof XMLHttpRequest,\n"
        u"          typeof process, typeof module, typeof exports, typeof load,\n"
        u"          typeof fetch, typeof setTimeout].join(' ');\n"
        u"}\n"
        u"function reach() { return typeof document.body + ' ' + typeof window.document + ' ' +\n"
        u"  typeof alert + ' ' + (event === null); }</script>");
    Variant result;
    ASSERT_EQ(CallFunction(u"probe", {}, &result), S_OK);
    EXPECT_EQ(result.Utf8(),
              "undefined undefined undefined undefined undefined undefined "
              "undefined undefined undefined undefined");
    ASSERT_EQ(CallFunction(u"reach", {}, &result), S_OK);
    EXPECT_EQ(result.Utf8(), "object object function true");
}

// A null pointer means the attribute is absent, while an empty string means it is present without
// a value. An empty type leaves the decision to the language, so it runs alone but not beside
// VBScript. Case and surrounding spaces in the type do not count.
TEST(ScriptBlocks, OnlyJavaScriptBlocksRun) {
    struct Case {
        const char16_t* type;
        const char16_t* language;
        bool runs;
    } cases[] = {
        {nullptr, nullptr, true},
        {u"", nullptr, true},
        {u"text/javascript", nullptr, true},
        {u" Text/JavaScript ", nullptr, true},
        {u"application/x-javascript", nullptr, true},
        {u"text/vbscript", nullptr, false},
        {u"module", nullptr, false},
        {u"text/plain", u"JavaScript", false},  // a type decides alone
        {nullptr, u"JavaScript", true},
        {nullptr, u"JScript", true},
        {nullptr, u"javascript1.2", true},
        {nullptr, u"VBScript", false},
        {u"", u"VBScript", false},
        {nullptr, u"", true},
    };
    for (const Case& c : cases) {
        // Both strings are built even for an absent attribute, so the failure message below can
        // print them; the null goes only into the call.
        std::u16string type = c.type ? c.type : u"", language = c.language ? c.language : u"";
        EXPECT_EQ(IsJavaScriptBlock(c.type ? &type : nullptr, c.language ? &language : nullptr),
                  c.runs)
            << base::Utf16ToUtf8(type) << " / " << base::Utf16ToUtf8(language);
    }
}

TEST_F(DocumentScriptTest, VBScriptAndFileBlocksAreSkipped) {
    Load(
        u"<script language=VBScript>Function vb()\nvb = 1\nEnd Function</script>"
        u"<script type=text/vbscript>var vb2 = 1;</script>"
        u"<script src=\"evil.js\">var fromSrc = 1;</script>"
        u"<script for=x event=onclick>var bound = 1;</script>"
        u"<script language=JavaScript>var js = 1;</script>");
    ComPtr<IDispatch> script = Script();
    // Each of these names is declared by one skipped block, so finding it would show that the
    // block had run. The text inside a block with a src does not run as a fallback, and a block
    // bound to an event does not run with the page.
    for (const char16_t* name : {u"vb", u"vb2", u"fromSrc", u"bound"}) {
        HRESULT hr;
        IdOf(script.get(), name, &hr);
        EXPECT_EQ(hr, DISP_E_UNKNOWNNAME) << base::Utf16ToUtf8(name);
    }
    EXPECT_TRUE(face->scripts().loadErrors().empty()) << "VBScript was never handed to JavaScript";
    HRESULT hr;
    // Shows that the page's blocks did run, so the lookups above failed because of the kind of
    // block and not because nothing was loaded.
    IdOf(script.get(), u"js", &hr);
    EXPECT_EQ(hr, S_OK);
}

TEST_F(DocumentScriptTest, ScriptFollowsAWholeDocumentWrite) {
    Load(u"<script>function first() { return 1; }</script>");
    // Held across the write on purpose: a host may keep the script object and a function's id
    // while the page is replaced.
    ComPtr<IDispatch> script = Script();
    HRESULT hr;
    DISPID first = IdOf(script.get(), u"first", &hr);
    ASSERT_EQ(hr, S_OK);
    ASSERT_EQ(Call(face->GetUnknown(), u"write", DISPATCH_METHOD,
                   {Variant("<script>function second() { return 2; }</script><p>new</p>")}),
              S_OK);
    DISPPARAMS none{};
    // The old id must fail and not reach second(), the function that the new page brought in.
    EXPECT_EQ(script->Invoke(first, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND)
        << "the old function went with its block";
    IdOf(script.get(), u"first", &hr);
    EXPECT_EQ(hr, DISP_E_UNKNOWNNAME);
    Variant result;
    ASSERT_EQ(CallFunction(u"second", {}, &result), S_OK);
    EXPECT_EQ(result.lVal, 2);
}

TEST_F(DocumentScriptTest, ASwitchedOffDocumentRunsNoScript) {
    Load(u"<script>document.title = 'ran'; function f() { return 1; }</script>");
    // Switched off before the first lookup, so the block has had no chance to run; the title set
    // by its first statement is the sign of whether it did.
    face->scripts().SetEnabled(false);
    ComPtr<IDispatch> script = Script();
    HRESULT hr;
    IdOf(script.get(), u"f", &hr);
    EXPECT_EQ(hr, DISP_E_UNKNOWNNAME);
    EXPECT_EQ(doc->title(), u"");
    face->scripts().SetEnabled(true);
    // The same script object is used, and this lookup runs the block that was held back, which the
    // title then confirms.
    IdOf(script.get(), u"f", &hr);
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(doc->title(), u"ran");
}

namespace {

// Keeps each message as "caption: text" in the order shown and answers Ok. The other dialogs
// report a cancel.
struct RecordingPrompts : PromptService {
    std::vector<std::string> shown;
    MessageAnswer Message(std::u16string_view caption, std::u16string_view text, MessageButtons,
                          MessageIcon) override {
        shown.push_back(base::Utf16ToUtf8(caption) + ": " + base::Utf16ToUtf8(text));
        return MessageAnswer::Ok;
    }
    bool ImageDialog(ImageChoice*) override { return false; }
    bool FontDialog(FontChoice*) override { return false; }
    bool FileDialog(FileChoice*) override { return false; }
};

}  // namespace

TEST_F(DocumentScriptTest, AlertIsAMessageBoxThroughThePromptService) {
    RecordingPrompts prompts;
    ScopedService<PromptService> installed(&prompts);
    Load(u"<script>function warn(n) { alert('count ' + n); window.alert(); return 1; }</script>");
    Variant result;
    ASSERT_EQ(CallFunction(u"warn", {Variant(3)}, &result), S_OK);
    // Both alert and window.alert reach the service, in order. Called without an argument, alert
    // shows an empty text, which leaves just the caption and the separator.
    EXPECT_EQ(prompts.shown, (std::vector<std::string>{"Message from webpage: count 3",
                                                       "Message from webpage: "}));
}

TEST_F(DocumentScriptTest, ClosedWhileACallRunsTheScriptsGoWhenItReturns) {
    // A message box runs the event loop, where a browser may let the
    // document go in the middle of the call that showed it.
    struct ClosingPrompts final : RecordingPrompts {
        DocumentScript* scripts = nullptr;
        MessageAnswer Message(std::u16string_view, std::u16string_view, MessageButtons,
                              MessageIcon) override {
            // Closes the scripts while bye() is still on the stack, waiting for alert to return.
            // Tearing them down at once would pull the running function's state away from under
            // it.
            scripts->Close();
            return MessageAnswer::Ok;
        }
    } prompts;
    ScopedService<PromptService> installed(&prompts);
    Load(
        u"<script>var kept = window.document;\n"
        u"function bye() { alert('bye'); return kept.body.innerText + ' after'; }</script>"
        u"<p>text</p>");
    // Set after Load, which creates the wrapper that owns these scripts, and before the call that
    // shows the message.
    prompts.scripts = &face->scripts();
    Variant result;
    ASSERT_EQ(CallFunction(u"bye", {}, &result), S_OK);
    // The function went on after the close and could still use its global variable and the
    // document. The scripts are gone only after it has returned, which the null below shows.
    EXPECT_EQ(result.Utf8(), "text after");
    EXPECT_EQ(face->scripts().Current(), nullptr);
    HRESULT hr;
    // The script object can still be fetched after the close, but it no longer knows any of the
    // page's names.
    IdOf(Script().get(), u"bye", &hr);
    EXPECT_EQ(hr, DISP_E_UNKNOWNNAME) << "closed scripts are not built again";
}
