// Built without the view (no Qt or litehtml): --view says so.
#include <cstdio>

#include "tools/curat-engine/ViewMode.h"

int RunViewMode(int, char**) {
    std::fprintf(stderr, "curat-engine: built without the view\n");
    return 2;
}
