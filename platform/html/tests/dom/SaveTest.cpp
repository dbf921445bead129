/*
 * Parses pages, writes them back as markup, as bytes and as a file, and compares the results with
 * literal text. The markup test checks what surrounds the root element, the byte test parses its
 * own output again and compares it with the page in memory, and the file test goes through
 * SaveDocument to disk. The tests share no state; the last one makes a folder of its own and
 * removes it at the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/base/Paths.h"
#include "platform/html/dom/DocumentWriter.h"
#include "platform/html/dom/Markup.h"
#include "platform/html/dom/PageParser.h"
#include "platform/html/tests/dom/Golden.h"

using namespace html;

TEST(Save, WholeDocumentKeepsDoctypeRootAttributesAndCommentsAroundTheRoot) {
    Ref<Document> d = Document::ParseBytes(
        "<!-- saved by hand --><!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
        "\"http://www.w3.org/TR/html4/loose.dtd\">\n<html lang=\"en\" dir=rtl><head><title>T"
        "</title></head><body><p>x</p></body></html><!-- trailer -->");
    // The output is normalised, not copied: the doctype name becomes lower case, tags become upper
    // case, dir=rtl gains quotes, and the newline between the doctype and the root is gone.
    EXPECT_EQ(N(DocumentWriter::Markup(d.get())),
              "<!-- saved by hand --><!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 "
              "Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\"><HTML lang=\"en\" "
              "dir=\"rtl\"><HEAD><TITLE>T</TITLE></HEAD><BODY><P>x</P></BODY></HTML>"
              "<!-- trailer -->");
    // The editor's own whole-document read stays the root's inner HTML.
    EXPECT_EQ(Whole(d.get()), "<HEAD><TITLE>T</TITLE></HEAD><BODY><P>x</P></BODY>");
    // System-only and quoted-quote identifiers.
    Ref<Document> s = Document::ParseBytes("<!DOCTYPE html SYSTEM 'a\"b'><p>y");
    // An identifier that holds a double quote has to be written inside single quotes. The 30
    // characters compared run just past the doctype, to the "<H" of the root.
    EXPECT_EQ(N(DocumentWriter::Markup(s.get())).substr(0, 30), "<!DOCTYPE html SYSTEM 'a\"b'><H");
}

// The edits decide some of the encodings. The euro sign is byte 80 in windows-1252, so that page
// keeps its encoding; ISO-8859-5 has no euro sign, so in a paragraph it becomes &#8364;. A
// reference would not be read as a character inside a script or a comment, so those pages move to
// UTF-8 instead.
TEST(Save, BytesAreInTheDeclaredEncodingAndReadBackToTheSamePage) {
    struct Case {
        const char* what;
        std::string page;
        const char* transport;
        const char* edit;     // body markup put after loading (UTF-8), or null
        const char* charset;  // what the save writes
        const char* starts;   // the bytes start so (a byte-order mark, say)
        const char* holds;    // the bytes hold this
    } cases[] = {
        {"declared EUC-KR stays EUC-KR", "<meta charset=euc-kr><p>\xC7\xD1", "", nullptr, "EUC-KR",
         "<HTML>", "<P>\xC7\xD1</P>"},
        {"a character the encoding lacks becomes a reference",
         "<!DOCTYPE html><meta charset=iso-8859-5><p>\xD0", "", "<p>\xD0\xB0 \xE2\x82\xAC</p>",
         "ISO-8859-5", "<!DOCTYPE html>", "<P>\xD0 &#8364;</P>"},
        {"declared but read otherwise: written as declared", "<meta charset=koi8-r><p>\xD0\xB0",
         "utf-8", nullptr, "KOI8-R", "<HTML>", "<P>\xC1</P>"},
        {"an undeclared windows-1252 page stays so", "<p>caf\xE9", "",
         "<p>caf\xC3\xA9 \xE2\x82\xAC</p>", "windows-1252", "<HTML>", "<P>caf\xE9 \x80</P>"},
        {"a script the encoding cannot carry moves the page to UTF-8",
         "<meta charset=latin1><script>s='\xE9'</script>", "", "<script>t='\xED\x95\x9C'</script>",
         "UTF-8", "<HTML>", "<META charset=\"UTF-8\">"},
        {"an http-equiv declaration is rewritten in place",
         "<meta http-equiv=content-type content='text/html; charset=iso-8859-1; x'><p>a", "",
         "<!--\xE2\x98\x83-->", "UTF-8", "<HTML>", "content=\"text/html; charset=UTF-8; x\""},
        {"an unknown declared label is replaced by the encoding used",
         "<meta charset=x-nonsense><p>\xE9", "", nullptr, "windows-1252", "<HTML>",
         "<META charset=\"windows-1252\">"},
        {"undeclared and from the transport: UTF-8 with a byte-order mark", "<p>\xC7\xD1", "euc-kr",
         nullptr, "UTF-8", "\xEF\xBB\xBF<HTML>", "<P>\xED\x95\x9C</P>"},
        {"UTF-16 keeps its byte-order mark", std::string("\xFF\xFE<\0p\0>\0\x1C\x04", 10), "",
         nullptr, "UTF-16LE", "\xFF\xFE<\0H\0", "\x1C\x04"},
    };
    for (const Case& c : cases) {
        Ref<Document> d = PageParser::Parse(c.page, c.transport);
        // The edit goes in at the end of the body, after what was loaded, so both the old and the
        // new text have to survive the save.
        if (c.edit) Markup::InsertAdjacentHtml(d->body(), u"beforeEnd", U(c.edit));
        std::string charset;
        std::string bytes = DocumentWriter::Bytes(d.get(), &charset);
        EXPECT_EQ(charset, c.charset) << c.what;
        // The length stops at the first NUL, so for the UTF-16 case three bytes are compared: FF
        // FE 3C.
        EXPECT_EQ(bytes.substr(0, std::string_view(c.starts).size()), c.starts) << c.what;
        EXPECT_NE(bytes.find(c.holds), std::string::npos) << c.what << ": " << bytes;
        // Read back without the transport, the page is the same.
        Ref<Document> back = PageParser::Parse(bytes);
        // With no transport label the encoding has to be found from the bytes themselves, by a
        // declaration, a byte-order mark or the fallback.
        EXPECT_EQ(back->charset(), c.charset) << c.what;
        EXPECT_EQ(N(Markup::InnerText(back->body())), N(Markup::InnerText(d->body()))) << c.what;
        EXPECT_EQ(back->compatMode(), d->compatMode()) << c.what;
    }
}

TEST(Save, FilesAreReplacedWholeAndKeepTheirPermissions) {
    // The process id keeps runs that overlap in time out of each other's folder, since mkdir fails
    // on a folder that exists.
    std::string dir = base::TempFolder() + "curat-save-test-" + std::to_string(getpid());
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    std::string path = dir + "/page.htm";
    {
        // The inner block closes the stream, so the old content is on disk before the save
        // replaces it.
        std::ofstream old(path);
        old << "old";
    }
    // chmod is not subject to the umask, so the mode to be kept is exactly 0640.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    Ref<Document> d = Document::ParseBytes("<p>new");
    ASSERT_EQ(SaveDocument(d.get(), path), 0);
    std::ifstream in(path);
    std::stringstream got;
    got << in.rdbuf();
    // Text with no declared encoding is written as UTF-8 a reload recognises.
    EXPECT_EQ(got.str(), "\xEF\xBB\xBF<HTML><HEAD></HEAD><BODY><P>new</P></BODY></HTML>");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // A failure comes back as an errno value, with 0 for success. An empty path gives the same
    // ENOENT as a missing folder.
    EXPECT_EQ(SaveDocument(d.get(), dir), EISDIR);
    EXPECT_EQ(SaveDocument(d.get(), dir + "/missing/page.htm"), ENOENT);
    EXPECT_EQ(SaveDocument(d.get(), ""), ENOENT);
    // rmdir removes only an empty folder, so the file goes first.
    std::remove(path.c_str());
    rmdir(dir.c_str());
}
