/*
 * Translates between OLE command calls and the engine's CommandTarget. A call's group GUID is
 * mapped first, and an unknown group ends it there. Exec then goes through Run, which converts the
 * argument with ToValue, executes the command and converts its result with FromValue; Value does
 * only the last conversion, on the command's current value. Engine errors become HRESULTs in
 * ToHresult.
 */
#include "platform/html/com/CommandTargetObject.h"

#include "platform/com/Bstr.h"
#include "platform/com/SafeArray.h"
#include "platform/html/com/FaceValues.h"
#include "platform/html/commands/CommandTarget.h"

namespace html {

namespace {

// Leaves *out unset when it returns false, so callers must not use the group then.
bool GroupOf(const GUID* group, CommandGroup* out) {
    if (!group) return *out = CommandGroup::Standard, true;
    if (*group == CGID_MSHTML) return *out = CommandGroup::Engine, true;
    return false;
}

// The argument as the engine's value: integers of any width, booleans,
// strings; nothing for empty, null or missing. False for other kinds.
bool ToValue(const VARIANT* in, CommandValue* out) {
    *out = std::monostate{};
    if (!in) return true;
    // Unwraps one level only; a reference with a null target keeps its type and is rejected by the
    // switch.
    if (in->vt == (VT_BYREF | VT_VARIANT) && in->pvarVal) in = in->pvarVal;
    switch (in->vt) {
        case VT_EMPTY:
        case VT_NULL:
            return true;
        case VT_ERROR:
            // The "missing argument" marker is itself an error variant; any other error code is
            // not a value.
            return com::IsMissing(*in);
        case VT_BOOL:
            return *out = in->boolVal != VARIANT_FALSE, true;
        case VT_BSTR:
            return *out = std::u16string(View(in->bstrVal)), true;
        case VT_I1:
        case VT_I2:
        case VT_I4:
        case VT_INT:
        case VT_UI1:
        case VT_UI2:
        case VT_UI4:
        case VT_UINT:
        case VT_I8:
        case VT_UI8:
        case VT_R4:
        case VT_R8: {
            Variant i;
            // Signed conversion comes first, so -1 stays -1. An unsigned 4278190335 (0xFF0000FF)
            // overflows VT_I4, converts as VT_UI4 and is stored with the same bits, as -16776961.
            // A value that fits neither, such as 4294967296, is refused.
            if (FAILED(VariantChangeType(&i, in, 0, VT_I4))) {
                // A colour is 32 bits whatever its sign.
                if (FAILED(VariantChangeType(&i, in, 0, VT_UI4))) return false;
                return *out = static_cast<int32_t>(i.ulVal), true;
            }
            return *out = static_cast<int32_t>(i.lVal), true;
        }
        default:
            return false;
    }
}

// Overwrites *out without freeing what it held. A result with no value matches none of the
// branches and leaves VT_EMPTY with S_OK.
HRESULT FromValue(const CommandValue& value, VARIANT* out) {
    VariantInit(out);
    if (const bool* b = std::get_if<bool>(&value)) return Variant(*b).CopyTo(out);
    if (const int32_t* i = std::get_if<int32_t>(&value)) return Variant(*i).CopyTo(out);
    if (const auto* s = std::get_if<std::u16string>(&value))
        return Variant(std::u16string_view(*s)).CopyTo(out);
    if (const auto* list = std::get_if<std::vector<std::u16string>>(&value)) {
        SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(list->size()));
        if (!array) return E_OUTOFMEMORY;
        for (LONG i = 0; i < static_cast<LONG>(list->size()); ++i) {
            Bstr item{std::u16string_view((*list)[static_cast<size_t>(i)])};
            // The array stores its own copy of the string, so item can free its one at the end of
            // each pass.
            if (HRESULT hr = SafeArrayPutElement(array, &i, item.get()); FAILED(hr)) {
                // Frees the strings already copied in; *out has not been given the array yet and
                // stays empty.
                SafeArrayDestroy(array);
                return hr;
            }
        }
        // From here the caller owns the array and releases it by clearing the variant.
        out->vt = VT_ARRAY | VT_BSTR;
        out->parray = array;
    }
    return S_OK;
}

}  // namespace

HRESULT CommandTargetObject::ToHresult(CommandError e) {
    switch (e) {
        case CommandError::None:
            return S_OK;
        case CommandError::NotSupported:
            return OLECMDERR_E_NOTSUPPORTED;
        case CommandError::Disabled:
            return OLECMDERR_E_DISABLED;
        case CommandError::WrongType:
            return DISP_E_TYPEMISMATCH;
        case CommandError::BadArgument:
            return E_INVALIDARG;
        case CommandError::Cancelled:
            return OLECMDERR_E_CANCELED;
        case CommandError::Failed:
            // Leaves the switch for the E_FAIL below, which also covers a value outside the
            // enumeration.
            break;
    }
    return E_FAIL;
}

HRESULT CommandTargetObject::Run(EditContext& context, CommandGroup group, uint32_t id, bool prompt,
                                 const VARIANT* in, VARIANT* out) {
    CommandArgs args;
    args.prompt = prompt;
    // Tells the command whether the caller has room for a result; without it the result is
    // dropped.
    args.wantsValue = out != nullptr;
    if (!ToValue(in, &args.in)) {
        // Unknown commands stay unknown, whatever they were given.
        if (!CommandTarget::Status(context, group, id).supported) return OLECMDERR_E_NOTSUPPORTED;
        return DISP_E_TYPEMISMATCH;
    }
    // Cleared before the command runs, so a failing command leaves an empty variant. A rejected
    // argument returns earlier, with *out untouched.
    if (out) VariantInit(out);
    CommandValue result;
    if (HRESULT hr = ToHresult(CommandTarget::Exec(context, group, id, args, &result)); FAILED(hr))
        return hr;
    return out ? FromValue(result, out) : S_OK;
}

HRESULT CommandTargetObject::Value(EditContext& context, CommandGroup group, uint32_t id,
                                   VARIANT* out) {
    if (!out) return E_INVALIDARG;
    VariantInit(out);
    CommandValue result;
    if (HRESULT hr = ToHresult(CommandTarget::Value(context, group, id, &result)); FAILED(hr))
        return hr;
    return FromValue(result, out);
}

HRESULT CommandTargetObject::QueryStatus(const GUID* group, ULONG count, OLECMD commands[],
                                         OLECMDTEXT* text) {
    CommandGroup g;
    if (!GroupOf(group, &g)) return OLECMDERR_E_UNKNOWNGROUP;
    // A null array is accepted with a count of zero, which lets a caller ask for the text alone.
    if (count > 0 && !commands) return E_INVALIDARG;
    for (ULONG i = 0; i < count; ++i)
        commands[i].cmdf = CommandTarget::Status(*context_, g, commands[i].cmdID).flags();
    // The engine has no command texts.
    if (text) {
        // Reports zero characters, and writes a terminator only if the buffer has room for one.
        text->cwActual = 0;
        if (text->cwBuf > 0) text->rgwz[0] = 0;
    }
    return S_OK;
}

HRESULT CommandTargetObject::Exec(const GUID* group, DWORD command, DWORD option, VARIANT* in,
                                  VARIANT* out) {
    CommandGroup g;
    if (!GroupOf(group, &g)) return OLECMDERR_E_UNKNOWNGROUP;
    // A command's default is to ask, where it has something to ask.
    return Run(*context_, g, command, option != OLECMDEXECOPT_DONTPROMPTUSER, in, out);
}

}  // namespace html
