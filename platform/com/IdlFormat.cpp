/*
 * Renders interface and type library descriptions as IDL text. FormatIdl prints one interface,
 * either as a dispinterface whose methods return their value directly, or as an interface whose
 * methods return HRESULT and hand the value back through a trailing retval parameter.
 * FormatTypeLibrary puts those texts, indented one level, into a library block and adds the
 * coclasses. The helpers return fragments, and the code that joins them supplies the separators.
 */
#include <string>

#include "platform/com/DispatchTable.h"
#include "platform/com/Guid.h"
#include "platform/com/TypeLibrary.h"

namespace com {
namespace {

const char* VtName(VARTYPE vt) {
    switch (vt) {
        case VT_I1:
            return "char";
        case VT_UI1:
            return "unsigned char";
        case VT_I2:
            return "short";
        case VT_UI2:
            return "unsigned short";
        case VT_I4:
            return "long";
        case VT_UI4:
            return "unsigned long";
        case VT_INT:
            return "int";
        case VT_UINT:
            return "unsigned int";
        case VT_I8:
            return "hyper";
        case VT_UI8:
            return "unsigned hyper";
        case VT_R4:
            return "float";
        case VT_R8:
            return "double";
        case VT_BOOL:
            return "VARIANT_BOOL";
        case VT_BSTR:
            return "BSTR";
        case VT_VARIANT:
            return "VARIANT";
        case VT_DISPATCH:
            return "IDispatch*";
        case VT_UNKNOWN:
            return "IUnknown*";
        case VT_ERROR:
            return "SCODE";
        // Types not listed above, VT_EMPTY among them, also end up as void.
        default:
            return "void";
    }
}

// A name given in the description wins over the one derived from the variant type.
std::string TypeName(const TypeDesc& t) {
    return t.name ? t.name : VtName(t.vt);
}

std::string Quote(const char* s) {
    std::string out = "\"";
    for (const char* p = s; *p; ++p) {
        // Escaped so that the text stays one literal: a\b becomes "a\\b".
        if (*p == '"' || *p == '\\') out += '\\';
        out += *p;
    }
    return out + "\"";
}

std::string DefaultText(const DefaultValue& d) {
    switch (d.kind) {
        case DefaultValue::Int:
            return std::to_string(d.i);
        case DefaultValue::Real: {
            char buf[40];
            // Fifteen significant digits keep decimal fractions as written: 0.1 prints as 0.1,
            // where seventeen digits would print 0.10000000000000001.
            std::snprintf(buf, sizeof buf, "%.15g", d.r);
            return buf;
        }
        case DefaultValue::Text:
            return Quote(d.text);
        // Kinds without a text give an empty string; ParamList filters out None and Missing before
        // it calls.
        default:
            return {};
    }
}

// Names an unnamed parameter by its position, counted from 1, except that the last one of a
// property put is the new value. A put with two unnamed parameters gets arg1 and newVal.
std::string ParamName(const Member& m, size_t i) {
    if (m.params[i].name) return m.params[i].name;
    bool putValue = (m.kind == MemberKind::PropPut || m.kind == MemberKind::PropPutRef) &&
                    i + 1 == m.paramCount;
    if (putValue) return "newVal";
    return "arg" + std::to_string(i + 1);
}

// A plain method gets the identifier alone, as in [id(3)]; a property getter with the same
// identifier gets [id(3), propget].
std::string Attributes(const Member& m) {
    std::string a = "[id(" + std::to_string(m.id) + ")";
    switch (m.kind) {
        case MemberKind::PropGet:
            a += ", propget";
            break;
        case MemberKind::PropPut:
            a += ", propput";
            break;
        case MemberKind::PropPutRef:
            a += ", propputref";
            break;
        default:
            break;
    }
    return a + "]";
}

// Builds the text between the parentheses. A VT_I4 parameter n with the default 5 becomes "[in,
// defaultvalue(5)] long n"; one whose default is Missing is marked optional instead.
std::string ParamList(const Member& m, bool withRetval) {
    std::string out;
    for (size_t i = 0; i < m.paramCount; ++i) {
        if (!out.empty()) out += ", ";
        const DefaultValue& d = m.params[i].def;
        out += "[in";
        if (d.kind == DefaultValue::Missing) out += ", optional";
        if (d.kind != DefaultValue::None && d.kind != DefaultValue::Missing)
            out += ", defaultvalue(" + DefaultText(d) + ")";
        out += "] " + TypeName(m.types[i]) + " " + ParamName(m, i);
    }
    // VT_EMPTY means that the method returns nothing, so no retval parameter is added.
    if (withRetval && m.ret.vt != VT_EMPTY) {
        if (!out.empty()) out += ", ";
        out += "[out, retval] " + TypeName(m.ret) + "* " + (m.retName ? m.retName : "pVal");
    }
    return out;
}

}  // namespace

std::string FormatIdl(const InterfaceInfo& info) {
    // GuidToString returns 38 characters including the braces; substr(1, 36) drops both, as uuid()
    // takes the bare form.
    std::string out = "[\n    uuid(" + GuidToString(info.iid()).substr(1, 36) + ")";
    if (info.kind() == InterfaceKind::Dual) out += ",\n    dual,\n    oleautomation";
    out += "\n]\n";
    if (info.kind() == InterfaceKind::DispatchOnly) {
        // Property accessors are listed under methods with their propget or propput attribute, so
        // the properties section stays empty.
        out += "dispinterface " + std::string(info.name()) + " {\n    properties:\n    methods:\n";
        for (const Member& m : info.members()) {
            // A dispinterface method has no HRESULT in its signature: the value is the return type
            // itself, and ParamList is told to leave out the retval parameter.
            std::string ret = m.ret.vt == VT_EMPTY ? "void" : TypeName(m.ret);
            out += "        " + Attributes(m) + " " + ret + " " + m.name + "(" +
                   ParamList(m, false) + ");\n";
        }
        return out + "};\n";
    }
    out += "interface " + std::string(info.name()) + " : " +
           (info.kind() == InterfaceKind::Dual ? "IDispatch" : "IUnknown") + " {\n";
    for (const Member& m : info.members())
        out += "    " + Attributes(m) + " HRESULT " + m.name + "(" + ParamList(m, true) + ");\n";
    return out + "};\n";
}

}  // namespace com

namespace com {
namespace {

// Indents line by line. Empty lines get no trailing spaces, and a last line without a newline
// gains one: "a\n\nb" becomes "    a\n\n    b\n".
std::string Indent(const std::string& text) {
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) out += "    " + text.substr(start, end - start);
        out += "\n";
        start = end + 1;
    }
    return out;
}

std::string Uuid(const GUID& g) {
    return GuidToString(g).substr(1, 36);
}

}  // namespace

std::string FormatTypeLibrary(const TypeLibraryInfo& lib) {
    std::string out = "[\n    uuid(" + Uuid(lib.libid) + "),\n    version(" +
                      std::to_string(lib.major) + "." + std::to_string(lib.minor) + ")";
    // A zero lcid is left out of the header, as is a null help string.
    if (lib.lcid) out += ",\n    lcid(" + std::to_string(lib.lcid) + ")";
    if (lib.helpString) out += ",\n    helpstring(" + Quote(lib.helpString) + ")";
    out += "\n]\nlibrary " + std::string(lib.name) + "\n{\n";
    for (const InterfaceInfo* info : lib.interfaces) out += "\n" + Indent(FormatIdl(*info));
    for (const CoClassInfo& c : lib.classes) {
        out += "\n    [\n        uuid(" + Uuid(c.clsid) + ")";
        if (c.helpString) out += ",\n        helpstring(" + Quote(c.helpString) + ")";
        out += "\n    ]\n    coclass " + std::string(c.name) + "\n    {\n";
        for (const CoClassInterface& i : c.interfaces) {
            std::string attrs;
            if (i.isDefault) attrs = "default";
            // The comma is needed when default came first, which gives [default, source]; a source
            // that is not the default gives [source].
            if (i.isSource) attrs += std::string(attrs.empty() ? "" : ", ") + "source";
            out += "        ";
            if (!attrs.empty()) out += "[" + attrs + "] ";
            out += i.info->kind() == InterfaceKind::DispatchOnly ? "dispinterface " : "interface ";
            out += std::string(i.info->name()) + ";\n";
        }
        out += "    };\n";
    }
    return out + "};\n";
}

}  // namespace com
