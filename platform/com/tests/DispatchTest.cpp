/*
 * Drives a COM object through IDispatch as a script would, and checks that a member table written
 * in C++ is enough to convert arguments, report errors and print type library text. IWidget::Info
 * supplies the table and Widget the behaviour. Call packs arguments into DISPPARAMS and invokes;
 * table members reach the typed methods, while other names go through DynamicIdOfName and
 * DynamicInvoke, which share names_. A name has to be looked up before its dynamic id can be
 * invoked. The last tests check the printed descriptions and that wrong declarations end the
 * process.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/com/ComObject.h"
#include "platform/com/DispatchTable.h"
#include "platform/com/TypeLibrary.h"

namespace {

struct IWidget : IDispatch {
    COM_INTERFACE(IWidget, IDispatch, "79E7AD27-015C-4394-86E9-3BA4A377BCAE");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_Size(LONG* size) = 0;
    virtual HRESULT put_Size(LONG size) = 0;
    virtual HRESULT Describe(BSTR prefix, LONG count, BSTR* text) = 0;
    virtual HRESULT Echo(VARIANT value, VARIANT* result) = 0;
    virtual HRESULT Fail() = 0;
    virtual HRESULT get_Enabled(VARIANT_BOOL* on) = 0;
    virtual HRESULT Adopt(IWidget* other, LONG* size) = 0;
};

const com::InterfaceInfo& IWidget::Info() {
    // Built once, on the first call, so its address stays valid for the type library description
    // that points to it. The numbers are the dispatch ids scripts use; Size has 0, which is
    // DISPID_VALUE, and so is also the object's default value.
    static const com::InterfaceInfo info(
        "IWidget", iid, com::InterfaceKind::Dual,
        com::Property<&IWidget::get_Size, &IWidget::put_Size>("Size", 0),
        com::Method<&IWidget::Describe>("Describe", 2,
                                        {"prefix", com::Optional("count", 1), "text"}),
        com::Method<&IWidget::Echo>("Echo", 3, {com::Optional("value")}),
        com::Method<&IWidget::Fail>("Fail", 4), com::PropGet<&IWidget::get_Enabled>("Enabled", 5),
        com::Method<&IWidget::Adopt>("Adopt", 6, {"other"}));
    return info;
}

// A widget; "any name" members by name beyond the table, as a style object has.
class Widget : public com::ComObject<Widget, com::DispatchImpl<IWidget>> {
  public:
    LONG size = 3;
    std::map<std::u16string, Variant> extra;

    HRESULT get_Size(LONG* s) override { return *s = size, S_OK; }
    HRESULT put_Size(LONG s) override {
        // The check comes before the store, so a refused size leaves the old one. The description
        // set here reaches the caller of Invoke in EXCEPINFO beside the E_INVALIDARG.
        if (s < 0) {
            com::SetErrorDescription("size must not be negative");
            return E_INVALIDARG;
        }
        size = s;
        return S_OK;
    }
    HRESULT Describe(BSTR prefix, LONG count, BSTR* text) override {
        std::u16string out;
        // A null BSTR counts as the empty string. With prefix "ab" and count 3 the loop gives
        // "ababab"; a count of zero or less gives an empty text.
        for (LONG i = 0; i < count; ++i) out += std::u16string(prefix ? prefix : u"");
        *text = Bstr(std::u16string_view(out)).Detach();
        return S_OK;
    }
    HRESULT Echo(VARIANT value, VARIANT* result) override {
        // An omitted optional VARIANT still arrives as an argument, holding a marker. Turning the
        // marker into text lets a test see that it came through.
        if (com::IsMissing(value)) return Variant("missing").CopyTo(result);
        return VariantCopy(result, &value);
    }
    HRESULT Fail() override { return E_ACCESSDENIED; }
    HRESULT get_Enabled(VARIANT_BOOL* on) override { return *on = VARIANT_TRUE, S_OK; }
    HRESULT Adopt(IWidget* other, LONG* s) override {
        // A null object is answered with -1, a size put_Size would refuse, so it can't be mistaken
        // for one set through the property.
        if (!other) return *s = -1, S_OK;
        return other->get_Size(s);
    }

  protected:
    // Dynamic ids start well above the table's 0 to 6, so the two ranges don't meet.
    static constexpr DISPID kDynamicBase = 1000;
    // The name at index i has the id kDynamicBase + i. Names are only appended, because removing
    // or reordering them would change the meaning of ids already handed out.
    std::vector<std::u16string> names_;
    // Gives an id to whatever name is asked for, so a lookup of a new name adds it instead of
    // failing. The comparison is exact: a spelling that differs in case gets its own id.
    HRESULT DynamicIdOfName(std::u16string_view name, DISPID* id) override {
        for (size_t i = 0; i < names_.size(); ++i)
            if (names_[i] == name) return *id = kDynamicBase + static_cast<DISPID>(i), S_OK;
        names_.emplace_back(name);
        *id = kDynamicBase + static_cast<DISPID>(names_.size() - 1);
        return S_OK;
    }
    HRESULT DynamicInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                          UINT*) override {
        // The lower bound is tested first so that the subtraction can't go negative before the
        // cast to size_t. With one known name, 1000 passes and 1001 does not.
        if (id < kDynamicBase || static_cast<size_t>(id - kDynamicBase) >= names_.size())
            return DISP_E_MEMBERNOTFOUND;
        const std::u16string& name = names_[static_cast<size_t>(id - kDynamicBase)];
        com::DispArgs args(params);
        if (flags & DISPATCH_PROPERTYPUT) {
            // A property put carries its new value as the argument named DISPID_PROPERTYPUT, so it
            // is looked up by that name and not by position.
            const VARIANT* v = args.Named(DISPID_PROPERTYPUT);
            if (!v) return DISP_E_PARAMNOTFOUND;
            extra[name] = Variant(*v);
            return S_OK;
        }
        // A name that has an id but was not assigned yet reads as an empty Variant, not as an
        // error.
        auto it = extra.find(name);
        return it == extra.end() ? Variant().CopyTo(result) : it->second.CopyTo(result);
    }
};

class DispatchTest : public ::testing::Test {
  protected:
    // Both pointers refer to one object: widget lets a test look at the fields directly, disp is
    // the view a script has.
    ComPtr<Widget> widget = com::MakeCom<Widget>();
    ComPtr<IDispatch> disp;
    void SetUp() override { ASSERT_EQ(widget->QueryInterface(IID_PPV_ARGS(disp.put())), S_OK); }

    DISPID Id(const char16_t* name) {
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        // Starts as a number that no test member uses, so an id the lookup failed to write stands
        // out.
        DISPID id = 12345;
        EXPECT_EQ(disp->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK) << "name";
        return id;
    }
    // Calls with positional arguments given in call order.
    HRESULT Call(DISPID id, WORD flags, std::vector<Variant> args, VARIANT* result,
                 UINT* argErr = nullptr, EXCEPINFO* ex = nullptr) {
        // DISPPARAMS wants the last argument first, hence the reverse iterators. The elements are
        // plain VARIANT copies that free nothing; args keeps owning the strings and objects and
        // outlives the call.
        std::vector<VARIANT> rev(args.rbegin(), args.rend());
        DISPID put = DISPID_PROPERTYPUT;
        DISPPARAMS p{rev.data(), nullptr, static_cast<UINT>(rev.size()), 0};
        // Invoke expects the value of a put to be named. Named arguments come first in rgvarg, so
        // the single argument is already in the right slot.
        if (flags & DISPATCH_PROPERTYPUT) p.rgdispidNamedArgs = &put, p.cNamedArgs = 1;
        return disp->Invoke(id, IID_NULL, 0, flags, &p, result, ex, argErr);
    }
};

// Both flags together are what a script sends when its syntax can't tell a method call from a
// property read.
constexpr WORD kCall = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

TEST_F(DispatchTest, QueryInterfaceWalksTheInterfaceChain) {
    ComPtr<IUnknown> unk;
    ComPtr<IWidget> w;
    EXPECT_EQ(disp.As(&unk), S_OK);
    EXPECT_EQ(disp.As(&w), S_OK);
    // IWidget derives from IDispatch, so both interfaces share one pointer.
    EXPECT_EQ(static_cast<void*>(w.get()), static_cast<void*>(disp.get()));
    ComPtr<IUnknown> none;
    EXPECT_EQ(disp->QueryInterface(com::MakeGuid("00ACCEB9-9877-416E-BD15-EC71B1084F41"),
                                   none.put_void()),
              E_NOINTERFACE);
    EXPECT_EQ(none.get(), nullptr);
}

TEST_F(DispatchTest, NamesAreCaseInsensitiveAndUnknownNamesAreReported) {
    EXPECT_EQ(Id(u"SIZE"), 0);
    EXPECT_EQ(Id(u"describe"), 2);
    // The first name is the member and the rest are its parameters, whose ids are their positions
    // from zero: prefix is 0, count is 1.
    LPOLESTR names[] = {const_cast<LPOLESTR>(u"Describe"), const_cast<LPOLESTR>(u"COUNT"),
                        const_cast<LPOLESTR>(u"bogus")};
    DISPID ids[3];
    // One unknown name fails the whole call, yet the ids of the names that were found are still
    // filled in.
    EXPECT_EQ(disp->GetIDsOfNames(IID_NULL, names, 3, 0, ids), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], 2);
    EXPECT_EQ(ids[1], 1);
    EXPECT_EQ(ids[2], DISPID_UNKNOWN);
}

TEST_F(DispatchTest, PropertiesAndMethodsConvertArgumentsAndResults) {
    Variant r;
    // The text "12" has to become a LONG on the way into put_Size; reading it back gives a number,
    // not the text.
    ASSERT_EQ(Call(0, DISPATCH_PROPERTYPUT, {Variant("12")}, nullptr), S_OK);
    ASSERT_EQ(Call(0, kCall, {}, r.put()), S_OK);
    EXPECT_EQ(r.vt, VT_I4);
    EXPECT_EQ(r.lVal, 12);

    ASSERT_EQ(Call(2, kCall, {Variant("ab"), Variant(3.0)}, r.put()), S_OK);
    EXPECT_EQ(r.Utf8(), "ababab");
    ASSERT_EQ(Call(2, kCall, {Variant(7)}, r.put()), S_OK);  // default count 1; 7 -> "7"
    EXPECT_EQ(r.Utf8(), "7");
    ASSERT_EQ(Call(3, kCall, {}, r.put()), S_OK);  // missing optional VARIANT
    EXPECT_EQ(r.Utf8(), "missing");
    ASSERT_EQ(Call(3, kCall, {Variant::Missing()}, r.put()), S_OK);
    EXPECT_EQ(r.Utf8(), "missing");
    ASSERT_EQ(Call(5, DISPATCH_PROPERTYGET, {}, r.put()), S_OK);
    EXPECT_EQ(r.vt, VT_BOOL);
    EXPECT_EQ(r.boolVal, VARIANT_TRUE);
    // Describe still needs somewhere to put its text when the caller passes no result.
    EXPECT_EQ(Call(2, kCall, {Variant("ab"), Variant(3.0)}, nullptr), S_OK);  // result dropped

    ComPtr<Widget> other = com::MakeCom<Widget>();
    other->size = 41;
    // The argument is passed as a plain IDispatch and must reach Adopt as an IWidget pointer,
    // through which it reads 41.
    ASSERT_EQ(Call(6, kCall, {Variant(static_cast<IDispatch*>(other.get()))}, r.put()), S_OK);
    EXPECT_EQ(r.lVal, 41);
    // A VT_NULL argument becomes a null interface pointer, which Adopt answers with -1.
    ASSERT_EQ(Call(6, kCall, {Variant::Null()}, r.put()), S_OK);
    EXPECT_EQ(r.lVal, -1);
}

TEST_F(DispatchTest, NamedArgumentsReachTheirParameters) {
    Variant args[] = {Variant(2), Variant("xy")};  // reverse order: count named, prefix positional
    // Pairs with args from the front: named[0] is 1, so args[0], the 2, goes to count. The
    // remaining "xy" is positional and fills prefix.
    DISPID named[] = {1};
    DISPPARAMS p{args, named, 2, 1};
    Variant r;
    ASSERT_EQ(disp->Invoke(2, IID_NULL, 0, DISPATCH_METHOD, &p, r.put(), nullptr, nullptr), S_OK);
    EXPECT_EQ(r.Utf8(), "xyxy");
}

TEST_F(DispatchTest, ErrorsNameTheCauseAndTheArgument) {
    Variant r;
    // 99 is no possible argument index here, so a call that leaves argErr alone is noticed.
    UINT argErr = 99;
    EXPECT_EQ(Call(2, kCall, {Variant("a"), Variant("many")}, r.put(), &argErr),
              DISP_E_TYPEMISMATCH);
    EXPECT_EQ(argErr, 0u);  // "many" is the last argument: rgvarg[0]
    argErr = 99;
    // 1e12 is a valid number but lies beyond the LONG maximum of 2147483647, so this is an
    // overflow and not a type mismatch.
    EXPECT_EQ(Call(2, kCall, {Variant("a"), Variant(1e12)}, r.put(), &argErr), DISP_E_OVERFLOW);
    EXPECT_EQ(argErr, 0u);
    argErr = 99;
    // Prefix has no default, so the missing marker is refused for it. It is the first of two
    // arguments and therefore rgvarg[1].
    EXPECT_EQ(Call(2, kCall, {Variant::Missing(), Variant(1)}, r.put(), &argErr),
              DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(argErr, 1u);
    // Describe takes one or two arguments: count may be left out, and text is the return value and
    // does not count. None is too few and three are too many.
    EXPECT_EQ(Call(2, kCall, {}, r.put()), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(Call(2, kCall, {Variant("a"), Variant(1), Variant(2)}, r.put()),
              DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(Call(77, kCall, {}, r.put()), DISP_E_MEMBERNOTFOUND);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    // The interface id parameter of Invoke is reserved and must be IID_NULL; even the object's own
    // interface id is refused.
    EXPECT_EQ(disp->Invoke(0, IWidget::iid, 0, kCall, &none, r.put(), nullptr, nullptr),
              DISP_E_UNKNOWNINTERFACE);
    // The id exists but not for this kind of access: Enabled has no setter and Fail is not a
    // property. Both are reported as a missing member.
    EXPECT_EQ(Call(5, DISPATCH_PROPERTYPUT, {Variant(true)}, nullptr), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Call(4, DISPATCH_PROPERTYGET, {}, r.put()), DISP_E_MEMBERNOTFOUND);

    EXCEPINFO ex{};
    // A failure from the method itself is not returned directly. Invoke returns DISP_E_EXCEPTION
    // and puts the method's own code in scode.
    EXPECT_EQ(Call(4, kCall, {}, r.put(), nullptr, &ex), DISP_E_EXCEPTION);
    EXPECT_EQ(ex.scode, E_ACCESSDENIED);
    // The caller owns the strings in EXCEPINFO. Attach takes this one over and frees it, so ex can
    // be reused for the next call.
    EXPECT_EQ(Bstr::Attach(ex.bstrSource).Utf8(), "IWidget");
    EXPECT_EQ(ex.bstrDescription, nullptr);
    EXPECT_EQ(Call(0, DISPATCH_PROPERTYPUT, {Variant(-1)}, nullptr, nullptr, &ex),
              DISP_E_EXCEPTION);
    EXPECT_EQ(ex.scode, E_INVALIDARG);
    SysFreeString(ex.bstrSource);
    EXPECT_EQ(Bstr::Attach(ex.bstrDescription).Utf8(), "size must not be negative");
    EXPECT_EQ(widget->size, 3);
}

TEST_F(DispatchTest, DynamicMembersByName) {
    // The first lookup creates the id; the later lookup of the same spelling must return the same
    // one, or the stored "red" would not be found.
    DISPID color = Id(u"backgroundColor");
    EXPECT_GE(color, 1000);
    ASSERT_EQ(Call(color, DISPATCH_PROPERTYPUT, {Variant("red")}, nullptr), S_OK);
    Variant r;
    ASSERT_EQ(Call(Id(u"backgroundColor"), DISPATCH_PROPERTYGET, {}, r.put()), S_OK);
    EXPECT_EQ(r.Utf8(), "red");
    EXPECT_EQ(Call(5000, kCall, {}, r.put()), DISP_E_MEMBERNOTFOUND);
}

TEST_F(DispatchTest, ObjectConvertsThroughItsValueProperty) {
    Variant obj(static_cast<IDispatch*>(disp.get()));
    Variant text;
    ASSERT_EQ(VariantChangeType(&text, &obj, 0, VT_BSTR), S_OK);  // Size has DISPID_VALUE
    EXPECT_EQ(text.Utf8(), "3");
    // With this flag the conversion may not ask the object for its default property, so nothing is
    // left to convert.
    EXPECT_EQ(VariantChangeType(&text, &obj, VARIANT_NOVALUEPROP, VT_BSTR), DISP_E_TYPEMISMATCH);
}

TEST_F(DispatchTest, ObjectsAreCountedInTheModule) {
    // The fixture's own widget already counts, so the test compares with a starting value instead
    // of zero.
    LONG before = com::module::ObjectCount();
    {
        ComPtr<Widget> w = com::MakeCom<Widget>();
        EXPECT_EQ(com::module::ObjectCount(), before + 1);
        EXPECT_EQ(com::module::CanUnloadNow(), S_FALSE);
    }
    EXPECT_EQ(com::module::ObjectCount(), before);
}

TEST(DispatchIdl, PrintsTheDescriptionAsTypeLibraryText) {
    std::string idl = com::FormatIdl(IWidget::Info());
    EXPECT_NE(idl.find("uuid(79E7AD27-015C-4394-86E9-3BA4A377BCAE)"), std::string::npos) << idl;
    EXPECT_NE(idl.find("interface IWidget : IDispatch {"), std::string::npos) << idl;
    EXPECT_NE(idl.find("[id(0), propget] HRESULT Size([out, retval] long* pVal);"),
              std::string::npos)
        << idl;
    EXPECT_NE(idl.find("[id(2)] HRESULT Describe([in] BSTR prefix, [in, defaultvalue(1)] long "
                       "count, [out, retval] BSTR* text);"),
              std::string::npos)
        << idl;
    EXPECT_NE(idl.find("[in, optional] VARIANT value"), std::string::npos) << idl;
    EXPECT_NE(idl.find("[in] IWidget* other"), std::string::npos) << idl;

    // An event interface has no C++ methods to take types from, so the parameter type is spelled
    // out with Typed. It prints as a dispinterface whose members return void.
    com::InterfaceInfo events("_DWidgetEvents",
                              com::MakeGuid("F390A7E3-EF02-4FFC-8B82-6C31A03FCFF1"),
                              com::InterfaceKind::DispatchOnly,
                              com::DispMethod("Changed", 1, {com::Typed("size", VT_I4)}));
    EXPECT_NE(com::FormatIdl(events).find("dispinterface _DWidgetEvents {"), std::string::npos);
    EXPECT_NE(com::FormatIdl(events).find("[id(1)] void Changed([in] long size);"),
              std::string::npos);

    // The library refers to its interfaces by pointer, so events has to live as long as lib is
    // used.
    com::TypeLibraryInfo lib{"WidgetLib",
                             com::MakeGuid("60ABA3BD-C7C1-4322-A1E4-547A9397ABD0"),
                             1,
                             0,
                             "Widget \"1.0\" Type Library",
                             1033,
                             {&IWidget::Info(), &events},
                             {{"Widget",
                               com::MakeGuid("6956255E-E4AE-4128-A175-D7B630411AE6"),
                               "Widget Class",
                               {{&IWidget::Info(), true, false}, {&events, true, true}}}}};
    std::string text = com::FormatTypeLibrary(lib);
    // The quotes inside the help string must come out escaped. In the coclass, the flags true,
    // false print as [default] and true, true as [default, source].
    for (const char* part : {"uuid(60ABA3BD-C7C1-4322-A1E4-547A9397ABD0),\n    version(1.0),\n"
                             "    lcid(1033),\n    helpstring(\"Widget \\\"1.0\\\" Type Library\")",
                             "library WidgetLib\n{\n", "    interface IWidget : IDispatch {\n",
                             "        [id(0), propput] HRESULT Size([in] long newVal);\n",
                             "    coclass Widget\n    {\n        [default] interface IWidget;\n"
                             "        [default, source] dispinterface _DWidgetEvents;\n    };\n"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n---\n" << text;
}

}  // namespace

namespace {

TEST(DispatchTableDeathTest, DeclarationMistakesStopAtStartUp) {
    // The threadsafe style starts the test program anew for each death check instead of only
    // forking, which is slower but does not depend on the state of other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(com::Method<&IWidget::Fail>("Fail", 4, {"extra"}), "more parameter names");
    // Echo may leave its VARIANT optional without a default, since a VARIANT can hold the missing
    // marker. A LONG can't, so count needs a value.
    EXPECT_DEATH(com::Method<&IWidget::Describe>("Describe", 2, {"p", com::Optional("count")}),
                 "optional count needs a default");
    EXPECT_DEATH(com::InterfaceInfo("I", IWidget::iid, com::InterfaceKind::Dual,
                                    com::Method<&IWidget::Fail>("A", 4),
                                    com::Method<&IWidget::Fail>("B", 4)),
                 "reuses dispatch identifier 4");
}

}  // namespace
