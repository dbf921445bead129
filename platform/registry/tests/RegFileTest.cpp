/*
 * Checks that .reg text is parsed into a list of operations, that such a list is applied to the
 * registry, and that keys are written back out as .reg text. The parse tests touch no keys: they
 * give text to ParseRegFile and compare either the operations, flattened to lines by Describe, or
 * the reported error. The others run on a fixture whose Import parses and then applies, and whose
 * Export returns a subtree as text. Comparing whole exports is how they show that nothing was lost
 * or half applied.
 */
#include <gtest/gtest.h>

#include "platform/registry/RegFile.h"
#include "platform/registry/Registry.h"
#include "platform/registry/tests/TempRegistry.h"

namespace {

using registry::RegOperation;

// One line per operation, compact enough for a table of expectations.
std::string Describe(const std::vector<RegOperation>& ops) {
    std::string out;
    for (const RegOperation& op : ops) {
        // Each line starts with the operation's line number in the source text, so the
        // expectations check positions as well as content.
        out += std::to_string(op.line) + ":";
        // The root is shortened to CR or CU: HKEY_CLASSES_ROOT with "A" becomes "CR\A", and a root
        // alone has no backslash.
        const std::string key = (op.root == HKEY_CLASSES_ROOT ? "CR" : "CU") +
                                (op.subKey.empty() ? "" : "\\" + op.subKey);
        switch (op.kind) {
            case RegOperation::Kind::kCreateKey:
                out += "key " + key;
                break;
            case RegOperation::Kind::kDeleteKey:
                out += "-key " + key;
                break;
            case RegOperation::Kind::kDeleteValue:
                out += "-value " + key + " [" + op.name + "]";
                break;
            case RegOperation::Kind::kSetValue:
                // The type is printed as its number: 1 for REG_SZ, 3 for REG_BINARY, 4 for
                // REG_DWORD.
                out += "set " + key + " [" + op.name + "] " + std::to_string(op.type) + " ";
                if (op.type == REG_SZ) {
                    out += "'" + std::string(op.data.begin(), op.data.end()) + "'";
                } else {
                    // Everything but strings is shown byte by byte as stored, so dword:0000002A
                    // reads "2a000000", lowest byte first.
                    for (BYTE b : op.data) {
                        // Two digits and the NUL fit; the zero padding keeps byte 0a from printing
                        // as a lone "a".
                        char hex[4];
                        snprintf(hex, sizeof hex, "%02x", b);
                        out += hex;
                    }
                }
                break;
        }
        out += "\n";
    }
    return out;
}

// Covers both header lines, long and short root names in either case, escapes, deletions and each
// kind of value data.
TEST(RegFileParse, ReadsEveryForm) {
    // Lines are counted from 1 at the header, blank and comment lines included. A value continued
    // with a backslash carries the number of its first line: "Bin" starts on 5 and runs over 6, so
    // "Empty" is on 7.
    struct Case {
        const char* text;
        const char* ops;
    } cases[] = {
        {"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CLASSES_ROOT\\Curat.Curator]\r\n"
         "@=\"Curator Class\"\r\n",
         "3:key CR\\Curat.Curator\n4:set CR\\Curat.Curator [] 1 'Curator Class'\n"},
        {"REGEDIT4\n[hkcu\\Software\\Curat]\n\"Q\\\"uote\"=\"C:\\\\dir\\\\\"\n"
         "\"D\"=dword:0000002A\n\"Short\"=dword:1\n",
         "2:key CU\\Software\\Curat\n3:set CU\\Software\\Curat [Q\"uote] 1 'C:\\dir\\'\n"
         "4:set CU\\Software\\Curat [D] 4 2a000000\n5:set CU\\Software\\Curat [Short] 4 "
         "01000000\n"},
        {"Windows Registry Editor Version 5.00\n\n; a comment\n[HKCR\\A]\n"
         "\"Bin\"=hex:01,02,\\\n  "
         "0a,FF\n\"Empty\"=hex:\n\"Gone\"=-\n[-HKEY_CURRENT_USER\\Old\\Tree]\n",
         "4:key CR\\A\n5:set CR\\A [Bin] 3 01020aff\n7:set CR\\A [Empty] 3 \n"
         "8:-value CR\\A [Gone]\n9:-key CU\\Old\\Tree\n"},
        // hex(1) is UTF-16 text in version 5 files (here "hi\n" with its NUL), bytes in REGEDIT4.
        {"Windows Registry Editor Version 5.00\n[HKCU]\n@=hex(1):68,00,69,00,0a,00,00,00\n"
         "\"d\"=hex(4):01,00,00,00\n",
         "2:key CU\n3:set CU [] 1 'hi\n'\n4:set CU [d] 4 01000000\n"},
        {"REGEDIT4\n[HKCU]\n@=hex(1):68,69,00\n", "2:key CU\n3:set CU [] 1 'hi'\n"},
        // Stray spaces around the pieces are tolerated, as in hand-edited files.
        {"Windows Registry Editor Version 5.00\n  [HKCU\\K]  \n \"n\" = \"v\" \n"
         "\"h\"=hex: 01 , 02 ,\\\n\t03\n",
         "2:key CU\\K\n3:set CU\\K [n] 1 'v'\n4:set CU\\K [h] 3 010203\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<RegOperation> ops;
        registry::RegFileError error;
        // Stops here on a parse error, since comparing the operations would only add noise to the
        // message.
        ASSERT_TRUE(registry::ParseRegFile(c.text, &ops, &error))
            << error.line << ": " << error.message;
        EXPECT_EQ(Describe(ops), c.ops);
    }
}

// Most cases put a valid header and key before the bad line, so the parser has already read
// something when it fails.
TEST(RegFileParse, MalformedLinesAreReportedWithTheirNumber) {
    struct Case {
        const char* text;
        int line;
        const char* message;  // a part of it
    } cases[] = {
        {"", 1, "empty file"},
        {"Windows Registry Editor Version 4.00\n", 1, "expected the line"},
        {"REGEDIT4\n\"a\"=\"b\"\n", 2, "before any [key]"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software]\n", 2, "bad key name"},
        {"REGEDIT4\n[HKCU\\a\\\\b]\n", 2, "bad key name"},
        {"REGEDIT4\n[HKCU\\a\n", 2, "missing ']'"},
        {"REGEDIT4\n[HKCU\\a] x\n", 2, "after ']'"},
        {"REGEDIT4\n[-HKCU]\n", 2, "root key cannot be deleted"},
        {"REGEDIT4\n[-HKCU\\a]\n\"v\"=\"x\"\n", 3, "deleted"},
        {"REGEDIT4\n[HKCU\\a]\n\"v\"=\"open\n", 3, "unterminated"},
        {"REGEDIT4\n[HKCU\\a]\n\"v\"=\"a\\nb\"\n", 3, "unknown escape"},
        {"REGEDIT4\n[HKCU\\a]\n\"v\" \"x\"\n", 3, "expected '='"},
        {"REGEDIT4\n[HKCU\\a]\n\"v\"=\"x\" junk\n", 3, "after the string"},
        {"REGEDIT4\n[HKCU\\a]\n\"v\"=dword:123456789\n", 3, "1 to 8 hex digits"},
        {"REGEDIT4\n[HKCU\\a]\n\"v\"=dword:12g4\n", 3, "1 to 8 hex digits"},
        {"REGEDIT4\n[HKCU\\a]\n\"v\"=hex:01,2,\\\n  003\n", 4, "bad byte"},
        {"REGEDIT4\n[HKCU\\a]\n\"v\"=hex:01 02\n", 3, "expected ','"},
        {"REGEDIT4\n[HKCU\\a]\n\"v\"=hex:01,\\\n", 3, "past the end of the file"},
        {"REGEDIT4\n[HKCU\\a]\n\"v\"=hex(7):00,00\n", 3, "not supported"},
        {"REGEDIT4\n[HKCU\\a]\n\"v\"=hex(4):01,00\n", 3, "exactly 4 bytes"},
        {"Windows Registry Editor Version 5.00\n[HKCU\\a]\n\"v\"=hex(1):41\n", 3, "even number"},
        {"REGEDIT4\n[HKCU\\a]\n\"v\"=str\n", 3, "unrecognised value data"},
        {"REGEDIT4\n[HKCU\\a]\nplain text\n", 3, "expected a [key]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<RegOperation> ops;
        registry::RegFileError error;
        EXPECT_FALSE(registry::ParseRegFile(c.text, &ops, &error));
        EXPECT_EQ(error.line, c.line);
        // Only a part of the message is compared, so its wording can change around that part.
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
        // A failed parse must not hand back the operations read before the error, or a caller
        // could apply half a file.
        EXPECT_TRUE(ops.empty());
    }
}

TEST(RegFileParse, Utf16FileReadsLikeUtf8) {
    // Starts with a byte order mark, which must neither count as text nor spoil the match of the
    // header line.
    const std::u16string text =
        u"\uFEFFWindows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\K\u00E9y]\r\n"
        u"\"N\u00E4me\"=\"\u20AC\"\r\n";
    std::string bytes;
    for (char16_t c : text) {
        // Low byte first, so the mark becomes FF FE and the euro sign U+20AC becomes AC 20. Each
        // character used here fits in one 16-bit unit, so there are no surrogate pairs to split.
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    std::vector<RegOperation> ops;
    registry::RegFileError error;
    ASSERT_TRUE(registry::ParseRegFile(bytes, &ops, &error)) << error.message;
    // Names and data come out as UTF-8: the same euro sign is now E2 82 AC.
    EXPECT_EQ(Describe(ops),
              "3:key CU\\K\xC3\xA9y\n4:set CU\\K\xC3\xA9y [N\xC3\xA4me] 1 '\xE2\x82\xAC'\n");
}

// GoogleTest builds a new fixture object for each test, so every test has its own temp_.
class RegFileRegistry : public ::testing::Test {
  protected:
    std::string Export(HKEY root, const std::string& subKey) {
        std::string text, message;
        // EXPECT, not ASSERT, because an ASSERT can only be used in a function returning void.
        // After a failure the test goes on with whatever text came back.
        EXPECT_EQ(registry::ExportRegFile(root, subKey, &text, &message), ERROR_SUCCESS) << message;
        return text;
    }
    void Import(const std::string& text) {
        std::vector<RegOperation> ops;
        registry::RegFileError error;
        // A failing ASSERT leaves only Import, not the test that called it, but the test is still
        // marked as failed.
        ASSERT_TRUE(registry::ParseRegFile(text, &ops, &error))
            << error.line << ": " << error.message;
        ASSERT_EQ(registry::ApplyRegOperations(ops, &error), ERROR_SUCCESS) << error.message;
    }
    TempRegistry temp_;
};

TEST_F(RegFileRegistry, ExportWritesTheFamiliarForm) {
    // CurVer comes before CLSID here, and the values of Misc are not in name order, so that the
    // expectation below can show the export sorting both.
    Import(
        "Windows Registry Editor Version 5.00\n"
        "[HKEY_CLASSES_ROOT\\Curat.Curator]\n@=\"Curator Class\"\n"
        "[HKEY_CLASSES_ROOT\\Curat.Curator\\CurVer]\n@=\"Curat.Curator.1\"\n"
        "[HKEY_CLASSES_ROOT\\Curat.Curator\\CLSID]\n@=\"{1}\"\n"
        "[HKCR\\Curat.Curator\\Misc]\n\"Path\"=\"C:\\\\a \\\"b\\\"\"\n\"One\"=dword:00000001\n"
        "\"Bytes\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,"
        "17,18,19,1a\n");
    // Asked for in lower case, the key comes out in the case it was created with. Subkeys and
    // values follow in name order, and the 27 bytes are wrapped after the 22nd with a backslash
    // and a two-space indent.
    EXPECT_EQ(Export(HKEY_CLASSES_ROOT, "curat.curator"),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_CLASSES_ROOT\\Curat.Curator]\n"
              "@=\"Curator Class\"\n"
              "\n"
              "[HKEY_CLASSES_ROOT\\Curat.Curator\\CLSID]\n"
              "@=\"{1}\"\n"
              "\n"
              "[HKEY_CLASSES_ROOT\\Curat.Curator\\CurVer]\n"
              "@=\"Curat.Curator.1\"\n"
              "\n"
              "[HKEY_CLASSES_ROOT\\Curat.Curator\\Misc]\n"
              "\"Bytes\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\n"
              "  16,17,18,19,1a\n"
              "\"One\"=dword:00000001\n"
              "\"Path\"=\"C:\\\\a \\\"b\\\"\"\n"
              "\n");
    // The same keys seen from the current user's side.
    EXPECT_EQ(Export(HKEY_CURRENT_USER, "Software\\Classes\\Curat.Curator\\CurVer"),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software\\Classes\\Curat.Curator\\CurVer]\n"
              "@=\"Curat.Curator.1\"\n\n");
    std::string text, message;
    EXPECT_EQ(registry::ExportRegFile(HKEY_CLASSES_ROOT, "Nothing", &text, &message),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(message, "key not found");
    // A name that no .reg line can hold stops the export rather than corrupting it.
    HKEY odd = nullptr;
    // The store itself accepts such a name; only the text format has no way to write it.
    ASSERT_EQ(RegCreateKey(HKEY_CLASSES_ROOT, "Curat.Curator\\Two\nLines", &odd), ERROR_SUCCESS);
    RegCloseKey(odd);
    EXPECT_EQ(registry::ExportRegFile(HKEY_CLASSES_ROOT, "Curat.Curator", &text, &message),
              ERROR_INVALID_PARAMETER);
    EXPECT_NE(message.find("line break"), std::string::npos) << message;
    // The keys that could have been written are not returned either, so a caller cannot save a
    // partial export by mistake.
    EXPECT_TRUE(text.empty());
}

// Fills a subtree with values that are awkward to write as text, exports it, deletes it, imports
// the export and expects the second export to equal the first.
TEST_F(RegFileRegistry, ExportDeleteImportGivesTheSameExport) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Curat\\Curator\\ButtonState", &key),
              ERROR_SUCCESS);
    for (const char* name : {"Details", "Borders", "Grid", "Snap", "2DPosition"})
        registry::SetDword(key, name, name[0] == 'D' || name[0] == 'B');
    RegCloseKey(key);
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Curat\\Curator\\BarState-Bar0", &key),
              ERROR_SUCCESS);
    // 300 bytes of i * 7 cut to a byte: 0, 7, 14 and, at i = 37, 259 cut to 3. As 7 is odd, the
    // first 256 already hold every byte value, and the length forces several wrapped lines.
    std::vector<BYTE> blob(300);
    for (size_t i = 0; i < blob.size(); ++i) blob[i] = static_cast<BYTE>(i * 7);
    RegSetValue(key, "State", REG_BINARY, blob.data(), static_cast<DWORD>(blob.size()));
    // An empty binary value must come back as present and empty, not vanish.
    RegSetValue(key, "Nothing", REG_BINARY, nullptr, 0);
    // A null name sets the key's default value, here to an empty string.
    registry::SetString(key, nullptr, "");
    registry::SetString(key, "Lines", "first\r\nsecond \"quoted\" \\ end");
    // The literal is split before the "e" because a \x escape takes all the hex digits that
    // follow, and would read \x9Fe as one number.
    registry::SetString(key,
                        "Gr\xC3\xBC\xC3\x9F"
                        "e",
                        "\xE2\x82\xAC \xCE\xA9");
    // FF and FE never occur in valid UTF-8, yet the bytes must survive the round trip.
    registry::SetString(key, "Bad UTF-8", "\xFF\xFE ok");
    RegCloseKey(key);
    // Keys without any values: the export has to write them too, or the import would not make them
    // again.
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Curat\\MixedCase\\Deeper\\Deepest", &key),
              ERROR_SUCCESS);
    RegCloseKey(key);

    const std::string first = Export(HKEY_CURRENT_USER, "Software\\Curat");
    // With the subtree gone, everything in the second export must come from the imported text.
    ASSERT_EQ(RegDeleteTree(HKEY_CURRENT_USER, "Software\\Curat"), ERROR_SUCCESS);
    Import(first);
    EXPECT_EQ(Export(HKEY_CURRENT_USER, "Software\\Curat"), first);
    // A line break in a string goes out in the UTF-16 hex form and comes back.
    EXPECT_NE(first.find("\"Lines\"=hex(1):66,00,69,00"), std::string::npos);
    std::string lines;
    // Data lost already in the first export would be missing from both, and they would still
    // match. Reading two values directly rules that out for them.
    ASSERT_EQ(RegOpenKey(HKEY_CURRENT_USER, "Software\\Curat\\Curator\\BarState-Bar0", &key),
              ERROR_SUCCESS);
    // Asked for as "lines" though stored as "Lines", since value names ignore case.
    EXPECT_EQ(registry::GetString(key, "lines", &lines), ERROR_SUCCESS);
    EXPECT_EQ(lines, "first\r\nsecond \"quoted\" \\ end");
    // Larger than needed: `size` goes in as 400 and comes back as 300, and the buffer is cut to
    // that before comparing.
    std::vector<BYTE> back(400);
    DWORD size = static_cast<DWORD>(back.size());
    EXPECT_EQ(RegQueryValue(key, "State", nullptr, back.data(), &size), ERROR_SUCCESS);
    back.resize(size);
    EXPECT_EQ(back, blob);
    RegCloseKey(key);
}

TEST_F(RegFileRegistry, ApplyIsAllOrNothing) {
    Import("REGEDIT4\n[HKCU\\Keep]\n\"v\"=\"old\"\n");
    // Exports everything under HKEY_CURRENT_USER, so any leftover key would show, not only changes
    // to Keep.
    const std::string before = Export(HKEY_CURRENT_USER, "");
    std::vector<RegOperation> ops;
    registry::RegFileError error;
    // Yields four operations: delete Keep, create New, set "a" and set "b". The last one is then
    // given type 7, which is none of the three types RegSetValue accepts.
    ASSERT_TRUE(registry::ParseRegFile(
        "REGEDIT4\n[-HKCU\\Keep]\n[HKCU\\New]\n\"a\"=\"1\"\n\"b\"=\"2\"\n", &ops, &error));
    // A value the store refuses, late in the file: everything before it goes too.
    ops.back().type = 7;
    EXPECT_EQ(registry::ApplyRegOperations(ops, &error), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(error.line, 5);
    EXPECT_NE(error.message.find("cannot set the value"), std::string::npos);
    // Keep is back with its old value, and neither New nor its "a" is left behind.
    EXPECT_EQ(Export(HKEY_CURRENT_USER, ""), before);
}

}  // namespace
