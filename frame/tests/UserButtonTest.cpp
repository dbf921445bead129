// The host's buttons on the User tools toolbar: their icons from files, the
// function map, the press calling a script function of the current document,
// and the script caller's failure texts.
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "frame/FrameMessages.h"
#include "frame/ScriptCaller.h"
#include "frame/tests/FrameFixture.h"
#include "platform/com/Variant.h"
#include "platform/html/docscript/DocumentScript.h"
#include "platform/ui/tests/FloatByDragging.h"

namespace {

// A picture that reads at 16 x 16 as red, with a blue pixel at (3, 4) and a
// clear (or, in formats without alpha, white) top-left corner.
QImage Picture(int size = 16, bool alpha = true) {
    // Marks grow with the picture so that they survive reduction: at size 32, k is 2 and the blue
    // block covers x 6 to 7 and y 8 to 9, which shrinks to the one pixel (3, 4). Sizes should be
    // multiples of 16.
    const int k = size / 16;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(QColor(200, 0, 0));
    for (int y = 0; y < k; ++y)
        for (int x = 0; x < k; ++x) {
            image.setPixel(3 * k + x, 4 * k + y, qRgb(0, 0, 220));
            image.setPixel(x, y, alpha ? 0 : qRgb(255, 255, 255));
        }
    return image;
}

// Buttons get command ids from 500 upwards in the order they are added, and the tests rely on that
// instead of asking for an id. Icon files go into a temporary directory that lives as long as the
// test.
class UserButtonTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    std::string Save(const QImage& image, const char* name, const char* format) {
        QString path = dir.filePath(name);
        // The format is passed explicitly, so the name's extension does not choose it; that lets a
        // test store PNG data under an .ico name.
        EXPECT_TRUE(image.save(path, format)) << name;
        return path.toStdString();
    }
    CFrameToolBar* UserBar() { return frame->BarByTitle("User tools"); }
    QImage ButtonImage(unsigned id) { return frame->Users().BitmapOf(id)->toImage(); }
    std::string LastError() { return frame->Users().Caller().LastError(); }
    // SendMessage returns after the command has been handled, so a test can look at the document
    // or the error text on the next line.
    void Press(unsigned id) { SendMessage(frame->Hwnd(), WM_COMMAND, id, 0); }

    QTemporaryDir dir;
};

TEST_F(UserButtonTest, AddingAButtonShowsTheHiddenToolbarAndAppendsToTheRight) {
    Make();
    Settle();
    ASSERT_TRUE(UserBar()->isHidden());
    std::string icon = Save(Picture(), "a.png", "PNG");
    EXPECT_EQ(frame->AddUserButton(icon, "first"), 1);
    EXPECT_FALSE(UserBar()->isHidden());
    EXPECT_EQ(frame->AddUserButton(icon, "second"), 1);
    EXPECT_EQ(UserBar()->Items(), (std::vector<unsigned>{500, 501}));
    Settle();
    // Positions are settled by the layout, so this comparison has to come after Settle().
    EXPECT_GT(UserBar()->ItemWidget(501)->x(), UserBar()->ItemWidget(500)->x());
    EXPECT_EQ(frame->Users().FunctionOf(501), "second");
    EXPECT_TRUE(StateOf(500).enabled);
    EXPECT_TRUE(frame->ToolTips().TextOf(UserBar()->ItemWidget(500)).isEmpty());
}

TEST_F(UserButtonTest, IconsComeFromIcoPngBmpAndXpmFilesAtSixteenPixels) {
    Make();
    struct Case {
        const char* name;
        const char* format;
        QImage picture;
    } cases[] = {
        {"i.ico", "ICO", Picture()},          {"i.png", "PNG", Picture()},
        {"i.bmp", "BMP", Picture(16, false)},  // no alpha: the top-left colour is clear
        {"i.xpm", "XPM", Picture()},          {"big.png", "PNG", Picture(32)},  // reduced
        {"png-named.ico", "PNG", Picture()},  // by content, not by name
    };
    // Counts along with the ids the frame hands out, one for each case.
    unsigned id = 500;
    for (const Case& c : cases) {
        frame->AddUserButton(Save(c.picture, c.name, c.format), "f");
        QImage image = ButtonImage(id++);
        // A fatal check, since the pixel reads below need an image of this size.
        ASSERT_EQ(image.size(), QSize(16, 16)) << c.name;
        // The blue mark is off both diagonals and off centre, so a mirrored, rotated or
        // channel-swapped icon fails here or at the red sample.
        EXPECT_EQ(image.pixel(3, 4), qRgb(0, 0, 220)) << c.name;
        EXPECT_EQ(image.pixel(10, 10), qRgb(200, 0, 0)) << c.name;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << c.name;
    }
    // A backslash in a resolved path is a separator.
    std::string windows = Save(Picture(), "w.png", "PNG");
    // Turns every separator of a path known to work into a backslash, leaving the file itself
    // unchanged. After the six cases above, id is 506.
    std::replace(windows.begin(), windows.end(), '/', '\\');
    frame->AddUserButton(windows, "f");
    EXPECT_EQ(ButtonImage(id).pixel(3, 4), qRgb(0, 0, 220));
}

TEST_F(UserButtonTest, AnIconThatCannotBeReadGivesABlankButton) {
    Make();
    QString big = dir.filePath("big.ico");
    {
        // The inner scope closes the file before the frame tries to read it.
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64{50} << 20));  // sparse: 50 MB at no cost
    }
    QString text = dir.filePath("text.ico");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not an icon at all\n");
    }
    QString pipe = dir.filePath("pipe.ico");
    // Opening a pipe for reading normally waits for a writer, and there is none here. A loader
    // that opened it like a plain file would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    // In order: a missing file, a directory, a file that is too big, a file that is no image, a
    // pipe and an empty path.
    const std::string paths[] = {
        "/no/such/icon.ico", dir.path().toStdString(), big.toStdString(),
        text.toStdString(),  pipe.toStdString(),       "",
    };
    unsigned id = 500;
    for (const std::string& path : paths) {
        EXPECT_EQ(frame->AddUserButton(path, "f"), 1) << path;
        QImage image = ButtonImage(id++);
        ASSERT_EQ(image.size(), QSize(16, 16));
        // Stays true while every one of the 256 pixels has alpha 0.
        bool blank = true;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) blank = blank && qAlpha(image.pixel(x, y)) == 0;
        EXPECT_TRUE(blank) << path;
    }
    EXPECT_EQ(UserBar()->Items().size(), std::size(paths));
}

// The functions that succeed write into paragraph t, so the body's markup tells which one ran and
// with what arguments. The other two end in an exception or never end by themselves.
constexpr char16_t kPage[] =
    u"<script>"
    u"function mark() { document.getElementById('t').innerHTML = 'marked'; }"
    u"function greet(a, b) { document.getElementById('t').innerHTML = 'got ' + a + ' ' + b; }"
    u"function fail() { throw new Error('no'); }"
    u"function spin() { for (;;) {} }"
    u"</script><p id=t>text</p>";

TEST_F(UserButtonTest, APressCallsItsFunctionInTheDocumentBeingEdited) {
    Make();
    UseDocument(kPage);
    frame->AddUserButton("", "mark");
    Press(500);
    EXPECT_EQ(Body().substr(Body().find("<P")), "<P id=\"t\">marked</P>");
    EXPECT_EQ(LastError(), "");

    // The fresh page reads "text" again, so "marked" can come only from the second press.
    UseDocument(kPage);  // a new document: the press calls into it
    Press(500);
    EXPECT_NE(Body().find("marked"), std::string::npos);

    frame->AddUserButton("", "greet");
    Press(501);
    EXPECT_NE(Body().find("got undefined undefined"), std::string::npos)
        << "a function with parameters is called with none";

    // The function chosen next would record an error if it ran, so an empty error text proves that
    // it was not called.
    host::ClearEngine();
    frame->AddUserButton("", "fail");
    Press(502);
    EXPECT_EQ(LastError(), "") << "without the engine nothing is called";
}

TEST_F(UserButtonTest, TheNewerButtonOfAFunctionCallsItAndTheOlderDoesNothing) {
    Make();
    UseDocument(kPage);
    frame->AddUserButton("", "mark");
    frame->AddUserButton("", "mark");
    // The older button goes first: once the newer one has written "marked", a call from the older
    // could no longer be told apart.
    Press(500);
    EXPECT_EQ(Body().find("marked"), std::string::npos);
    EXPECT_TRUE(StateOf(500).enabled) << "shown and enabled all the same";
    Press(501);
    EXPECT_NE(Body().find("marked"), std::string::npos);
}

TEST_F(UserButtonTest, AFailingFunctionRecordsItsTextAndTheEditorGoesOn) {
    Make();
    UseDocument(kPage);
    // The cast holds because the fixture's document is the project's own DocumentObject. The
    // limits belong to this document's scripts, so they are set after UseDocument().
    auto* scripts = &static_cast<html::DocumentObject*>(document.get())->scripts();
    // Without a time limit the press of "spin" would never return. 200 ms ends it, and the test
    // then sees the same text as for a thrown exception.
    scripts->SetLimits({.timeMs = 200, .memoryBytes = size_t{16} << 20});
    frame->AddUserButton("", "fail");
    frame->AddUserButton("", "missing");
    frame->AddUserButton("", "spin");
    frame->AddUserButton("", "mark");
    const std::pair<unsigned, const char*> presses[] = {
        {500, "JSCall Error:\nException occurred.\r\n"},
        {501, "JSCall Error:\nUnknown name.\r\n"},
        {502, "JSCall Error:\nException occurred.\r\n"},
    };
    for (auto [id, text] : presses) {
        Press(id);
        EXPECT_EQ(LastError(), text) << id;
    }
    // Pressed last on purpose, in the same document whose script was just cut off.
    Press(503);
    EXPECT_NE(Body().find("marked"), std::string::npos) << "still working after a runaway";
}

TEST_F(UserButtonTest, ButtonsPast600AreShownAndEnabledButDoNothing) {
    Make();
    UseDocument(kPage);
    // Ids run from 500 to 601. "mark" belongs to 601 alone, so its absence shows that this press
    // did nothing. The last "greet" is i = 100, id 600, which as the newest button of that
    // function is the one that calls it.
    for (int i = 0; i < 102; ++i) frame->AddUserButton("", i == 101 ? "mark" : "greet");
    EXPECT_EQ(UserBar()->Items().back(), 601u);
    EXPECT_TRUE(StateOf(601).enabled);
    Press(601);
    EXPECT_EQ(Body().find("marked"), std::string::npos);
    Press(600);
    EXPECT_NE(Body().find("got undefined"), std::string::npos);
}

// A document whose Script object answers as a test sets, recording the calls.
class FakeScript : public com::ComObject<FakeScript, IDispatch> {
  public:
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    // Logs the lookup and always answers with id 7, even when idsResult is a failure. Seeing 7
    // again in Invoke shows that the caller passed on the id it was given.
    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override {
        calls.push_back("ids " + base::Utf16ToUtf8(names[0]) + " n" + std::to_string(count) +
                        " lcid " + std::to_string(lcid));
        ids[0] = 7;
        return idsResult;
    }
    // Writes down everything the caller chose, so one string comparison covers the whole call.
    // Arguments are logged in array order and read as strings without a look at their type, and
    // argErr must point to a value.
    HRESULT Invoke(DISPID id, REFIID, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* excep, UINT* argErr) override {
        std::string args;
        for (UINT i = 0; i < params->cArgs; ++i)
            args += " " + Bstr(params->rgvarg[i].bstrVal).Utf8();
        calls.push_back(
            "invoke " + std::to_string(id) + " lcid " + std::to_string(lcid) + " flags " +
            std::to_string(flags) + " named " + std::to_string(params->cNamedArgs) + " argErr " +
            std::to_string(static_cast<int>(*argErr)) + (excep ? " excep" : "") + " args" + args);
        // The caller may pass no result. When it does pass one, it is filled even if invokeResult
        // is a failure.
        if (result) *static_cast<Variant*>(result) = returned;
        return invokeResult;
    }
    // What the two steps answer; a test can make the lookup and the call fail independently.
    HRESULT idsResult = S_OK;
    HRESULT invokeResult = S_OK;
    Variant returned;
    std::vector<std::string> calls;
};

// A document whose Script object is `script` (none: get_Script fails).
class FakeDocument : public com::ComObject<FakeDocument, com::DispatchImpl<IHTMLDocument2>> {
  public:
// Every interface method needs a body before the class can be created. The commas inside a
// signature do not split the macro's argument, because they stand within its own parentheses.
#define NOT_HERE(signature)      \
    HRESULT signature override { \
        return E_NOTIMPL;        \
    }
    NOT_HERE(get_all(IHTMLElementCollection**))
    NOT_HERE(get_body(IHTMLElement**))
    NOT_HERE(get_documentElement(IHTMLElement**))
    NOT_HERE(get_anchors(IHTMLElementCollection**))
    NOT_HERE(get_title(BSTR*))
    NOT_HERE(put_title(BSTR))
    NOT_HERE(get_readyState(BSTR*))
    NOT_HERE(get_designMode(BSTR*))
    NOT_HERE(put_designMode(BSTR))
    NOT_HERE(get_URL(BSTR*))
    NOT_HERE(put_URL(BSTR))
    NOT_HERE(write(SAFEARRAY*))
    NOT_HERE(createElement(BSTR, IHTMLElement**))
    NOT_HERE(createStyleSheet(BSTR, LONG, IDispatch**))
    NOT_HERE(getElementsByTagName(BSTR, IHTMLElementCollection**))
    NOT_HERE(getElementById(BSTR, IHTMLElement**))
    NOT_HERE(writeText(VARIANT))
    NOT_HERE(get_selection(IHTMLSelectionObject**))
    NOT_HERE(execCommand(BSTR, VARIANT_BOOL, VARIANT, VARIANT_BOOL*))
    NOT_HERE(queryCommandEnabled(BSTR, VARIANT_BOOL*))
    NOT_HERE(queryCommandState(BSTR, VARIANT_BOOL*))
    NOT_HERE(queryCommandSupported(BSTR, VARIANT_BOOL*))
    NOT_HERE(queryCommandIndeterm(BSTR, VARIANT_BOOL*))
    NOT_HERE(queryCommandValue(BSTR, VARIANT*))
    NOT_HERE(get_parentWindow(IHTMLWindow2**))
    NOT_HERE(get_charset(BSTR*))
    NOT_HERE(put_charset(BSTR))
#undef NOT_HERE
    HRESULT get_Script(IDispatch** out) override {
        *out = nullptr;
        if (!script) return E_FAIL;
        return script->QueryInterface(IID_PPV_ARGS(out));
    }
    ComPtr<FakeScript> script;
};

TEST(ScriptCaller, TheCallIsOneMethodCallByNameWithTheArgumentsLastFirst) {
    auto doc = com::MakeCom<FakeDocument>();
    doc->script = com::MakeCom<FakeScript>();
    doc->script->returned = Variant("done");
    ScriptCaller caller;
    ASSERT_TRUE(caller.SetDocument(doc->GetUnknown()));
    Variant result;
    EXPECT_TRUE(caller.CallFunction("fn", {"a", "b", "c"}, &result));
    // The lookup asks for one name with locale 2048, the system default, while the call uses
    // locale 0. Flag 1 is a plain method call, and argErr arrives preset to -1. COM stores
    // arguments in reverse, hence c b a.
    EXPECT_EQ(
        doc->script->calls,
        (std::vector<std::string>{"ids fn n1 lcid 2048",
                                  "invoke 7 lcid 0 flags 1 named 0 argErr -1 excep args c b a"}));
    EXPECT_EQ(Bstr(result.bstrVal).Utf8(), "done");
    // The result parameter can be left out when the caller does not need it.
    EXPECT_TRUE(caller.CallFunction("fn", {}));

    // Texts are compared to the last character: the first two codes have a system message, which
    // ends in a line break, and the third has none and gets the fixed fallback without one.
    const std::pair<HRESULT, const char*> codes[] = {
        {DISP_E_TYPEMISMATCH, "JSCall Error:\nType mismatch.\r\n"},
        {E_FAIL, "JSCall Error:\nUnspecified error\r\n"},
        {static_cast<HRESULT>(0x80041234u), "JSCall Error:\nFormatMessage Netive Error"},
    };
    for (auto [code, text] : codes) {
        doc->script->invokeResult = code;
        EXPECT_FALSE(caller.CallFunction("fn", {}));
        EXPECT_EQ(caller.LastError(), text);
    }
    // invokeResult still holds 0x80041234, whose text differs, so "Unknown name" can come only
    // from the failed lookup.
    doc->script->idsResult = DISP_E_UNKNOWNNAME;
    EXPECT_FALSE(caller.CallFunction("fn", {}));
    EXPECT_EQ(caller.LastError(), "JSCall Error:\nUnknown name.\r\n");
    // SetDocument() is not called again, yet the next call notices the change, so the script
    // object is fetched for each call and not kept from the start.
    doc->script = nullptr;
    EXPECT_FALSE(caller.CallFunction("fn", {}));
    EXPECT_EQ(caller.LastError(), "JSCall Error:\nCannot GetScript");
}

TEST(ScriptCaller, ArgumentsGoLastFirstAndTheResultIsCopied) {
    auto doc = html::DocumentObject::Wrap(
        html::Document::Parse(u"<script>function join(a, b, c) { return a + b + c; }</script>")
            .get());
    ScriptCaller caller;
    ASSERT_TRUE(caller.SetDocument(doc->GetUnknown()));
    Variant result;
    // The same order rule against the real script engine. Joining strings depends on order, so
    // arguments passed the wrong way round would give "zyx".
    EXPECT_TRUE(caller.CallFunction("join", {"x", "y", "z"}, &result));
    // The type tells which member of the variant is valid, so it is checked before the string is
    // read.
    EXPECT_EQ(result.vt, VT_BSTR);
    EXPECT_EQ(Bstr(result.bstrVal).Utf8(), "xyz");
    EXPECT_EQ(caller.LastError(), "");
}

TEST(ScriptCaller, EachFailureHasItsText) {
    ScriptCaller caller;
    // One caller goes through all these states in turn, and each step starts from what the step
    // before left behind.
    EXPECT_FALSE(caller.CallFunction("f", {}));
    EXPECT_EQ(caller.LastError(), "JSCall Error:\nCannot GetScript") << "no document yet";
    EXPECT_FALSE(caller.SetDocument(nullptr));
    EXPECT_EQ(caller.LastError(), "JSCall Error:\nNULL pointer");
    // A real COM object, but one without the document interface, so it gets past the null check
    // and fails at the next one.
    auto notADocument = com::MakeCom<FakeScript>();
    EXPECT_FALSE(caller.SetDocument(notADocument->GetUnknown()));
    EXPECT_EQ(caller.LastError(), "JSCall Error:\nFailed to get HTML document COM object");
    EXPECT_FALSE(caller.CallFunction("f", {}));
    EXPECT_EQ(caller.LastError(), "JSCall Error:\nCannot GetScript") << "the old one was dropped";

    auto doc = html::DocumentObject::Wrap(html::Document::Parse(u"<p>no scripts</p>").get());
    ASSERT_TRUE(caller.SetDocument(doc->GetUnknown()));
    EXPECT_FALSE(caller.CallFunction("f", {"a"}));
    EXPECT_EQ(caller.LastError(), "JSCall Error:\nUnknown name.\r\n");
}

}  // namespace

namespace {

TEST_F(UserButtonTest, AScreenshotOfTheUserToolsToolbarWithTwoButtons) {
    Make();
    Settle();
    QImage round(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it is filled before painting.
    round.fill(Qt::transparent);
    {
        // The painter ends with this scope, before the picture is saved.
        QPainter p(&round);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(40, 160, 60));
        p.setPen(QColor(20, 90, 30));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(5, 8), QPointF(7, 10.5));
        p.drawLine(QPointF(7, 10.5), QPointF(11, 5));
    }
    QImage square(16, 16, QImage::Format_ARGB32);
    square.fill(Qt::white);  // a BMP's top-left colour is its clear colour
    {
        QPainter p(&square);
        p.fillRect(2, 2, 12, 12, QColor(30, 80, 200));
        p.fillRect(5, 5, 6, 6, QColor(250, 200, 40));
    }
    frame->AddUserButton(Save(round, "check.ico", "ICO"), "approve");
    frame->AddUserButton(Save(square, "box.bmp", "BMP"), "box");
    Settle();
    CFrameToolBar* bar = UserBar();
    QDir().mkpath(CURAT_SHOTS_DIR);
    // Starts 30 pixels above the toolbar and ends 4 below it: the height is 30 + the bar's + 4.
    QPixmap shot = frame->grab(QRect(QPoint(0, bar->y() - 30), QSize(260, bar->height() + 34)));
    frame->grab().save(QString(CURAT_SHOTS_DIR) + "user-tools-frame.png");
    EXPECT_TRUE(shot.save(QString(CURAT_SHOTS_DIR) + "user-tools.png"));
    // The yellow square covers 5 to 10 in both directions, so (8, 8) is inside it. (0, 0) lies in
    // the white margin, which has to have become clear.
    EXPECT_EQ(ButtonImage(501).pixel(8, 8), qRgb(250, 200, 40));
    EXPECT_EQ(qAlpha(ButtonImage(501).pixel(0, 0)), 0);
}

}  // namespace

namespace {

TEST_F(UserButtonTest, AFloatingUserToolbarGrowsWithItsButtons) {
    Make();
    Settle();
    frame->AddUserButton("", "a");
    Settle();
    FloatByDragging(UserBar());
    ASSERT_TRUE(UserBar()->isFloating());
    // Measured once the bar floats, since its docked width would be no basis for comparison.
    const int width = UserBar()->width();
    frame->AddUserButton("", "b");
    frame->AddUserButton("", "c");
    Settle();
    EXPECT_GT(UserBar()->width(), width);
    QWidget* last = UserBar()->ItemWidget(502);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->isVisible());
    // Both rectangles are in the toolbar's own coordinates, so a button cut off at the edge fails
    // even though it counts as visible.
    EXPECT_TRUE(UserBar()->rect().contains(last->geometry())) << "the new buttons are inside it";
}

}  // namespace
