/*
 * Exercises the bridge between scripts and COM in both directions, with a small COM object that
 * scripts see as the global `g`. Most tests run a script and compare the lines it printed, while
 * the object's fields show what reached the COM side. Script values handed to Keep stay in the
 * object, so a test can then call them as a COM client would. The fixture counts live COM objects
 * around each of its tests, so a reference lost on either side fails the test that lost it. The
 * last test stands apart because it needs a context with a short time limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "duktape.h"
#include "platform/base/Utf.h"
#include "platform/com/ComObject.h"
#include "platform/com/DispatchTable.h"
#include "platform/script/DispatchBridge.h"
#include "platform/script/ScriptContext.h"

using script::ScriptContext;
using script::ScriptError;

namespace {

// Its members cover the shapes a bridge has to handle: read-write and read-only properties,
// optional arguments, VARIANTs in both directions, arrays, object results and plain failure. Each
// returns its value through the last pointer, which scripts see as the result.
struct IGadget : IDispatch {
    COM_INTERFACE(IGadget, IDispatch, "0B7C2A55-3E61-4F0D-9A8B-6C1D2E3F4A5B");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_Name(BSTR* name) = 0;
    virtual HRESULT put_Name(BSTR name) = 0;
    virtual HRESULT get_Count(LONG* count) = 0;
    virtual HRESULT put_Count(LONG count) = 0;
    virtual HRESULT Describe(BSTR prefix, LONG count, BSTR* text) = 0;
    virtual HRESULT TypeOf(VARIANT value, BSTR* text) = 0;
    virtual HRESULT Echo(VARIANT value, VARIANT* result) = 0;
    virtual HRESULT get_Child(IGadget** child) = 0;
    virtual HRESULT Items(VARIANT* items) = 0;
    virtual HRESULT Fail() = 0;
    virtual HRESULT Keep(VARIANT value) = 0;
    virtual HRESULT Call(VARIANT function, VARIANT arg, VARIANT* result) = 0;
    virtual HRESULT toString(BSTR* text) = 0;
};

// Ties names and DISPIDs to the virtual methods. ForInAndObjectKeysListTheMembersNames spells out
// these eleven names in this order, so adding, renaming or moving a member changes what that test
// must expect.
const com::InterfaceInfo& IGadget::Info() {
    static const com::InterfaceInfo info(
        "IGadget", iid, com::InterfaceKind::Dual,
        com::Property<&IGadget::get_Name, &IGadget::put_Name>("Name", 1),
        com::Property<&IGadget::get_Count, &IGadget::put_Count>("Count", 2),
        com::Method<&IGadget::Describe>("Describe", 3, {"prefix", com::Optional("count", 1)}),
        com::Method<&IGadget::TypeOf>("TypeOf", 4, {com::Optional("value")}),
        com::Method<&IGadget::Echo>("Echo", 5, {"value"}),
        com::PropGet<&IGadget::get_Child>("Child", 6), com::Method<&IGadget::Items>("Items", 7),
        com::Method<&IGadget::Fail>("Fail", 8), com::Method<&IGadget::Keep>("Keep", 9, {"value"}),
        com::Method<&IGadget::Call>("Call", 10, {"function", "arg"}),
        com::Method<&IGadget::toString>("toString", 11));
    return info;
}

// The object behind `g`. Its fields are public so that tests can set state and check effects
// without going through the bridge under test.
class Gadget : public com::ComObject<Gadget, com::DispatchImpl<IGadget>> {
  public:
    Bstr name{"gadget"};
    LONG count = 3;
    ComPtr<Gadget> child;
    // The last value given to Keep. It holds a reference to a script object after the script has
    // returned, which is how tests get an IDispatch to call from the COM side.
    Variant kept;
    // Off by default, so unknown names fail as on an ordinary object; switched on by the test for
    // objects that answer any name.
    bool anyName = false;

    HRESULT get_Name(BSTR* out) override { return name.CopyTo(out); }
    HRESULT put_Name(BSTR value) override {
        // A null BSTR is a valid empty string in COM. SysStringLen gives 0 for it, and the literal
        // keeps the view's pointer non-null.
        name = Bstr(std::u16string_view(value ? value : u"", SysStringLen(value)));
        return S_OK;
    }
    HRESULT get_Count(LONG* out) override { return *out = count, S_OK; }
    HRESULT put_Count(LONG value) override {
        if (value < 0) {
            // The text travels beside the HRESULT and ends up in the message the script catches.
            // Returning before the assignment leaves the old count in place.
            com::SetErrorDescription("count must not be negative");
            return E_INVALIDARG;
        }
        count = value;
        return S_OK;
    }
    HRESULT Describe(BSTR prefix, LONG n, BSTR* text) override {
        std::u16string out;
        // A zero or negative count skips the loop and gives an empty string.
        for (LONG i = 0; i < n; ++i) out += prefix ? prefix : u"";
        *text = Bstr(std::u16string_view(out)).Detach();
        return S_OK;
    }
    // What arrived, as "TYPE:detail", so a test sees the VARIANT the bridge made.
    HRESULT TypeOf(VARIANT v, BSTR* text) override {
        std::string s;
        switch (v.vt) {
            case VT_EMPTY:
                s = "EMPTY";
                break;
            case VT_NULL:
                s = "NULL";
                break;
            case VT_I4:
                s = "I4:" + std::to_string(v.lVal);
                break;
            case VT_R8:
                s = "R8:" + std::to_string(v.dblVal);
                break;
            case VT_BOOL:
                s = std::string("BOOL:") + (v.boolVal ? "true" : "false");
                break;
            case VT_BSTR:
                s = "BSTR:" + std::to_string(SysStringLen(v.bstrVal)) + ":" +
                    base::Utf16ToUtf8(std::u16string_view(v.bstrVal, SysStringLen(v.bstrVal)));
                break;
            case VT_DISPATCH:
                // Compares raw interface pointers, so "self" shows that the bridge passed on the
                // original object and did not wrap it again.
                s = v.pdispVal == static_cast<IDispatch*>(this) ? "DISPATCH:self"
                                                                : "DISPATCH:other";
                break;
            case VT_ERROR:
                s = com::IsMissing(v) ? "MISSING" : "ERROR";
                break;
            case VT_ARRAY | VT_VARIANT: {
                // Starting at -1 makes an array whose bound cannot be read count as 0 elements.
                // For three elements the upper bound is 2, reported as ARRAY:3.
                LONG high = -1;
                SafeArrayGetUBound(v.parray, 1, &high);
                s = "ARRAY:" + std::to_string(high + 1);
                break;
            }
            default:
                s = "OTHER:" + std::to_string(v.vt);
        }
        *text = Bstr(std::string_view(s)).Detach();
        return S_OK;
    }
    HRESULT Echo(VARIANT v, VARIANT* result) override { return VariantCopy(result, &v); }
    HRESULT get_Child(IGadget** out) override {
        // Created on first use and then kept, so repeated reads give the same COM object. The
        // identity checks, such as items[2] === g.Child, depend on that.
        if (!child) child = com::MakeCom<Gadget>();
        // The caller receives its own reference, apart from the one `child` holds.
        return ComPtr<IGadget>(child.get()).CopyTo(out);
    }
    HRESULT Items(VARIANT* out) override {
        SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, 3);
        Variant items[3] = {Variant(int32_t{1}), Variant("two"), Variant()};
        ComPtr<IGadget> c;
        get_Child(c.put());
        items[2] = Variant(static_cast<IDispatch*>(c.get()));
        // SafeArrayPutElement copies each value, taking its own string and object reference, so
        // the locals can release theirs on return.
        for (LONG i = 0; i < 3; ++i) SafeArrayPutElement(array, &i, &items[i]);
        VariantInit(out);
        out->vt = VT_ARRAY | VT_VARIANT;
        // Ownership of the array passes to the caller, who frees it by clearing the VARIANT.
        out->parray = array;
        return S_OK;
    }
    HRESULT Fail() override { return E_ACCESSDENIED; }
    // VariantCopy releases the value held before and adds a reference to a new object, so the
    // script object outlives this call.
    HRESULT Keep(VARIANT v) override { return VariantCopy(&kept, &v); }
    // As engine elements have; a member named like an Object.prototype one.
    HRESULT toString(BSTR* text) override { return Bstr("gadget").CopyTo(text); }

  protected:
    // With anyName, every other name is a text property, as a style's CSS
    // properties are.
    static constexpr DISPID kAnyName = 1000;
    HRESULT DynamicIdOfName(std::u16string_view, DISPID* id) override {
        if (!anyName) return DISP_E_UNKNOWNNAME;
        // Every dynamic name shares one id, so DynamicInvoke cannot tell them apart and answers
        // each with the same empty text.
        return *id = kAnyName, S_OK;
    }
    HRESULT DynamicInvoke(DISPID id, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                          UINT*) override {
        // Only reads are answered; a put or a method call on a dynamic name is refused.
        if (id != kAnyName || !(flags & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
        if (result) Variant("").Detach(result);
        return S_OK;
    }

  public:
    // Calls a script function back, as an event source does.
    HRESULT Call(VARIANT function, VARIANT arg, VARIANT* result) override {
        // A plain JavaScript function arrives as VT_DISPATCH, so numbers, strings and null are
        // turned away here.
        if (function.vt != VT_DISPATCH || !function.pdispVal) return E_INVALIDARG;
        DISPPARAMS params{&arg, nullptr, 1, 0};
        EXCEPINFO excep{};
        HRESULT hr = function.pdispVal->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_METHOD, &params,
                                               result, &excep, nullptr);
        // The two strings belong to the caller once Invoke has filled them. They are null when
        // nothing was thrown, which SysFreeString accepts.
        SysFreeString(excep.bstrSource);
        SysFreeString(excep.bstrDescription);
        // Passes on the inner code instead of the generic exception code, so an HRESULT raised
        // deep in nested calls reaches the outer script.
        return hr == DISP_E_EXCEPTION ? excep.scode : hr;
    }
};

// Gives each test a fresh object and context, collects printed lines, and checks for leaks at the
// end. Objects a test makes for itself must be gone when its body returns, because TearDown counts
// after that.
class Bridge : public ::testing::Test {
  protected:
    void SetUp() override {
        // Taken before the gadget exists, so the gadget itself counts as one live object during a
        // test.
        baseline = com::module::ObjectCount();
        gadget = com::MakeCom<Gadget>();
        context = ScriptContext::Create();
        context->SetPrint([this](std::string_view line) { lines.emplace_back(line); });
        ASSERT_EQ(S_OK, context->AddObject("g", gadget.get()));
    }
    void TearDown() override {
        // The heap's wrappers hold references to COM objects, so the context has to go before the
        // count is compared. Script objects still in `kept` go with the gadget, after their
        // context, and must cope with that.
        context.reset();
        gadget = nullptr;
        EXPECT_EQ(baseline, com::module::ObjectCount()) << "a COM object was leaked";
    }
    // Runs the script, which must succeed, and gives what it printed.
    std::vector<std::string> Run(const char* source) {
        // Each run starts with an empty list, but globals stay in the context, so a later Run can
        // use variables an earlier one declared.
        lines.clear();
        ScriptError error;
        EXPECT_EQ(S_OK, context->Eval(source, "test.js", &error)) << error.ToString();
        return lines;
    }
    void CollectGarbage() {
        context->Protected(
            [](duk_hthread* ctx) {
                // Duktape needs two mark-and-sweep rounds for objects with finalizers: the first
                // runs the finalizer, the second frees the object.
                duk_gc(ctx, 0);
                duk_gc(ctx, 0);
            },
            nullptr);
    }

    LONG baseline = 0;
    ComPtr<Gadget> gadget;
    std::unique_ptr<ScriptContext> context;
    std::vector<std::string> lines;
};

// Case is ignored for COM members, unlike names on script objects, which JsDispatch matches
// exactly as spelled.
TEST_F(Bridge, PropertiesReadAndWriteByNameIgnoringCase) {
    EXPECT_EQ(std::vector<std::string>({"gadget 3", "renamed 7 renamed"}),
              Run("print(g.Name, g.Count);"
                  "g.name = 'renamed'; g.COUNT = 7;"
                  "print(g.Name, g.Count, g.nAmE);"));
    EXPECT_EQ("renamed", gadget->name.Utf8());
    EXPECT_EQ(7, gadget->count);
}

TEST_F(Bridge, MethodsAreFunctionsAndOptionalArgumentsMayBeLeftOut) {
    EXPECT_EQ(
        std::vector<std::string>({"function true", "ab abababab", "function"}),
        Run("print(typeof g.Describe, g.Describe === g.describe || g.Describe === g.Describe);"
            "print(g.Describe('ab'), g.Describe('ab', 4));"
            "var f = g.Describe; print(typeof f);"));
    // A detached method still calls its object.
    EXPECT_EQ(std::vector<std::string>({"xx"}), Run("print(f('x', 2));"));
}

// Each expression returns what TypeOf saw, so the table checks the VARIANT type as well as the
// value. The pair around 2147483648 marks the edge of a 32-bit integer: the lowest value,
// -2147483648, still fits VT_I4, while 2147483648 is one too large and becomes a double. Negative
// zero also goes as a double, because an integer would lose its sign.
TEST_F(Bridge, ValuesBecomeTheVariantsCOMExpects) {
    struct Case {
        const char* expression;
        const char* arrived;
    } cases[] = {
        {"g.TypeOf(5)", "I4:5"},
        {"g.TypeOf(-2147483648)", "I4:-2147483648"},
        {"g.TypeOf(2147483648)", "R8:2147483648.000000"},
        {"g.TypeOf(1.5)", "R8:1.500000"},
        {"g.TypeOf(-0)", "R8:-0.000000"},
        {"g.TypeOf(true)", "BOOL:true"},
        {"g.TypeOf(null)", "NULL"},
        {"g.TypeOf(undefined)", "EMPTY"},
        {"g.TypeOf()", "MISSING"},
        {"g.TypeOf('h\\u00e9\\ud83d\\ude00')", "BSTR:4:h\xc3\xa9\xf0\x9f\x98\x80"},
        {"g.TypeOf('\\ud800')", "BSTR:1:\xef\xbf\xbd"},  // a lone surrogate stays one unit
        {"g.TypeOf(g)", "DISPATCH:self"},
        {"g.TypeOf({})", "DISPATCH:other"},
        {"g.TypeOf(function () {})", "DISPATCH:other"},
        {"g.TypeOf([1, 'a', [2]])", "ARRAY:3"},
    };
    // String lengths are in UTF-16 units: h, e-acute and the two halves of one emoji make 4. The
    // printed text is UTF-8, where a lone surrogate can only show as the replacement character, so
    // the length of 1 is what proves it arrived.
    for (const Case& c : cases) {
        Variant result;
        ScriptError error;
        ASSERT_EQ(S_OK, context->Eval(c.expression, "t.js", &error, &result))
            << c.expression << ": " << error.ToString();
        EXPECT_EQ(c.arrived, result.Utf8()) << c.expression;
    }
}

// The emoji must come back with length 2, as JavaScript counts it. Identity is tested with ===
// because a second wrapper for the same object would print alike yet compare unequal.
TEST_F(Bridge, ResultsComeBackAsScriptValuesWithObjectIdentity) {
    EXPECT_EQ(std::vector<std::string>(
                  {"2 true", "1,two,gadget true true", "number string boolean object undefined"}),
              Run("var s = g.Echo('\\ud83d\\ude00'); print(s.length, s === '\\ud83d\\ude00');"
                  "var items = g.Items();"
                  "print(items.join(','), Array.isArray(items), items[2] === g.Child);"
                  "print(typeof g.Echo(1), typeof g.Echo('x'), typeof g.Echo(false),"
                  "      typeof g.Echo(null), typeof g.Echo(undefined));"));
    // The script's JS objects come back as themselves, not as new wrappers.
    EXPECT_EQ(std::vector<std::string>({"true true"}),
              Run("var o = {}; g.Keep(o); print(g.Echo(o) === o, g.Echo(g) === g);"));
}

// The decimal codes are HRESULTs read as signed integers: -2147024891 is 0x80070005, access
// denied, and -2147352570 is DISP_E_UNKNOWNNAME. Writing an unknown member throws, while reading
// one gives undefined, as scripts expect when they probe for a feature.
TEST_F(Bridge, FailuresAreThrownWithTheirCodeAndTheMemberName) {
    EXPECT_EQ(std::vector<std::string>({"-2147024891 -2147024891 Fail: access denied (0x80070005)",
                                        "-2147024809 Count: count must not be negative "
                                        "(0x80070057)",
                                        "-2147352570", "undefined true"}),
              Run("try { g.Fail(); } catch (e) { print(e.hresult, e.number, e.message); }"
                  "try { g.Count = -1; } catch (e) { print(e.hresult, e.message); }"
                  "try { g.Nonsense = 1; } catch (e) { print(e.hresult); }"
                  "print(g.Nonsense, typeof g.toString === 'function');"));
    // The refused write must not have changed the value set at construction.
    EXPECT_EQ(3, gadget->count);

    ScriptError error;
    EXPECT_EQ(DISP_E_EXCEPTION, context->Eval("\n g.Describe();", "u.js", &error));
    EXPECT_EQ(DISP_E_BADPARAMCOUNT, error.hresult);
    EXPECT_EQ(2, error.line);
    EXPECT_NE(std::string::npos, error.message.find("Describe")) << error.message;
}

// names[1] is "Count", so the last printed value is 3, read through a name that came from the
// listing.
TEST_F(Bridge, ForInAndObjectKeysListTheMembersNames) {
    EXPECT_EQ(
        std::vector<std::string>(
            {"Name,Count,Describe,TypeOf,Echo,Child,Items,Fail,Keep,Call,toString", "11 gadget 3"}),
        Run("var names = []; for (var k in g) names.push(k); print(names.join(','));"
            // Listing leaves the members reaching the object.
            "print(Object.keys(g).length, g.Name, g[names[1]]);"));
}

// Scripts expect toString and hasOwnProperty from Object.prototype, but a COM member of the same
// name must win over the inherited one.
TEST_F(Bridge, MembersNamedLikeObjectBuiltinsAreTheObjectsOwn) {
    // Once a method is cached, toString must still be the object's member.
    EXPECT_EQ(std::vector<std::string>({"gadget"}), Run("g.Describe; print(String(g));"));
    // An object answering any name (as a style does) still converts to text.
    gadget->anyName = true;
    // With anyName set, even hasOwnProperty reads as a string, since the object answers for it
    // before the prototype can.
    EXPECT_EQ(std::vector<std::string>({"gadget string string"}),
              Run("print('' + g, typeof g.whatever, typeof g.hasOwnProperty);"));
}

// The first array contains itself, so copying it element by element would never end. The second
// has one element but a length of 1000000001, so sizing a SAFEARRAY by its length would ask for an
// enormous block. Both must fail with an error naming the array.
TEST_F(Bridge, HostileArraysFailCleanly) {
    for (const char* source :
         {"var a = []; a.push(a); g.TypeOf(a);", "var a = []; a[1e9] = 1; g.TypeOf(a);"}) {
        ScriptError error;
        EXPECT_EQ(DISP_E_EXCEPTION, context->Eval(source, "t.js", &error)) << source;
        EXPECT_NE(std::string::npos, error.message.find("array")) << error.message;
    }
}

TEST_F(Bridge, ScriptObjectsAreCallableFromCOM) {
    Run("var obj = { add: function (a, b) { return a + b; }, label: 'x',"
        "            boom: function () { throw new Error('inside'); } };"
        "g.Keep(obj);");
    ASSERT_EQ(VT_DISPATCH, gadget->kept.vt);
    IDispatch* object = gadget->kept.pdispVal;

    // Asks for one name and folds failure into DISPID_UNKNOWN. The text is copied first because
    // LPOLESTR is not const.
    auto id = [&](const char16_t* name) {
        std::u16string text(name);
        LPOLESTR names[1] = {text.data()};
        DISPID dispid = DISPID_UNKNOWN;
        HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, 0, &dispid);
        return SUCCEEDED(hr) ? dispid : DISPID_UNKNOWN;
    };
    DISPID add = id(u"add");
    ASSERT_NE(DISPID_UNKNOWN, add);
    EXPECT_EQ(DISPID_UNKNOWN, id(u"missing"));

    Variant args[2] = {Variant(int32_t{3}), Variant(int32_t{2})};  // reversed: b = 3, a = 2
    DISPPARAMS params{args, nullptr, 2, 0};
    Variant result;
    ASSERT_EQ(S_OK, object->Invoke(add, IID_NULL, 0, DISPATCH_METHOD, &params, result.put(),
                                   nullptr, nullptr));
    EXPECT_EQ(VT_I4, result.vt);
    EXPECT_EQ(5, result.lVal);

    // Null params stand for no arguments, which Invoke accepts for reads and calls alike.
    ASSERT_EQ(S_OK, object->Invoke(id(u"label"), IID_NULL, 0, DISPATCH_PROPERTYGET, nullptr,
                                   result.put(), nullptr, nullptr));
    EXPECT_EQ("x", result.Utf8());

    Variant value("y");
    // A COM property put names its value argument DISPID_PROPERTYPUT. Invoke admits a named
    // argument for puts and refuses it for calls.
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS putParams{&value, &put, 1, 1};
    ASSERT_EQ(S_OK, object->Invoke(id(u"label"), IID_NULL, 0, DISPATCH_PROPERTYPUT, &putParams,
                                   nullptr, nullptr, nullptr));
    // Read back from the script, which shows that the put changed the original object and not a
    // copy.
    EXPECT_EQ(std::vector<std::string>({"y"}), Run("print(obj.label);"));

    EXCEPINFO excep{};
    // The call gives the generic exception code; what the script said is in the description, which
    // the test must free.
    EXPECT_EQ(DISP_E_EXCEPTION, object->Invoke(id(u"boom"), IID_NULL, 0, DISPATCH_METHOD, nullptr,
                                               result.put(), &excep, nullptr));
    EXPECT_NE(std::string::npos, base::Utf16ToUtf8(excep.bstrDescription).find("inside"));
    SysFreeString(excep.bstrSource);
    SysFreeString(excep.bstrDescription);
}

// DISPID_VALUE with DISPATCH_METHOD calls the stored function itself, as an event source does. The
// argument must arrive as well as the result return: 0 + 4 leaves hits at 4.
TEST_F(Bridge, FunctionsAreEventHandlersThroughTheirValue) {
    Run("var hits = 0; g.Keep(function (n) { hits += n; return 'handled'; });");
    Variant arg(int32_t{4});
    DISPPARAMS params{&arg, nullptr, 1, 0};
    Variant result;
    ASSERT_EQ(S_OK, gadget->kept.pdispVal->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_METHOD,
                                                  &params, result.put(), nullptr, nullptr));
    EXPECT_EQ("handled", result.Utf8());
    EXPECT_EQ(std::vector<std::string>({"4"}), Run("print(hits);"));
}

// Each level passes through script, the bridge, Gadget::Call and JsDispatch::Invoke, so it uses
// native stack as well as script stack. Twenty levels must work; a million must end in an error
// the script can catch.
TEST_F(Bridge, RecursionThroughCOMEndsInAnErrorNotACrash) {
    EXPECT_EQ(std::vector<std::string>({"bottom", "caught"}),
              Run("function down(n) { return n > 0 ? g.Call(down, n - 1) : 'bottom'; }"
                  "print(down(20));"
                  "try { down(1e6); } catch (e) { print('caught'); }"));
}

// Reaches the same globals two ways: by name through Call, and as properties of the global object
// through IDispatch. A function called with 21 gives 42, and a missing name is DISP_E_UNKNOWNNAME,
// not a thrown script error.
TEST_F(Bridge, GlobalObjectAndCallReachScriptFunctions) {
    Run("function twice(x) { return x * 2; } var greeting = 'hi';");
    Variant result;
    ScriptError error;
    ASSERT_EQ(S_OK, context->Call("twice", {Variant(int32_t{21})}, &result, &error))
        << error.ToString();
    EXPECT_EQ(42, result.lVal);
    EXPECT_EQ(DISP_E_UNKNOWNNAME, context->Call("nothing", {}, &result, &error));

    ComPtr<IDispatch> global;
    ASSERT_EQ(S_OK, context->GetGlobalObject(global.put()));
    std::u16string name = u"greeting";
    LPOLESTR names[1] = {name.data()};
    DISPID id = DISPID_UNKNOWN;
    ASSERT_EQ(S_OK, global->GetIDsOfNames(IID_NULL, names, 1, 0, &id));
    ASSERT_EQ(S_OK, global->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, nullptr, result.put(),
                                   nullptr, nullptr));
    EXPECT_EQ("hi", result.Utf8());
}

TEST_F(Bridge, AnotherContextCallsScriptFunctionsByName) {
    // A host script reaching a page's scripts: the functions of another
    // context's objects read as methods, so they can be called; values stay
    // values.
    Run("function twice(x) { return x * 2; } var label = 'page';"
        "var obj = { add: function (a, b) { return a + b + this.base; }, base: 10 };");
    ComPtr<IDispatch> global;
    ASSERT_EQ(S_OK, context->GetGlobalObject(global.put()));
    std::vector<std::string> seen;
    {
        // The host context lives in an inner scope, so its wrappers around the page's objects are
        // released before `global` and the page's own context.
        auto host = ScriptContext::Create();
        host->SetPrint([&](std::string_view line) { seen.emplace_back(line); });
        ASSERT_EQ(S_OK, host->AddObject("page", global.get()));
        ScriptError error;
        // obj.add(1, 2) gives 13 only if `this` is still obj: 1 + 2 + 10. The detached f(4) gives
        // 8, so a member read as a function keeps working away from its object.
        EXPECT_EQ(S_OK, host->Eval("print(page.twice(21), page.label, page.obj.add(1, 2),"
                                   "      typeof page.twice);"
                                   "var f = page.twice; print(f(4));",
                                   "host.js", &error))
            << error.ToString();
    }
    EXPECT_EQ(std::vector<std::string>({"42 page 13 function", "8"}), seen);
}

// Arguments arrive as VARIANTs of their own types, and a failing HRESULT is thrown with the
// function's name in the message.
TEST_F(Bridge, NativeFunctionsGetVariantsAndThrowTheirFailures) {
    context->AddFunction("join", [](const std::vector<Variant>& args, Variant* result) {
        if (args.empty()) return E_INVALIDARG;
        std::string text;
        for (const Variant& a : args) {
            // ChangeType converts in place and the arguments are const, so each is copied first.
            // "a", 1 and 2.5 join to "a12.5".
            Variant s(a);
            if (FAILED(s.ChangeType(VT_BSTR))) return DISP_E_TYPEMISMATCH;
            text += s.Utf8();
        }
        *result = Variant(text);
        return S_OK;
    });
    EXPECT_EQ(
        std::vector<std::string>({"a12.5", "-2147024809 join: invalid argument (0x80070057)"}),
        Run("print(join('a', 1, 2.5));"
            "try { join(); } catch (e) { print(e.hresult, e.message); }"));
}

// Reference counts are the evidence: the script's variables `c` and `again` share one wrapper,
// which holds a single reference however many variables point at it.
TEST_F(Bridge, WrappersReleaseTheirObjectWhenCollected) {
    ULONG before = gadget->RefCount();
    Run("var c = g.Child; var again = g.Child; print(c === again);");
    EXPECT_EQ(std::vector<std::string>({"true"}), lines);
    ASSERT_TRUE(gadget->child);
    EXPECT_EQ(2u, gadget->child->RefCount());  // ours, and the script's one
    EXPECT_EQ(2u, context->bridge().liveWrappers());

    Run("c = again = undefined;");
    // Clearing the variables does not free the wrapper at once; a collection must run its
    // finalizer before the COM reference drops.
    CollectGarbage();
    EXPECT_EQ(1u, gadget->child->RefCount());
    EXPECT_EQ(1u, context->bridge().liveWrappers());  // g itself, still a global
    // Nothing done to the child may have changed how often the gadget itself is held.
    EXPECT_EQ(before, gadget->RefCount());
}

TEST_F(Bridge, ObjectsAScriptDropsInALoopStayBounded) {
    // Each wrapper is a cycle only the mark-and-sweep frees; without the
    // bridge asking for it, every object made here lived until the context
    // went. `fresh()` makes a new object and notes how many are alive.
    LONG most = 0;
    context->AddFunction("fresh", [&](const std::vector<Variant>&, Variant* out) {
        // Counted before the new object is made, and with the gadget included, since the baseline
        // precedes it.
        most = std::max(most, com::module::ObjectCount() - baseline);
        out->vt = VT_DISPATCH;
        // Detach hands the only reference to the VARIANT, so the object dies when the script's
        // wrapper lets go of it.
        out->pdispVal = com::MakeCom<Gadget>().Detach();
        return S_OK;
    });
    const LONG floor = static_cast<LONG>(script::DispatchBridge::kCollectAtLeast);
    struct Case {
        LONG held;  // kept in an array while the loop runs
        const char* use;
    } cases[] = {{0, "f.Count"}, {0, "f.Describe('a', 1)"}, {3000, "f.Describe('a', 1)"}};
    // The cases differ in whether a method was used on the object and in how many objects are held
    // for the whole loop. The last shows that collection also keeps up when many wrappers are
    // truly in use.
    for (const Case& c : cases) {
        most = 0;
        const std::string script = "var kept = []; for (var i = 0; i < " + std::to_string(c.held) +
                                   "; i++) kept.push(fresh());"
                                   "for (var i = 0; i < 20000; i++) { var f = fresh(); " +
                                   c.use + "; } kept = f = undefined;";
        Run(script.c_str());
        // The live count may reach twice what is held, or twice the collection floor if that is
        // larger, plus a little slack. With 3000 kept and g, that is 2 * 3001 + 2 = 6004 where the
        // floor is no higher, far below the 20000 objects made.
        EXPECT_LE(most, 2 * std::max<LONG>(floor, c.held + 1) + 2) << c.held << " " << c.use;
        CollectGarbage();
        EXPECT_EQ(1u, context->bridge().liveWrappers());  // g
    }
}

TEST_F(Bridge, WrappersCollectedWhileAScriptIsStoppingAreReleasedCleanly) {
    // Collection during the unwinding of a stopped (or timed-out) script runs
    // the wrappers' finalizers while every property read is refused.
    context->AddFunction("stopAndCollect", [this](const std::vector<Variant>&, Variant*) {
        // Stop comes first, so the collection runs while the stop request is pending.
        context->Stop();
        CollectGarbage();
        return S_OK;
    });
    ScriptError error;
    EXPECT_EQ(E_ABORT, context->Eval("var c = g.Child; c = undefined; stopAndCollect();", "stop.js",
                                     &error));
    // One reference is the gadget's own; a finalizer that failed under the stop would leave a
    // second.
    EXPECT_EQ(1u, gadget->child->RefCount());
    // The stop ends with the call it was aimed at, so the same context must run the next script
    // normally.
    EXPECT_EQ(std::vector<std::string>({"3"}), Run("print(g.Child.Count);"));
}

// The extra pointer keeps the script object alive after the gadget lets go and the context is
// destroyed, leaving it with a link whose context is null.
TEST_F(Bridge, ScriptObjectsOutlivingTheirContextFailSafely) {
    Run("g.Keep({ f: function () { return 1; } });");
    ComPtr<IDispatch> orphan(gadget->kept.pdispVal);
    gadget->kept.Clear();
    context.reset();
    std::u16string name = u"f";
    LPOLESTR names[1] = {name.data()};
    DISPID id = DISPID_UNKNOWN;
    EXPECT_EQ(E_UNEXPECTED, orphan->GetIDsOfNames(IID_NULL, names, 1, 0, &id));
    // Id 1 was never handed out, but Invoke looks for the context before the id, so the answer is
    // still E_UNEXPECTED.
    EXPECT_EQ(E_UNEXPECTED,
              orphan->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr, nullptr));
}

}  // namespace

namespace {

TEST(BridgeLimits, ScriptCalledFromCOMIsStoppedByTheTimeLimit) {
    ComPtr<Gadget> gadget = com::MakeCom<Gadget>();
    // 200 ms keeps the endless loop short; the default limit would hold the test for ten seconds.
    auto context = ScriptContext::Create(script::ScriptLimits{.timeMs = 200});
    ASSERT_EQ(S_OK, context->AddObject("g", gadget.get()));
    ScriptError error;
    // Storing the function returns at once; its loop starts when COM calls it below, with no
    // script running around it. That call must therefore start the clock itself.
    ASSERT_EQ(S_OK, context->Eval("g.Keep(function () { while (true) {} });", "t.js", &error))
        << error.ToString();
    // An event source calling a runaway handler gets a failure back, in time.
    EXCEPINFO excep{};
    Variant result;
    EXPECT_EQ(DISP_E_EXCEPTION,
              gadget->kept.pdispVal->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_METHOD, nullptr,
                                            result.put(), &excep, nullptr));
    // The cause has to reach the COM caller in words, because the returned code is the same as for
    // any thrown error.
    EXPECT_NE(std::string::npos, base::Utf16ToUtf8(excep.bstrDescription).find("time limit"));
    SysFreeString(excep.bstrSource);
    SysFreeString(excep.bstrDescription);
    // The limit is per call from the host, so an earlier timeout must not count against this one.
    EXPECT_EQ(S_OK, context->Eval("1", "t.js", &error)) << error.ToString();
    // Locals are destroyed in reverse order, so the context would go before the gadget. Clearing
    // here releases the handler while its context can still drop the slot.
    gadget->kept.Clear();
}

}  // namespace
