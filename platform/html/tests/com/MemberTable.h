#pragma once
// A face's members called by name through IDispatch, one row each, on a
// fresh document every time: what the call returns, what it gives, and the
// body's markup it leaves. The table also proves it is complete: every
// member an interface describes must have a row on an object that answers
// that interface.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Utf.h"
#include "platform/com/Variant.h"
#include "platform/html/com/Objects.h"
#include "platform/html/dom/Serializer.h"
#include "platform/html/tests/CallByName.h"

namespace html::tests {

constexpr WORD kGet = DISPATCH_PROPERTYGET;
constexpr WORD kPut = DISPATCH_PROPERTYPUT;
constexpr WORD kCall = DISPATCH_METHOD;

// An argument: a value, or one of the fixture's objects by name.
struct Arg {
    Arg(Variant v) : value(std::move(v)) {}
    Arg(const char16_t* text) : value(text) {}
    Arg(int32_t i) : value(i) {}
    Arg(bool b) : value(b) {}
    static Arg Object(const char* name) {
        Arg a{Variant()};
        a.object = name;
        return a;
    }
    Variant value;
    const char* object = nullptr;
};

struct Row {
    Row(const char* object, const char16_t* member, WORD flags, std::vector<Arg> args = {},
        HRESULT hr = S_OK, const char* shows = nullptr, std::optional<std::string> leaves = {},
        const char16_t* then = nullptr, const char* thenShows = nullptr)
        : object(object),
          member(member),
          flags(flags),
          args(std::move(args)),
          hr(hr),
          shows(shows),
          leaves(std::move(leaves)),
          then(then),
          thenShows(thenShows) {}

    const char* object;  // the fixture's name for the object called
    const char16_t* member;
    WORD flags;
    std::vector<Arg> args;
    HRESULT hr;
    const char* shows;                  // the result as Show prints it; null: none checked
    std::optional<std::string> leaves;  // the body's markup after; none: unchanged
    // Read afterwards from the same object, and what it shows.
    const char16_t* then;
    const char* thenShows;
};

// A document and named objects made from it, built afresh for each row.
class MemberFixture {
  public:
    using Maker = std::function<ComPtr<IDispatch>(MemberFixture&)>;

    MemberFixture(const char16_t* markup, std::map<std::string, Maker> makers)
        : markup_(markup), makers_(std::move(makers)) {}

    Ref<Document> doc;
    ComPtr<IHTMLDocument2> d;

    void Reset() {
        objects_.clear();
        d = nullptr;
        doc = Document::Parse(markup_);
        EXPECT_EQ(DocumentObject::Wrap(doc.get())->QueryInterface(IID_PPV_ARGS(d.put())), S_OK);
    }
    IDispatch* Get(const std::string& name) {
        auto it = objects_.find(name);
        if (it != objects_.end()) return it->second.get();
        auto maker = makers_.find(name);
        if (maker == makers_.end()) {
            ADD_FAILURE() << "no object " << name;
            return nullptr;
        }
        ComPtr<IDispatch> made = maker->second(*this);
        EXPECT_TRUE(made) << name;
        return (objects_[name] = made).get();
    }
    // A member that gives an object, for the makers.
    ComPtr<IDispatch> Object(IUnknown* of, const char16_t* member, std::vector<Variant> args = {},
                             WORD flags = kGet) {
        Variant r;
        EXPECT_EQ(Call(of, member, flags, std::move(args), r.put()), S_OK);
        if (r.vt != VT_DISPATCH || !r.pdispVal) return nullptr;
        return ComPtr<IDispatch>(r.pdispVal);
    }
    std::string Body() const { return base::Utf16ToUtf8(Serializer::InnerHtml(doc->body())); }

  private:
    const char16_t* markup_;
    std::map<std::string, Maker> makers_;
    std::map<std::string, ComPtr<IDispatch>> objects_;
};

// A result as the rows write it: text as it is, numbers in decimal, true or
// false, "empty", "null", "<TAG>" for an element, "[N]" for a collection,
// "[object]" for any other object and "nothing" for a null one.
inline std::string Show(const VARIANT& v) {
    switch (v.vt) {
        case VT_EMPTY:
            return "empty";
        case VT_NULL:
            return "null";
        case VT_BSTR:
            return Bstr(v.bstrVal).Utf8();
        case VT_I4:
            return std::to_string(v.lVal);
        case VT_BOOL:
            return v.boolVal ? "true" : "false";
        case VT_DISPATCH: {
            if (!v.pdispVal) return "nothing";
            // A style answers any name, with text: only an element gives a tag.
            Variant r;
            if (SUCCEEDED(Call(v.pdispVal, u"tagName", kGet, {}, r.put())) && r.vt == VT_BSTR &&
                SysStringLen(r.bstrVal) > 0)
                return "<" + Show(r) + ">";
            Variant n;
            if (SUCCEEDED(Call(v.pdispVal, u"length", kGet, {}, n.put())) && n.vt == VT_I4)
                return "[" + Show(n) + "]";
            return "[object]";
        }
        default:
            return "vt " + std::to_string(v.vt);
    }
}

inline void RunRows(MemberFixture& f, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.object) + "." + base::Utf16ToUtf8(row.member));
        f.Reset();
        IDispatch* obj = f.Get(row.object);
        ASSERT_TRUE(obj);
        std::vector<Variant> args;
        for (const Arg& a : row.args)
            args.push_back(a.object ? Variant(static_cast<IDispatch*>(f.Get(a.object))) : a.value);
        const std::string before = f.Body();
        Variant result;
        EXPECT_EQ(Call(obj, row.member, row.flags, std::move(args), result.put()), row.hr);
        if (row.shows) {
            EXPECT_EQ(Show(result), row.shows);
        }
        EXPECT_EQ(f.Body(), row.leaves ? *row.leaves : before);
        if (row.then) {
            Variant after;
            EXPECT_EQ(Call(obj, row.then, kGet | kCall, {}, after.put()), S_OK);
            EXPECT_EQ(Show(after), row.thenShows);
        }
    }
}

// Every member described for each interface has a row on an object that
// answers it: properties a get and a put row, methods a call.
inline void ExpectEveryMember(
    const std::vector<Row>& rows,
    const std::map<const com::InterfaceInfo*, std::vector<std::string>>& objectsByInterface) {
    for (const auto& [info, objects] : objectsByInterface) {
        for (const com::Member& m : info->members()) {
            WORD want = m.kind == com::MemberKind::Method    ? kCall
                        : m.kind == com::MemberKind::PropGet ? kGet
                                                             : kPut;
            bool found = false;
            for (const Row& r : rows) {
                if (!EqualsIgnoringCase(base::Utf8ToUtf16(m.name), r.member) || r.flags != want) {
                    continue;
                }
                for (const std::string& o : objects) found = found || o == r.object;
            }
            EXPECT_TRUE(found) << info->name() << "." << m.name << " ("
                               << (want == kCall  ? "call"
                                   : want == kGet ? "get"
                                                  : "put")
                               << ") has no row";
        }
    }
}

}  // namespace html::tests
