// Found before the packaged configuration on every include path that sees
// duktape.h: the packaged build has no way to stop a runaway script, so we
// add the interrupt counter and our own time check, and let errors travel as
// C++ exceptions so destructors in native functions run when a script error
// unwinds through them.
#pragma once
#include "duk_config_shipped.h"

// The packaged configuration includes these only when it saw the C++
// exception option itself.
#include <exception>
#include <stdexcept>

#define DUK_USE_INTERRUPT_COUNTER
#define DUK_USE_EXEC_TIMEOUT_CHECK(udata) script_detail::TimedOut(udata)
#define DUK_USE_CPP_EXCEPTIONS

namespace script_detail {
// The heap's user data is the context's limits; true once its deadline passed.
duk_bool_t TimedOut(void* udata);
// The same, looking at the clock only every thousandth call: for the hot
// loops of builtins (property reads, the regular expression matcher).
duk_bool_t TimedOutSometimes(void* udata);
}  // namespace script_detail
