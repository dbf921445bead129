#pragma once
// The IMG element that InsertImage pastes, its attributes in the control's
// fixed order. Every value comes from the host, so each is escaped: a value
// cannot close its quotes and add attributes or elements.
#include <string>
#include <string_view>

#include "platform/com/Variant.h"

namespace control {

// `source` is the resolved path; the VARIANTs are InsertImage's optional
// arguments as given (missing ones are left out; ALT and ALIGN only when
// they hold strings, the spaces and the border whenever they convert to text).
std::string ImageMarkup(std::string_view source, const VARIANT& alt, const VARIANT& align,
                        const VARIANT& border, const VARIANT& hspace, const VARIANT& vspace);

}  // namespace control
