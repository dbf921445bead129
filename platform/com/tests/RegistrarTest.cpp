/*
 * Runs registration scripts against an empty registry and reads the keys back, then unregisters
 * and checks what is left. Other cases cover scripts that must be refused as a whole, and type
 * library registration, which must undo itself in the same way.
 */
#include "platform/com/Registrar.h"

#include "platform/com/Guid.h"
#include "platform/com/TypeLibrary.h"

#include "platform/com/tests/RegistryFixture.h"

namespace {

using Registrar = FreshRegistry;

// Covers the script syntax in one piece. A value after a key's '=' becomes the key's default
// value, while val adds a named one. Types are s for text, d for a number in decimal or 0x form,
// and b for pairs of hex digits. In text, a doubled quote stands for one quote, %% for one percent
// sign, and %MODULE% for the replacement passed in.
const char kScript[] = R"(
HKCR
{
    NoRemove CLSID
    {
        ForceRemove {11111111-2222-3333-4444-555555555555} = s 'Thing Class'
        {
            InprocServer32 = s '%MODULE%'
            {
                val ThreadingModel = s 'Apartment'
            }
            'Mixed Name' = s 'it''s'
            Flags = d '131473'
            Hex = d '0x10'
            Blob = b '0102FF'
        }
    }
    Thing.Thing = s '100%% sure'
    Delete Stale.Key
}
)";

TEST_F(Registrar, RegistersAndRemovesWhatTheScriptNames) {
    // Leftovers: a stale key Delete must remove, a subkey ForceRemove must clear.
    HKEY k;
    ASSERT_EQ(RegCreateKey(HKEY_CLASSES_ROOT, "Stale.Key\\Sub", &k), ERROR_SUCCESS);
    RegCloseKey(k);
    ASSERT_EQ(
        RegCreateKey(HKEY_CLASSES_ROOT, "CLSID\\{11111111-2222-3333-4444-555555555555}\\Old", &k),
        ERROR_SUCCESS);
    RegCloseKey(k);
    // Stands for another class, which neither registering nor unregistering may touch.
    ASSERT_EQ(RegCreateKey(HKEY_CLASSES_ROOT, "CLSID\\{99999999-2222-3333-4444-555555555555}", &k),
              ERROR_SUCCESS);
    RegCloseKey(k);

    com::RgsError error;
    std::vector<std::string> log;
    // The path contains a quote, which must not end the quoted text it is inserted into.
    ASSERT_EQ(com::RegisterScript(kScript, {{"MODULE", "/opt/o'brien/libthing.so"}}, &error, &log),
              S_OK)
        << error.ToString();
    EXPECT_FALSE(log.empty());
    const char* clsid = "CLSID\\{11111111-2222-3333-4444-555555555555}";
    EXPECT_EQ(Value(clsid), "Thing Class");
    std::string server = std::string(clsid) + "\\InprocServer32";
    EXPECT_EQ(Value(server.c_str()), "/opt/o'brien/libthing.so");
    EXPECT_EQ(Value(server.c_str(), "ThreadingModel"), "Apartment");
    EXPECT_EQ(Value((std::string(clsid) + "\\Mixed Name").c_str()), "it's");
    HKEY thing;
    ASSERT_EQ(RegOpenKey(HKEY_CLASSES_ROOT, clsid, &thing), ERROR_SUCCESS);
    DWORD flags = 0, hex = 0;
    HKEY sub;
    // Flags, Hex and Blob are subkeys, not named values, so each is opened and its default value
    // read through a null name.
    ASSERT_EQ(RegOpenKey(thing, "Flags", &sub), ERROR_SUCCESS);
    EXPECT_EQ(registry::GetDword(sub, nullptr, &flags), ERROR_SUCCESS);
    RegCloseKey(sub);
    ASSERT_EQ(RegOpenKey(thing, "Hex", &sub), ERROR_SUCCESS);
    EXPECT_EQ(registry::GetDword(sub, nullptr, &hex), ERROR_SUCCESS);
    RegCloseKey(sub);
    ASSERT_EQ(RegOpenKey(thing, "Blob", &sub), ERROR_SUCCESS);
    DWORD type = 0;
    BYTE blob[8];
    // Goes in as the room in blob and comes back as the number of bytes stored, here 3.
    DWORD size = sizeof blob;
    EXPECT_EQ(RegQueryValue(sub, nullptr, &type, blob, &size), ERROR_SUCCESS);
    RegCloseKey(sub);
    RegCloseKey(thing);
    EXPECT_EQ(flags, 131473u);
    EXPECT_EQ(hex, 16u);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(std::vector<BYTE>(blob, blob + size), (std::vector<BYTE>{1, 2, 0xFF}));
    EXPECT_EQ(Value("Thing.Thing"), "100% sure");
    EXPECT_FALSE(KeyExists((std::string(clsid) + "\\Old").c_str()));
    EXPECT_FALSE(KeyExists("Stale.Key"));

    // Other text for MODULE does not matter here: the keys to remove are found by name, not by the
    // values they hold.
    ASSERT_EQ(com::UnregisterScript(kScript, {{"MODULE", "x"}}, &error), S_OK) << error.ToString();
    EXPECT_FALSE(KeyExists(clsid));
    EXPECT_FALSE(KeyExists("Thing.Thing"));
    EXPECT_TRUE(KeyExists("CLSID"));  // NoRemove, and another class lives there
    EXPECT_TRUE(KeyExists("CLSID\\{99999999-2222-3333-4444-555555555555}"));
}

TEST_F(Registrar, PlainKeyHoldingForeignKeysSurvivesRemoval) {
    // As editors save them: a byte-order mark and CRLF line ends.
    const char script[] =
        "\xEF\xBB\xBFHKCU\r\n{\r\n Software { Curat { val Owner = s 'me' } }\r\n}\r\n";
    HKEY k;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Other", &k), ERROR_SUCCESS);
    RegCloseKey(k);
    ASSERT_EQ(com::RegisterScript(script, {}), S_OK);
    // Software is not marked NoRemove, but it still holds Other, so only Curat goes. Deleting a
    // plain key with everything below it would destroy keys the script did not create.
    ASSERT_EQ(com::UnregisterScript(script, {}), S_OK);
    EXPECT_FALSE(KeyExists("Software\\Curat", HKEY_CURRENT_USER));
    EXPECT_TRUE(KeyExists("Software\\Other", HKEY_CURRENT_USER));
}

struct Bad {
    const char* script;
    // Counted from 1 within script alone; the test adds one for the line it puts in front.
    int line;
    const char* words;  // part of the message
};

TEST_F(Registrar, MalformedScriptNamesTheLineAndChangesNothing) {
    const Bad cases[] = {
        {"HKCR\n{\n  A = s 'x'\n  B = q 'y'\n}", 4, "value type"},
        {"HKCR\n{\n  A = s 'unterminated\n}", 3, "unterminated"},
        {"HKCR\n{\n  A = s 'x'\n", 4, "missing '}'"},
        {"HKLM\n{\n}", 1, "root key"},
        {"HKCR\n{\n  A = s '%NOPE%'\n}", 3, "NOPE"},
        {"HKCR\n{\n  A = s '50%'\n}", 3, "%"},
        {"HKCR\n{\n  A = d '4294967296'\n}", 3, "number"},
        {"HKCR\n{\n  A = d '-1'\n}", 3, "number"},
        {"HKCR\n{\n  A = b '123'\n}", 3, "hex"},
        {"HKCR\n{\n  A { val = s 'x' }\n}", 3, "value name"},
        {"HKCR\n{\n  A { val V s 'x' }\n}", 3, "'='"},
        {"HKCR\n{\n  = s 'x'\n}", 3, "key name"},
        {"HKCR\n{\n  'a\\b' = s 'x'\n}", 3, "\\"},
        {"HKCR A", 1, "'{'"},
    };
    HKEY k;
    // Gives the registry a value that the valid first line of every script would overwrite if
    // lines were applied before the whole text was parsed.
    ASSERT_EQ(RegCreateKey(HKEY_CLASSES_ROOT, "Existing", &k), ERROR_SUCCESS);
    registry::SetString(k, nullptr, "keep");
    RegCloseKey(k);
    const std::string before = Dump();
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.script);
        com::RgsError error;
        // The good first lines must not be applied either.
        std::string script = std::string("HKCR { Existing = s 'changed' }\n") + c.script;
        EXPECT_EQ(com::RegisterScript(script, {{"MODULE", "m"}}, &error), E_INVALIDARG);
        EXPECT_EQ(error.line, c.line + 1);
        EXPECT_NE(error.message.find(c.words), std::string::npos) << error.message;
        // Removal must refuse the same text, or a broken script could delete keys up to the point
        // of its mistake.
        EXPECT_EQ(com::UnregisterScript(script, {}, &error), E_INVALIDARG);
    }
    EXPECT_EQ(Dump(), before);
}

}  // namespace

namespace {

struct ISample : IDispatch {
    COM_INTERFACE(ISample, IDispatch, "C0F6B1D2-7E43-4A55-8F10-3B9D2E6A7C01");
};

TEST_F(Registrar, TypeLibraryRegistrationRoundTrip) {
    com::InterfaceInfo sample("ISample", ISample::iid, com::InterfaceKind::Dual);
    // The help string holds a quote and a percent sign, both special in scripts, so reading it
    // back unchanged shows that they were escaped.
    com::TypeLibraryInfo lib{"SampleLib",
                             com::MakeGuid("C0F6B1D2-7E43-4A55-8F10-3B9D2E6A7C02"),
                             1,
                             0,
                             "Sample's 100% library",
                             1033,
                             {&sample},
                             {}};
    ASSERT_EQ(com::RegisterTypeLibrary(lib, "/opt/sample/libsample.so"), S_OK)
        << com::TypeLibraryScript(lib);
    const std::string libKey = "TypeLib\\{C0F6B1D2-7E43-4A55-8F10-3B9D2E6A7C02}\\1.0";
    EXPECT_EQ(Value(libKey.c_str()), "Sample's 100% library");
    // The language key is the locale id in hexadecimal: 1033 is 0x409.
    EXPECT_EQ(Value((libKey + "\\409\\linux").c_str()), "/opt/sample/libsample.so");
    // The help directory is the folder part of the module path.
    EXPECT_EQ(Value((libKey + "\\HELPDIR").c_str()), "/opt/sample");
    const std::string itfKey = "Interface\\" + com::GuidToString(ISample::iid);
    EXPECT_EQ(Value(itfKey.c_str()), "ISample");
    EXPECT_EQ(Value((itfKey + "\\TypeLib").c_str()), "{C0F6B1D2-7E43-4A55-8F10-3B9D2E6A7C02}");
    EXPECT_EQ(Value((itfKey + "\\TypeLib").c_str(), "Version"), "1.0");

    // Removes the library's and the interface's own keys, but not the shared TypeLib key above
    // them.
    ASSERT_EQ(com::UnregisterTypeLibrary(lib), S_OK);
    EXPECT_FALSE(KeyExists("TypeLib\\{C0F6B1D2-7E43-4A55-8F10-3B9D2E6A7C02}"));
    EXPECT_FALSE(KeyExists(itfKey.c_str()));
    EXPECT_TRUE(KeyExists("TypeLib"));
}

}  // namespace
