#include "control/ImageMarkup.h"

#include <optional>

#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/html/dom/AttributeText.h"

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

std::string ImageMarkup(std::string_view source, const VARIANT& alt, const VARIANT& align,
                        const VARIANT& border, const VARIANT& hspace, const VARIANT& vspace) {
    std::string m = "<IMG ";
    if (auto a = StringArg(alt)) m += "ALT=\"" + html::EscapeAttributeValue(*a) + "\" ";
    if (auto h = TextArg(hspace)) m += "HSPACE=\"" + html::EscapeAttributeValue(*h) + "\" ";
    m += "SRC=\"" + html::EscapeAttributeValue(source) + "\"";
    if (auto a = StringArg(align)) m += " ALIGN=\"" + html::EscapeAttributeValue(*a) + "\"";
    if (auto v = TextArg(vspace)) m += " VSPACE=\"" + html::EscapeAttributeValue(*v) + "\"";
    if (auto b = TextArg(border)) m += " BORDER=\"" + html::EscapeAttributeValue(*b) + "\"";
    return m + ">";
}

}  // namespace control
