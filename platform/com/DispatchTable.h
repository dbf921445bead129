#pragma once
// IDispatch from a static description of an interface. Each dual or
// dispatch interface describes its members once, in a table that binds a
// name and a dispatch identifier to a member function of the C++ interface;
// the argument and result conversions come from the member's signature:
//
//   const com::InterfaceInfo& ICurator::Info() {
//       static const com::InterfaceInfo info("ICurator", iid, com::InterfaceKind::Dual,
//           com::Property<&ICurator::get_MainBar, &ICurator::put_MainBar>("MainBar", 1),
//           com::Method<&ICurator::GetHTMLSource>("GetHTMLSource", 15,
//                                                 {com::Optional("bBodyOnly", 0), "source"}),
//           com::Method<&ICurator::InsertImage>("InsertImage", 19,
//                                               {"bsURL", com::Optional("bsAltText")}));
//       return info;
//   }
//   class Curator : public com::ComObject<Curator, com::DispatchImpl<ICurator>> { ... };
//
// Signatures: every member returns HRESULT. Inputs are LONG, SHORT, BYTE,
// ULONG, LONGLONG, FLOAT, DOUBLE, VARIANT_BOOL, BSTR, VARIANT (passed as
// given, "missing" when an optional one is left out) or an interface pointer
// (the argument is queried for it). For methods and property gets a last
// parameter that is a pointer to one of those (LONG*, BSTR*, VARIANT*,
// IDispatch**, ...) is the [out, retval]. Parameter names are listed in order
// (optionally followed by the retval's name); Optional(name) makes an
// argument optional, Optional(name, value) gives it a default.
//
// Invoke converts each argument with VariantChangeType and answers as the
// platform does: DISP_E_MEMBERNOTFOUND (no such identifier, or not callable
// with these flags), DISP_E_BADPARAMCOUNT (too many arguments, or too few
// without named ones), DISP_E_PARAMNOTFOUND (a required argument missing;
// *puArgErr names it), DISP_E_TYPEMISMATCH / DISP_E_OVERFLOW (conversion
// failed; *puArgErr is the index into rgvarg). A member that fails gives
// DISP_E_EXCEPTION with EXCEPINFO::scode holding its code and the text set
// with com::SetErrorDescription, if any. GetIDsOfNames ignores case.
//
// Members beyond the table (a style's properties by name, say): override
// DynamicIdOfName and DynamicInvoke in the DispatchImpl-derived class.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Variant.h"

namespace com {

enum class MemberKind : uint8_t { Method, PropGet, PropPut, PropPutRef };
enum class InterfaceKind : uint8_t { Dual, DispatchOnly, Custom };

struct DefaultValue {
    enum Kind : uint8_t { None, Missing, Int, Real, Text } kind = None;
    int64_t i = 0;
    double r = 0;
    const char* text = nullptr;
};

// One parameter's name, optionality and default. A plain string is a
// required parameter of that name.
struct Param {
    Param() = default;
    Param(const char* n) : name(n) {}
    const char* name = nullptr;
    DefaultValue def;
    VARTYPE vt = VT_EMPTY;  // for members without a C++ signature (events)
};
inline Param Optional(const char* name) {
    Param p(name);
    p.def.kind = DefaultValue::Missing;
    return p;
}
inline Param Optional(const char* name, int value) {
    Param p(name);
    p.def.kind = DefaultValue::Int, p.def.i = value;
    return p;
}
inline Param Optional(const char* name, double value) {
    Param p(name);
    p.def.kind = DefaultValue::Real, p.def.r = value;
    return p;
}
inline Param Optional(const char* name, const char* value) {
    Param p(name);
    p.def.kind = DefaultValue::Text, p.def.text = value;
    return p;
}
// A parameter of an event or other member that has no C++ signature.
inline Param Typed(const char* name, VARTYPE vt) {
    Param p(name);
    p.vt = vt;
    return p;
}

// The type of a parameter or result, for conversion and for the IDL text.
struct TypeDesc {
    VARTYPE vt = VT_EMPTY;       // VT_EMPTY: none (void)
    const char* name = nullptr;  // IDL spelling ("long", "BSTR", "IHTMLElement*")
};

constexpr size_t kMaxParams = 12;

// Calls the member: args[i] is the i-th input in declaration order (defaults
// applied). On a conversion failure *badArg receives the input's index.
using Invoker = HRESULT (*)(IUnknown* self, const VARIANT* const* args, VARIANT* result,
                            int* badArg);

struct Member {
    const char* name = nullptr;
    DISPID id = DISPID_UNKNOWN;
    MemberKind kind = MemberKind::Method;
    uint8_t paramCount = 0;  // inputs
    std::array<Param, kMaxParams> params{};
    std::array<TypeDesc, kMaxParams> types{};
    const char* retName = nullptr;
    TypeDesc ret;
    Invoker invoke = nullptr;  // null: described only (events of a dispatch interface)

    size_t RequiredCount() const;
};

class InterfaceInfo {
  public:
    template <class... Entries>
    InterfaceInfo(const char* name, const IID& iid, InterfaceKind kind, Entries&&... entries)
        : name_(name), iid_(iid), kind_(kind) {
        (Add(std::forward<Entries>(entries)), ...);
    }

    const char* name() const { return name_; }
    const IID& iid() const { return iid_; }
    InterfaceKind kind() const { return kind_; }
    const std::vector<Member>& members() const { return members_; }

    // The member a call with `flags` reaches, or null.
    const Member* Find(DISPID id, WORD flags) const;
    bool HasId(DISPID id) const;
    // Case-insensitive; the first member of that name (any kind).
    const Member* FindName(std::u16string_view name) const;

  private:
    void Add(const Member& m);
    void Add(const std::array<Member, 2>& pair) {
        Add(pair[0]);
        Add(pair[1]);
    }

    const char* name_;
    IID iid_;
    InterfaceKind kind_;
    std::vector<Member> members_;
};

// The description of interface I: I::Info() when it has one, else an empty one.
template <class I>
const InterfaceInfo& InfoOf() {
    if constexpr (requires { I::Info(); }) {
        return I::Info();
    } else {
        static const InterfaceInfo empty(I::interfaceName, I::iid, InterfaceKind::DispatchOnly);
        return empty;
    }
}

// An identifier of our own, outside every interface's range: a
// PROPERTYGET of it gives the object's member names (a SAFEARRAY of BSTR),
// which is how a script lists a COM object's members (for...in).
constexpr DISPID DISPID_MEMBER_NAMES = -32100;
// The names of `info`'s members, each once, then `extra`'s.
HRESULT DispatchMemberNames(const InterfaceInfo& info, const std::vector<std::u16string>& extra,
                            VARIANT* result);

// Text for the EXCEPINFO of the failure the current call is about to return.
void SetErrorDescription(std::string_view utf8);

HRESULT DispatchGetIDsOfNames(const InterfaceInfo& info, LPOLESTR* names, UINT count, DISPID* ids);
HRESULT DispatchInvoke(const InterfaceInfo& info, IUnknown* self, DISPID id, WORD flags,
                       DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep, UINT* argErr);
// Fills EXCEPINFO for a member that failed with `hr`; returns DISP_E_EXCEPTION.
HRESULT ReportException(const char* source, HRESULT hr, EXCEPINFO* excep);

// The interface as type-library text (IDL), for the type library's text form.
std::string FormatIdl(const InterfaceInfo& info);

// Argument access for DynamicInvoke: positional arguments in call order and
// named ones by identifier.
class DispArgs {
  public:
    explicit DispArgs(const DISPPARAMS* p) : p_(p) {}
    UINT Count() const { return p_ ? p_->cArgs : 0; }
    UINT PositionalCount() const { return p_ ? p_->cArgs - p_->cNamedArgs : 0; }
    // The i-th positional argument (0 = first), or null.
    const VARIANT* Positional(UINT i) const;
    const VARIANT* Named(DISPID id) const;

  private:
    const DISPPARAMS* p_;
};

template <class Itf>
class DispatchImpl : public Itf {
  public:
    static constexpr IID iid = Itf::iid;
    using ComBase = typename Itf::ComBase;
    static constexpr const char* interfaceName = Itf::interfaceName;

    HRESULT GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info) *info = nullptr;
        return DISP_E_BADINDEX;  // no type information objects: count is 0
    }
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;  // reserved, must be null
        HRESULT hr = DispatchGetIDsOfNames(InfoOf<Itf>(), names, count, ids);
        if (hr == DISP_E_UNKNOWNNAME && count >= 1 && names && names[0] &&
            ids[0] == DISPID_UNKNOWN && count == 1) {
            HRESULT dyn = DynamicIdOfName(std::u16string_view(names[0]), &ids[0]);
            if (SUCCEEDED(dyn)) return S_OK;
            ids[0] = DISPID_UNKNOWN;
        }
        return hr;
    }
    HRESULT Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* excep, UINT* argErr) override {
        if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        const InterfaceInfo& info = InfoOf<Itf>();
        if (id == DISPID_MEMBER_NAMES && (flags & DISPATCH_PROPERTYGET))
            return DispatchMemberNames(info, DynamicNames(), result);
        if (!info.HasId(id)) return DynamicInvoke(id, flags, params, result, excep, argErr);
        return DispatchInvoke(info, static_cast<IUnknown*>(static_cast<Itf*>(this)), id, flags,
                              params, result, excep, argErr);
    }

  protected:
    // Members known only at run time; their identifiers must not collide
    // with the table's.
    virtual HRESULT DynamicIdOfName(std::u16string_view, DISPID*) { return DISP_E_UNKNOWNNAME; }
    virtual HRESULT DynamicInvoke(DISPID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
        return DISP_E_MEMBERNOTFOUND;
    }
    // The names DynamicIdOfName knows, for listing the object's members.
    virtual std::vector<std::u16string> DynamicNames() { return {}; }
};

// ---------------------------------------------------------------------------
// How C++ parameter types map to VARIANTs.
namespace detail {

template <class T>
concept Interface = std::is_base_of_v<IUnknown, T> && requires {
    T::iid;
};

template <class T>
struct Arg;  // input parameter of type T

template <class T, VARTYPE VT, const char* const* Name>
struct ScalarArg {
    using Holder = Variant;
    static constexpr VARTYPE vt = VT;
    static const char* idl() { return *Name; }
    static HRESULT Load(const VARIANT& v, Holder& h) { return VariantChangeType(&h, &v, 0, VT); }
};

inline constexpr const char* kLong = "long";
inline constexpr const char* kShort = "short";
inline constexpr const char* kByte = "unsigned char";
inline constexpr const char* kULong = "unsigned long";
inline constexpr const char* kHyper = "hyper";
inline constexpr const char* kFloat = "float";
inline constexpr const char* kDouble = "double";
inline constexpr const char* kBool = "VARIANT_BOOL";
inline constexpr const char* kBstr = "BSTR";
inline constexpr const char* kVariant = "VARIANT";

template <>
struct Arg<LONG> : ScalarArg<LONG, VT_I4, &kLong> {
    static LONG Get(Holder& h) { return h.lVal; }
};
template <>
struct Arg<SHORT> : ScalarArg<SHORT, VT_I2, &kShort> {
    static SHORT Get(Holder& h) { return h.iVal; }
};
template <>
struct Arg<BYTE> : ScalarArg<BYTE, VT_UI1, &kByte> {
    static BYTE Get(Holder& h) { return h.bVal; }
};
template <>
struct Arg<ULONG> : ScalarArg<ULONG, VT_UI4, &kULong> {
    static ULONG Get(Holder& h) { return h.ulVal; }
};
template <>
struct Arg<LONGLONG> : ScalarArg<LONGLONG, VT_I8, &kHyper> {
    static LONGLONG Get(Holder& h) { return h.llVal; }
};
template <>
struct Arg<FLOAT> : ScalarArg<FLOAT, VT_R4, &kFloat> {
    static FLOAT Get(Holder& h) { return h.fltVal; }
};
template <>
struct Arg<DOUBLE> : ScalarArg<DOUBLE, VT_R8, &kDouble> {
    static DOUBLE Get(Holder& h) { return h.dblVal; }
};
template <>
struct Arg<VARIANT_BOOL> : ScalarArg<VARIANT_BOOL, VT_BOOL, &kBool> {
    static VARIANT_BOOL Get(Holder& h) { return h.boolVal; }
};
template <>
struct Arg<BSTR> : ScalarArg<BSTR, VT_BSTR, &kBstr> {
    static BSTR Get(Holder& h) { return h.bstrVal; }
};
template <>
struct Arg<VARIANT> {
    using Holder = VARIANT;
    static constexpr VARTYPE vt = VT_VARIANT;
    static const char* idl() { return kVariant; }
    static HRESULT Load(const VARIANT& v, Holder& h) {
        h = v;  // borrowed, as an [in] VARIANT is
        return S_OK;
    }
    static VARIANT Get(Holder& h) { return h; }
};
template <Interface I>
struct Arg<I*> {
    using Holder = ComPtr<I>;
    static constexpr VARTYPE vt = std::is_base_of_v<IDispatch, I> ? VT_DISPATCH : VT_UNKNOWN;
    static const char* idl() {
        static const std::string n = std::string(I::interfaceName) + "*";
        return n.c_str();
    }
    static HRESULT Load(const VARIANT& v, Holder& h) {
        const VARIANT* p = &v;
        if (p->vt == (VT_BYREF | VT_VARIANT)) p = p->pvarVal;
        if (p->vt == VT_EMPTY || p->vt == VT_NULL) return S_OK;  // a null reference
        Variant u;
        HRESULT hr = VariantChangeType(&u, p, VARIANT_NOVALUEPROP, VT_UNKNOWN);
        if (FAILED(hr)) return hr;
        if (!u.punkVal) return S_OK;
        return SUCCEEDED(u.punkVal->QueryInterface(I::iid, h.put_void())) ? S_OK
                                                                          : DISP_E_TYPEMISMATCH;
    }
    static I* Get(Holder& h) { return h.get(); }
};

template <class T>
concept InputType = requires {
    Arg<T>::vt;
};

// [out, retval] of type T*.
template <class T>
struct Ret;

template <class T, VARTYPE VT, auto Field>
struct ScalarRet {
    using Holder = T;
    static constexpr VARTYPE vt = VT;
    static const char* idl() { return Arg<T>::idl(); }
    static void Store(Holder& h, VARIANT* out) {
        if (!out) {
            Free(h);
            return;
        }
        VariantInit(out);
        out->vt = VT;
        out->*Field = h;
    }
    static void Free(Holder&) {}
};

template <>
struct Ret<LONG> : ScalarRet<LONG, VT_I4, &VARIANT::lVal> {};
template <>
struct Ret<SHORT> : ScalarRet<SHORT, VT_I2, &VARIANT::iVal> {};
template <>
struct Ret<BYTE> : ScalarRet<BYTE, VT_UI1, &VARIANT::bVal> {};
template <>
struct Ret<ULONG> : ScalarRet<ULONG, VT_UI4, &VARIANT::ulVal> {};
template <>
struct Ret<LONGLONG> : ScalarRet<LONGLONG, VT_I8, &VARIANT::llVal> {};
template <>
struct Ret<FLOAT> : ScalarRet<FLOAT, VT_R4, &VARIANT::fltVal> {};
template <>
struct Ret<DOUBLE> : ScalarRet<DOUBLE, VT_R8, &VARIANT::dblVal> {};
template <>
struct Ret<VARIANT_BOOL> : ScalarRet<VARIANT_BOOL, VT_BOOL, &VARIANT::boolVal> {};
template <>
struct Ret<BSTR> : ScalarRet<BSTR, VT_BSTR, &VARIANT::bstrVal> {
    static void Store(Holder& h, VARIANT* out) {
        if (!out) return Free(h);
        VariantInit(out);
        out->vt = VT_BSTR;
        out->bstrVal = h;
    }
    static void Free(Holder& h) { SysFreeString(h); }
};
template <>
struct Ret<VARIANT> {
    struct Holder : VARIANT {
        Holder() { VariantInit(this); }
    };
    static constexpr VARTYPE vt = VT_VARIANT;
    static const char* idl() { return kVariant; }
    static void Store(Holder& h, VARIANT* out) {
        if (!out) return Free(h);
        *out = h;
    }
    static void Free(Holder& h) { VariantClear(&h); }
};
template <Interface I>
struct Ret<I*> {
    using Holder = I*;
    static constexpr VARTYPE vt = Arg<I*>::vt;
    static const char* idl() { return Arg<I*>::idl(); }
    static void Store(Holder& h, VARIANT* out) {
        if (!out) return Free(h);
        VariantInit(out);
        out->vt = vt;
        if constexpr (vt == VT_DISPATCH)
            out->pdispVal = h;
        else
            out->punkVal = h;
    }
    static void Free(Holder& h) {
        if (h) h->Release();
    }
};

template <class T>
struct IsRetval : std::false_type {};
template <class T>
requires requires {
    Ret<T>::vt;
}
struct IsRetval<T*> : std::true_type {
    using Target = T;
};

template <class F>
struct Signature;
template <class I, class... A>
struct Signature<HRESULT (I::*)(A...)> {
    using Itf = I;
    using Args = std::tuple<A...>;
    static constexpr size_t count = sizeof...(A);
};

template <class Tuple, size_t N>
struct Prefix;
template <class... A, size_t N>
struct Prefix<std::tuple<A...>, N> {
    template <size_t... Is>
    static auto Make(std::index_sequence<Is...>)
        -> std::tuple<std::tuple_element_t<Is, std::tuple<A...>>...>;
    using type = decltype(Make(std::make_index_sequence<N>{}));
};

template <auto Fn, MemberKind Kind>
struct Binding {
    using Sig = Signature<decltype(Fn)>;
    using I = typename Sig::Itf;
    using All = typename Sig::Args;
    static constexpr bool hasRet = [] {
        if constexpr (Kind == MemberKind::PropPut || Kind == MemberKind::PropPutRef ||
                      Sig::count == 0)
            return false;
        else
            return IsRetval<std::tuple_element_t<Sig::count - 1, All>>::value;
    }();
    static constexpr size_t inputs = hasRet ? Sig::count - 1 : Sig::count;
    static_assert(inputs <= kMaxParams, "too many parameters for a dispatch member");
    using Inputs = typename Prefix<All, inputs>::type;

    template <size_t... Is>
    static HRESULT CallWith(IUnknown* self, const VARIANT* const* args, VARIANT* result,
                            int* badArg, std::index_sequence<Is...>) {
        std::tuple<typename Arg<std::tuple_element_t<Is, Inputs>>::Holder...> holders;
        (void)holders, (void)args, (void)badArg;
        HRESULT hr = S_OK;
        (void)((SUCCEEDED(hr = Arg<std::tuple_element_t<Is, Inputs>>::Load(
                              *args[Is], std::get<Is>(holders))) ||
                ((*badArg = static_cast<int>(Is)), false)) &&
               ...);
        if (FAILED(hr)) return hr;
        I* itf = static_cast<I*>(self);
        if constexpr (hasRet) {
            using R = typename IsRetval<std::tuple_element_t<Sig::count - 1, All>>::Target;
            typename Ret<R>::Holder out{};
            hr = (itf->*Fn)(Arg<std::tuple_element_t<Is, Inputs>>::Get(std::get<Is>(holders))...,
                            &out);
            if (SUCCEEDED(hr))
                Ret<R>::Store(out, result);
            else
                Ret<R>::Free(out);
            return hr;
        } else {
            return (itf->*Fn)(Arg<std::tuple_element_t<Is, Inputs>>::Get(std::get<Is>(holders))...);
        }
    }
    static HRESULT Call(IUnknown* self, const VARIANT* const* args, VARIANT* result, int* badArg) {
        return CallWith(self, args, result, badArg, std::make_index_sequence<inputs>{});
    }

    template <size_t... Is>
    static void FillTypes(Member& m, std::index_sequence<Is...>) {
        ((m.types[Is] = TypeDesc{Arg<std::tuple_element_t<Is, Inputs>>::vt,
                                 Arg<std::tuple_element_t<Is, Inputs>>::idl()}),
         ...);
    }

    static Member Make(const char* name, DISPID id, std::initializer_list<Param> params) {
        Member m;
        m.name = name;
        m.id = id;
        m.kind = Kind;
        m.paramCount = static_cast<uint8_t>(inputs);
        FillTypes(m, std::make_index_sequence<inputs>{});
        if constexpr (hasRet) {
            using R = typename IsRetval<std::tuple_element_t<Sig::count - 1, All>>::Target;
            m.ret = TypeDesc{Ret<R>::vt, Ret<R>::idl()};
        }
        size_t i = 0;
        for (const Param& p : params) {
            if (i < inputs) {
                m.params[i].name = p.name;
                m.params[i].def = p.def;
                if (p.def.kind == DefaultValue::Missing && m.types[i].vt != VT_VARIANT) {
                    // Only a VARIANT can arrive "missing"; others need a default.
                    std::fprintf(stderr, "dispatch member %s: optional %s needs a default\n", name,
                                 p.name ? p.name : "parameter");
                    std::abort();
                }
            } else if (i == inputs && hasRet && p.def.kind == DefaultValue::None) {
                m.retName = p.name;
            } else {
                std::fprintf(stderr, "dispatch member %s: more parameter names than parameters\n",
                             name);
                std::abort();
            }
            ++i;
        }
        m.invoke = &Call;
        return m;
    }
};

}  // namespace detail

template <auto Fn>
Member Method(const char* name, DISPID id, std::initializer_list<Param> params = {}) {
    return detail::Binding<Fn, MemberKind::Method>::Make(name, id, params);
}
template <auto Fn>
Member PropGet(const char* name, DISPID id, std::initializer_list<Param> params = {}) {
    return detail::Binding<Fn, MemberKind::PropGet>::Make(name, id, params);
}
template <auto Fn>
Member PropPut(const char* name, DISPID id, std::initializer_list<Param> params = {}) {
    return detail::Binding<Fn, MemberKind::PropPut>::Make(name, id, params);
}
template <auto Fn>
Member PropPutRef(const char* name, DISPID id, std::initializer_list<Param> params = {}) {
    return detail::Binding<Fn, MemberKind::PropPutRef>::Make(name, id, params);
}
// A read-write property: its get and its put under one name and identifier.
template <auto Get, auto Put>
std::array<Member, 2> Property(const char* name, DISPID id) {
    return {PropGet<Get>(name, id), PropPut<Put>(name, id)};
}
// A method of a dispatch-only interface (an event): described, not bound.
Member DispMethod(const char* name, DISPID id, std::initializer_list<Param> params = {},
                  VARTYPE ret = VT_EMPTY);

}  // namespace com
