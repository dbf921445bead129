#pragma once
// Text between COM (UTF-16) and duktape. duktape keeps strings as an
// extended UTF-8 in which every UTF-16 code unit of a JavaScript string is
// one character; we hand it each code unit on its own (surrogates as their
// three-byte forms), so lengths, indexing and lone surrogates behave as in
// JavaScript and a string makes the round trip to COM unchanged.
#include <string>
#include <string_view>

#include "duktape.h"

namespace script::detail {

std::string EncodeForDuktape(std::u16string_view text);
std::u16string DecodeFromDuktape(std::string_view bytes);

void PushUtf16(duk_context* ctx, std::u16string_view text);
// The value at idx converted in place with ToString (which may run script).
std::u16string ToUtf16(duk_context* ctx, duk_idx_t idx);
// Likewise, as UTF-8 for the host (surrogate pairs joined).
std::string ToUtf8(duk_context* ctx, duk_idx_t idx);

}  // namespace script::detail
