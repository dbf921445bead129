// The amalgamated duktape source, compiled here so that the one internal
// field we need (the interrupt counter of a thread) is within reach.
#include "duktape.cpp"

namespace script_detail {
// The next bytecode instruction runs the interrupt, and with it our time and
// stop check, instead of up to a quarter million instructions later.
void ForceInterrupt(duk_hthread* thr) {
    thr->interrupt_counter = 0;
}
}  // namespace script_detail
