// The module's start-up routine. Pixmeld keeps no state, so there is nothing
// to set up; loading always succeeds.

namespace {

__attribute__((constructor)) void PixmeldStartup() {}

}  // namespace
