#pragma once
// A control's persisted state: its extent ("_cx", "_cy", unsigned, in
// HIMETRIC) and its properties, read and written through its own IDispatch
// by dispatch identifier, so loading goes through the property setters just
// as a script's puts do.
//
// Stream form, little-endian: the format version (DWORD 0x0100), cx and cy
// (DWORD each), then each property in list order as its VARTYPE (WORD,
// VT_I4) and value (4 bytes). Loading reads and checks everything before
// it changes anything: a stream that is short, of another version or holds
// another type is refused whole and the control keeps its state.
//
// Property bags hold the same names as named values; a property the bag
// lacks is left as it is. A value that does not convert to the property's
// type is reported to the error log under its name, and then nothing is
// applied.
#include <span>

#include "platform/com/Dispatch.h"
#include "platform/com/OlePersist.h"

namespace activex {

struct PersistedProperty {
    const char* name;
    DISPID id;
};

constexpr DWORD kPersistVersion = 0x0100;

// The stream form's size for these properties.
ULONG PersistedSize(std::span<const PersistedProperty> properties);

HRESULT SaveToStream(IDispatch* control, std::span<const PersistedProperty> properties,
                     SIZEL extent, IStream* stream);
HRESULT LoadFromStream(IDispatch* control, std::span<const PersistedProperty> properties,
                       SIZEL* extent, IStream* stream);
HRESULT SaveToBag(IDispatch* control, std::span<const PersistedProperty> properties, SIZEL extent,
                  IPropertyBag* bag);
HRESULT LoadFromBag(IDispatch* control, std::span<const PersistedProperty> properties,
                    SIZEL* extent, IPropertyBag* bag, IErrorLog* log);

}  // namespace activex
