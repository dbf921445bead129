#pragma once
// The command line of pixmeld-render:
//   pixmeld-render IN.emf OUT.bmp|OUT.png [--src l,t,r,b] [--dst l,t,r,b]
//                  [--page l,t,r,b] [--bg 0xBBGGRR] [--repeat N]

#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"

struct RenderOptions {
    std::string input;
    std::string output;
    std::optional<RECT> source, destination, page;
    COLORREF background = 0xFFFFFF;
    int repeat = 0;     // 0: render once, print no timing
    bool help = false;  // --help or -h: print the usage, render nothing

    // Empty on success, else the one-line complaint.
    static std::string Parse(const std::vector<std::string>& args, RenderOptions* out);
    static const char* Usage();
};
