#include <gtest/gtest.h>

#include "control/CuratInterfaces.h"
#include "platform/com/Activation.h"
#include "platform/com/Guid.h"
#include "platform/com/ServerModule.h"
#include "platform/com/tests/RegistryFixture.h"

namespace {

const std::string kModule = CURAT_MODULE_PATH;

class Registration : public FreshRegistry {
  protected:
    void Register(bool unregister = false) {
        std::string message;
        ASSERT_EQ(com::CallRegistrationExport(kModule, unregister, &message), S_OK) << message;
    }
    static std::string Clsid(const CLSID& c) { return "CLSID\\" + com::GuidToString(c); }
};

}  // namespace

TEST_F(Registration, WritesEveryClassAsListed) {
    Register();
    const std::string curator = Clsid(CLSID_Curator);
    const std::string libid = com::GuidToString(LIBID_CURATLib);
    struct Case {
        std::string key;
        const char* name;
        std::string value;
    } cases[] = {
        {"Curat.Curator.1", nullptr, "Curator Class"},
        {"Curat.Curator.1\\CLSID", nullptr, com::GuidToString(CLSID_Curator)},
        {"Curat.Curator", nullptr, "Curator Class"},
        {"Curat.Curator\\CurVer", nullptr, "Curat.Curator.1"},
        {curator, nullptr, "Curator Class"},
        {curator + "\\ProgID", nullptr, "Curat.Curator.1"},
        {curator + "\\VersionIndependentProgID", nullptr, "Curat.Curator"},
        {curator + "\\InprocServer32", nullptr, kModule},
        {curator + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {curator + "\\ToolboxBitmap32", nullptr, kModule + ", 102"},
        {curator + "\\MiscStatus", nullptr, "0"},
        {curator + "\\MiscStatus\\1", nullptr, "131473"},
        {curator + "\\TypeLib", nullptr, libid},
        {curator + "\\Version", nullptr, "1.0"},
        {"Curat.NEditor.1\\CLSID", nullptr, com::GuidToString(CLSID_NEditor)},
        {Clsid(CLSID_NEditor) + "\\ToolboxBitmap32", nullptr, kModule + ", 114"},
        {Clsid(CLSID_NEditor) + "\\MiscStatus\\1", nullptr, "131473"},
        {"Curat.Grid.1", nullptr, "Grid Class"},
        {Clsid(CLSID_Grid) + "\\InprocServer32", nullptr, kModule},
        {Clsid(CLSID_Grid) + "\\InprocServer32", "ThreadingModel", "<no value>"},
        {"Curat.Snap.1\\CLSID", nullptr, com::GuidToString(CLSID_Snap)},
        {Clsid(CLSID_Snap) + "\\TypeLib", nullptr, libid},
        {"TypeLib\\" + libid + "\\1.0", nullptr, "Curat 1.0 Type Library"},
        {"Interface\\" + com::GuidToString(ICurator::iid), nullptr, "ICurator"},
    };
    for (const Case& c : cases) EXPECT_EQ(Value(c.key.c_str(), c.name), c.value) << c.key;

    for (const char* key : {"Programmable", "Control", "Insertable"})
        EXPECT_TRUE(KeyExists((curator + "\\" + key).c_str())) << key;
    EXPECT_TRUE(KeyExists((Clsid(CLSID_NEditor) + "\\Control").c_str()));
    EXPECT_FALSE(KeyExists((Clsid(CLSID_NEditor) + "\\Insertable").c_str()));
    for (const char* key : {"Control", "Insertable", "ToolboxBitmap32", "MiscStatus", "Version"})
        EXPECT_FALSE(KeyExists((Clsid(CLSID_Grid) + "\\" + key).c_str())) << key;
    // Safe for scripting and for initialising.
    EXPECT_EQ(Dump().find("Implemented Categories\\{C4A69EEB-077E-41AC-BB42-7E51A0621BE1}]") ==
                  std::string::npos,
              false);
    EXPECT_TRUE(KeyExists((curator + "\\Implemented Categories\\"
                                     "{E12D440A-353E-46C0-BB3E-B01E78AC147D}")
                              .c_str()));
}

TEST_F(Registration, CreatesByProgIdAndUnregistersCleanly) {
    Register();
    {
        ComPtr<ICurator> curator;
        ASSERT_EQ(com::CreateInstanceByProgId("Curat.Curator", IID_PPV_ARGS(curator.put())), S_OK);
        ASSERT_EQ(curator->put_FormatBar(0), S_OK);
        LONG v = -1;
        ASSERT_EQ(curator->get_FormatBar(&v), S_OK);
        EXPECT_EQ(v, 0);
        for (const char* progId : {"Curat.NEditor.1", "Curat.Grid.1", "Curat.Snap.1"}) {
            ComPtr<IUnknown> object;
            EXPECT_EQ(com::CreateInstanceByProgId(progId, IID_PPV_ARGS(object.put())), S_OK)
                << progId;
        }
        ComPtr<ISnap> snap;
        ASSERT_EQ(com::CreateInstanceByProgId("Curat.Snap.1", IID_PPV_ARGS(snap.put())), S_OK);
        ASSERT_EQ(snap->get_SnapIncrement(&v), S_OK);
        EXPECT_EQ(v, 40);
    }
    CoFreeUnusedLibraries();

    Register(/*unregister=*/true);
    for (const std::string& key :
         {std::string("Curat.Curator"), std::string("Curat.Curator.1"), std::string("Curat.Snap.1"),
          Clsid(CLSID_Curator), Clsid(CLSID_Grid), "TypeLib\\" + com::GuidToString(LIBID_CURATLib),
          "Interface\\" + com::GuidToString(ICurator::iid)})
        EXPECT_FALSE(KeyExists(key.c_str())) << key;
    CLSID clsid{};
    EXPECT_NE(com::ClsidFromProgId("Curat.Curator", &clsid), S_OK);
}
