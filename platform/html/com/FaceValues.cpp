/*
 * Turns tree errors into the HRESULTs that COM callers get.
 */
#include "platform/html/com/FaceValues.h"

namespace html {

HRESULT ToHresult(DomError e) {
    switch (e) {
        case DomError::None:
            return S_OK;
        case DomError::IndexSize:
        case DomError::InvalidCharacter:
        case DomError::Syntax:
            return E_INVALIDARG;
        // Values without a case still report failure, not success.
        default:
            return E_FAIL;
    }
}

}  // namespace html
