#pragma once
// Helpers for "markup in, operation, markup out" tables.
#include <string>

#include "platform/base/Utf.h"
#include "platform/html/dom/Document.h"
#include "platform/html/dom/Serializer.h"

inline std::u16string U(const std::string& s) {
    return base::Utf8ToUtf16(s);
}
inline std::string N(const std::u16string& s) {
    return base::Utf16ToUtf8(s);
}

// The whole-document read: the root element's inner HTML.
inline std::string Whole(const html::Document* d) {
    return N(html::Serializer::InnerHtml(d->documentElement()));
}
inline std::string BodyHtml(const html::Document* d) {
    return N(html::Serializer::InnerHtml(d->body()));
}
