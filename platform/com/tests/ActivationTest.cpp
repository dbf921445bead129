/*
 * Runs in-process activation end to end against a real shared library: registration in a forked
 * child, lookup by ProgID, creation, late-bound calls, events and unloading. The tests judge
 * loading from outside, by whether the library's path shows in the process's memory map and by the
 * activation layer's count of loaded modules. A class must be registered before it can be created,
 * and its interface pointers and server locks must be released before CoFreeUnusedLibraries is
 * expected to unmap the module.
 */
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/com/Activation.h"
#include "platform/com/EventSink.h"
#include "platform/com/Guid.h"
#include "platform/com/ServerModule.h"
#include "platform/com/tests/RegistryFixture.h"
#include "platform/com/tests/testmodule/Tally.h"

namespace {

// Reads the map afresh on each call and matches by substring. If the maps file cannot be opened
// the answer is false, the same as for an unmapped module.
bool Mapped(const std::string& path) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(path) != std::string::npos) return true;
    return false;
}

class Activation : public FreshRegistry {
  protected:
    const std::string module_ = CURAT_TESTMODULE_PATH;

    DISPID Id(IDispatch* d, const char16_t* name) {
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        // Preset so that a failed lookup still returns a defined id. EXPECT is used because ASSERT
        // cannot return from a non-void function.
        DISPID id = DISPID_UNKNOWN;
        EXPECT_EQ(d->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK);
        return id;
    }
    // Registers or unregisters the test module as a registration tool does,
    // in a process of its own: the module's copy of the registry then never
    // lives in this process, whose modules the tests unload.
    HRESULT CallInChild(bool unregister) {
        pid_t pid = fork();
        if (pid == 0) {
            std::string message;
            HRESULT hr = com::CallRegistrationExport(module_, unregister, &message);
            if (FAILED(hr)) std::fprintf(stderr, "%s\n", message.c_str());
            // _exit skips exit handlers and the flushing of stdio buffers inherited from the
            // parent, which could otherwise print the test output twice. Only S_OK becomes 0;
            // S_FALSE counts as a failure too.
            _exit(hr == S_OK ? 0 : 1);
        }
        int status = 0;
        // The fork failure is tested first, since waitpid with -1 would wait for any child.
        if (pid < 0 || waitpid(pid, &status, 0) != pid) return E_FAIL;
        // A child killed by a signal also yields E_FAIL. The original HRESULT does not cross the
        // process boundary, only the child's message on stderr.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? S_OK : E_FAIL;
    }
    // Takes clsid with its braces, as it goes into the key unchanged. A failing ASSERT leaves this
    // helper only, and the calling test carries on.
    void RegisterClass(const char* clsid, const std::string& server) {
        HKEY k;
        std::string key = std::string("CLSID\\") + clsid + "\\InprocServer32";
        ASSERT_EQ(RegCreateKey(HKEY_CLASSES_ROOT, key.c_str(), &k), ERROR_SUCCESS);
        registry::SetString(k, nullptr, server);
        RegCloseKey(k);
    }
};

TEST_F(Activation, TestModuleRoundTrip) {
    ASSERT_EQ(CallInChild(false), S_OK);
    std::string clsidKey = "CLSID\\" + com::GuidToString(CLSID_Tally);
    EXPECT_EQ(Value((clsidKey + "\\InprocServer32").c_str()), module_);
    EXPECT_EQ(Value("CuratTest.Tally\\CurVer"), "CuratTest.Tally.1");
    // Registration has left nothing mapped here, so the mapping seen after creation must come from
    // CoCreateInstance.
    EXPECT_FALSE(Mapped(module_));

    CLSID clsid;
    ASSERT_EQ(CLSIDFromProgID(u"CuratTest.Tally", &clsid), S_OK);  // through CurVer
    EXPECT_EQ(clsid, CLSID_Tally);
    {
        ComPtr<IDispatch> tally;
        ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(tally.put())),
                  S_OK);
        EXPECT_TRUE(Mapped(module_));

        // Declared before the sink, whose handler refers to it, so it is destroyed after the sink.
        std::vector<LONG> received;
        ComPtr<com::EventSink> sink = com::MakeCom<com::EventSink>(_DTallyEvents::iid);
        sink->On(DISPID_TALLY_CHANGED, [&](const com::DispArgs& args) {
            Variant n;
            ASSERT_EQ(args.Count(), 1u);
            ASSERT_EQ(VariantChangeType(&n, args.Positional(0), 0, VT_I4), S_OK);
            received.push_back(n.lVal);
        });
        ASSERT_EQ(sink->Connect(tally.get()), S_OK);
        // A sink for some other interface is refused.
        ComPtr<com::EventSink> stranger = com::MakeCom<com::EventSink>(IID_IClassFactory);
        DWORD cookie = 0;
        // The two refusals differ: here the tally has the connection point but the sink does not
        // fit it, while the stranger's own Connect finds no point for its interface.
        EXPECT_EQ(com::Advise(tally.get(), _DTallyEvents::iid, stranger->GetUnknown(), &cookie),
                  CONNECT_E_CANNOTCONNECT);
        EXPECT_EQ(stranger->Connect(tally.get()), CONNECT_E_NOCONNECTION);
        EXPECT_EQ(com::Unadvise(tally.get(), _DTallyEvents::iid, 12345), CONNECT_E_NOCONNECTION);

        DISPID count = Id(tally.get(), u"count"), add = Id(tally.get(), u"ADD");
        Variant five(5);
        // A property put passes the new value as an argument named DISPID_PROPERTYPUT, hence one
        // argument of which one is named.
        DISPID put = DISPID_PROPERTYPUT;
        DISPPARAMS putArgs{&five, &put, 1, 1};
        ASSERT_EQ(tally->Invoke(count, IID_NULL, 0, DISPATCH_PROPERTYPUT, &putArgs, nullptr,
                                nullptr, nullptr),
                  S_OK);
        Variant result;
        DISPPARAMS none{nullptr, nullptr, 0, 0};
        ASSERT_EQ(
            tally->Invoke(add, IID_NULL, 0, DISPATCH_METHOD, &none, result.put(), nullptr, nullptr),
            S_OK);  // optional amount left out: 1
        EXPECT_EQ(result.lVal, 6);
        // Text is passed on purpose: the call must convert "4" to a number, taking the count from
        // 6 to 10.
        Variant four("4");
        DISPPARAMS one{&four, nullptr, 1, 0};
        ASSERT_EQ(
            tally->Invoke(add, IID_NULL, 0, DISPATCH_METHOD, &one, result.put(), nullptr, nullptr),
            S_OK);
        EXPECT_EQ(result.lVal, 10);
        // One event per change: the put gives 5, the add without an amount 6, the add of "4" 10.
        EXPECT_EQ(received, (std::vector<LONG>{5, 6, 10}));

        ASSERT_EQ(sink->Disconnect(), S_OK);
        EXPECT_EQ(sink->Disconnect(), S_FALSE);
        // The add still succeeds with nobody listening, and the list stays at three entries.
        ASSERT_EQ(
            tally->Invoke(add, IID_NULL, 0, DISPATCH_METHOD, &none, result.put(), nullptr, nullptr),
            S_OK);
        EXPECT_EQ(received.size(), 3u);

        CoFreeUnusedLibraries();  // objects alive: stays
        EXPECT_TRUE(Mapped(module_));
    }
    // The inner scope has released the tally and the sink by now, so nothing holds the module any
    // longer.
    CoFreeUnusedLibraries();
    EXPECT_FALSE(Mapped(module_));
    EXPECT_EQ(com::LoadedModuleCount(), 0u);

    ASSERT_EQ(CallInChild(true), S_OK);
    EXPECT_FALSE(KeyExists(clsidKey.c_str()));
    EXPECT_FALSE(KeyExists("CuratTest.Tally"));
    // Unregistering must remove the module's own keys but leave the parent key that all classes
    // share.
    EXPECT_TRUE(KeyExists("CLSID"));
    ComPtr<IUnknown> none;
    EXPECT_EQ(com::CreateInstanceByProgId("CuratTest.Tally", IID_IUnknown, none.put_void()),
              REGDB_E_CLASSNOTREG);
}

TEST_F(Activation, LockServerKeepsTheModuleLoaded) {
    ASSERT_EQ(CallInChild(false), S_OK);
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(
        CoGetClassObject(CLSID_Tally, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(factory.put())),
        S_OK);
    // Any live object serves as the outer unknown here, as the factory is expected to refuse
    // aggregation.
    ComPtr<IUnknown> outer;
    ComPtr<IUnknown> object;
    ASSERT_EQ(com::CreateInstanceByProgId("CuratTest.Tally.1", IID_IUnknown, outer.put_void()),
              S_OK);
    EXPECT_EQ(factory->CreateInstance(outer.get(), IID_IUnknown, object.put_void()),
              CLASS_E_NOAGGREGATION);
    // The object and then the factory are dropped around the LockServer call, so that the lock
    // alone keeps the module loaded at the next check.
    outer = nullptr;
    ASSERT_EQ(factory->LockServer(TRUE), S_OK);
    factory = nullptr;
    CoFreeUnusedLibraries();
    EXPECT_TRUE(Mapped(module_));
    // Unlock through a fresh class object of the same loaded module.
    ASSERT_EQ(
        CoGetClassObject(CLSID_Tally, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(factory.put())),
        S_OK);
    ASSERT_EQ(factory->LockServer(FALSE), S_OK);
    factory = nullptr;
    CoFreeUnusedLibraries();
    EXPECT_FALSE(Mapped(module_));
}

TEST_F(Activation, UnknownClassesAndBadModulesFailWithACode) {
    ComPtr<IUnknown> obj;
    const CLSID unknown = com::MakeGuid("5412FA5D-854D-45F5-9E1D-A14F319F2C6F");
    EXPECT_EQ(CoCreateInstance(unknown, nullptr, CLSCTX_ALL, IID_IUnknown, obj.put_void()),
              REGDB_E_CLASSNOTREG);
    CLSID out;
    EXPECT_EQ(CLSIDFromProgID(u"No.Such.Thing", &out), REGDB_E_CLASSNOTREG);
    // out was never initialised, so this shows that a failed lookup writes CLSID_NULL.
    EXPECT_EQ(out, CLSID_NULL);

    // The process id keeps parallel runs apart. The stream below is a temporary, closed at the end
    // of its statement, so the text is on disk before anything tries to load it.
    std::string text = base::TempFolder() + "com-test-" + std::to_string(getpid()) + ".so";
    { std::ofstream(text) << "not a shared library"; }
    // Each row fails at a later stage than the one before: no file, a file that cannot be loaded,
    // a library without the needed exports, and a module that refuses the class.
    struct Module {
        const char* clsid;
        std::string path;
        HRESULT create;
    } modules[] = {
        {"{5412FA5D-854D-45F5-9E1D-A14F319F2C60}", "/nonexistent/libgone.so", CO_E_DLLNOTFOUND},
        {"{5412FA5D-854D-45F5-9E1D-A14F319F2C61}", text, CO_E_ERRORINDLL},
        {"{5412FA5D-854D-45F5-9E1D-A14F319F2C62}", "libm.so.6", CO_E_ERRORINDLL},  // no exports
        // A real module asked for a class it does not serve.
        {"{5412FA5D-854D-45F5-9E1D-A14F319F2C63}", module_, CLASS_E_CLASSNOTAVAILABLE},
    };
    for (const Module& m : modules) {
        SCOPED_TRACE(m.path);
        RegisterClass(m.clsid, m.path);
        CLSID c;
        ASSERT_TRUE(com::GuidFromString(m.clsid, &c));
        EXPECT_EQ(CoCreateInstance(c, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, obj.put_void()),
                  m.create);
        EXPECT_EQ(obj.get(), nullptr);
        // Calling the registration export of the real module would succeed, and would do so inside
        // this process, which CallInChild exists to avoid.
        if (m.path == module_) continue;
        std::string message;
        EXPECT_TRUE(FAILED(com::CallRegistrationExport(m.path, false, &message)));
        EXPECT_FALSE(message.empty());
    }
    // The refused class still left its module loaded, whereas the three failed loads must not be
    // counted.
    EXPECT_EQ(com::LoadedModuleCount(), 1u);  // only the module that did load
    CoFreeUnusedLibraries();
    EXPECT_EQ(com::LoadedModuleCount(), 0u);
    EXPECT_FALSE(Mapped(module_));
    ::unlink(text.c_str());
}

}  // namespace
