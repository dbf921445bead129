#pragma once
// GUIDs in their braced text form, "{0E2E6A43-3C3B-4F5E-9D1A-6C0B2F8E7A10}",
// upper-case hex as the platform prints them. Parsing accepts either case
// and rejects anything else (no missing braces, no stray characters).
#include <string>
#include <string_view>

#include "platform/com/Types.h"

// S_OK, or CO_E_CLASSSTRING when `text` is not a braced GUID (*clsid is then GUID_NULL).
HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid);
HRESULT IIDFromString(LPCOLESTR text, IID* iid);
// Writes the braced form (39 characters with the NUL) into `out`; returns the
// number of characters written including the NUL, or 0 when `cchMax` is too small.
int StringFromGUID2(REFGUID guid, LPOLESTR out, int cchMax);

namespace com {

std::string GuidToString(REFGUID guid);
bool GuidFromString(std::string_view text, GUID* guid);

}  // namespace com
