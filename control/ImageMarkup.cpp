#include "control/ImageMarkup.h"

#include <optional>

#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

namespace control {
namespace {

std::optional<std::string> StringArg(const VARIANT& v) {
    if (com::IsMissing(v) || v.vt != VT_BSTR) return std::nullopt;
    return Bstr(v.bstrVal).Utf8();
}

std::optional<std::string> TextArg(const VARIANT& v) {
    if (com::IsMissing(v)) return std::nullopt;
    Variant text;
    if (FAILED(VariantChangeType(&text, &v, 0, VT_BSTR))) return std::nullopt;
    return Bstr(text.bstrVal).Utf8();
}

}  // namespace

std::string EscapeAttribute(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string ImageMarkup(std::string_view source, const VARIANT& alt, const VARIANT& align,
                        const VARIANT& border, const VARIANT& hspace, const VARIANT& vspace) {
    std::string m = "<IMG ";
    if (auto a = StringArg(alt)) m += "ALT=\"" + EscapeAttribute(*a) + "\" ";
    if (auto h = TextArg(hspace)) m += "HSPACE=\"" + EscapeAttribute(*h) + "\" ";
    m += "SRC=\"" + EscapeAttribute(source) + "\"";
    if (auto a = StringArg(align)) m += " ALIGN=\"" + EscapeAttribute(*a) + "\"";
    if (auto v = TextArg(vspace)) m += " VSPACE=\"" + EscapeAttribute(*v) + "\"";
    if (auto b = TextArg(border)) m += " BORDER=\"" + EscapeAttribute(*b) + "\"";
    return m + ">";
}

}  // namespace control
