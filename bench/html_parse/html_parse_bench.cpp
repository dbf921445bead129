// Parse and serialization speed and memory of the HTML engine on generated
// documents of 1, 10 and 50 MB (paragraphs with inline formatting and
// entities, and a 1000 x 20 table). Prints medians of several runs; each
// size is measured in a child process so peak memory is its own.
//
//   html_parse_bench [runs] [sizes in MB...]
#include <gumbo.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/html/dom/Document.h"
#include "platform/html/dom/Serializer.h"

using namespace html;
using Clock = std::chrono::steady_clock;

// Compares the HTML engine's parser with gumbo's and measures the engine's serializer and memory
// use. Generate builds one document per size, and InChild forks a process that runs Measure on it
// and sends the Figures back through a pipe. Each run uses two children, one per parser, and main
// merges their results before taking medians. The forks matter because peak memory belongs to a
// whole process and never goes down.
static std::string Generate(size_t bytes) {
    std::string s = "<!DOCTYPE html><html><head><title>Bench</title></head><body>\n";
    s.reserve(bytes + 4096);
    const char* words[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta"};
    bool tableDone = false;
    size_t n = 0;
    while (s.size() < bytes) {
        // The table goes in once, when the text passes the halfway mark. Cells are numbered
        // through: row 3, column 5 holds 65.
        if (!tableDone && s.size() > bytes / 2) {
            s += "<table border=1 width=\"80%\">";
            for (int r = 0; r < 1000; ++r) {
                s += "<tr>";
                for (int c = 0; c < 20; ++c) s += "<td>" + std::to_string(r * 20 + c) + "</td>";
                s += "</tr>";
            }
            s += "</table>\n";
            tableDone = true;
            continue;
        }
        s += "<p class=\"para\">";
        // n runs on between paragraphs, but the 8 words and 10 formats repeat together after 40
        // steps, the length of a paragraph, so all paragraphs are alike.
        for (int w = 0; w < 40; ++w, ++n) {
            const char* word = words[n % 8];
            switch (n % 10) {
                case 0:
                    s += "<b>";
                    s += word;
                    s += "</b> ";
                    break;
                case 3:
                    s += "<i>";
                    s += word;
                    s += "</i>&nbsp;";
                    break;
                case 5:
                    s += "<a href=\"#x\">";
                    s += word;
                    s += "</a> &amp; ";
                    break;
                case 7:
                    s += word;
                    s += " &lt;&copy;&gt; ";
                    break;
                default:
                    s += word;
                    s += ' ';
            }
        }
        s += "</p>\n";
    }
    return s;
}

// Large blocks are mapped separately and counted in hblkhd, not in uordblks, so a big document
// needs both.
static size_t HeapInUse() {
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// A high-water mark, in kilobytes on Linux: it shows the largest size so far, even after memory is
// freed.
static long PeakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

static double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Plain doubles only, so the struct can cross the pipe as raw bytes. Times are in seconds. A child
// fills in just its own part and leaves the rest zero.
struct Figures {
    double gumbo, ours, serialize, peakPerByte, steadyPerByte;
};

// One measurement, in the calling process (a fresh child): either ours
// (parse, memory, serialization) or gumbo's own parse, so that each starts
// from the same cold heap and the peak resident size is ours alone.
static Figures Measure(const std::string& doc, bool gumboOnly) {
    Figures f{};
    if (gumboOnly) {
        auto t0 = Clock::now();
        GumboOutput* out = gumbo_parse_with_options(&kGumboDefaultOptions, doc.data(), doc.size());
        auto t1 = Clock::now();
        gumbo_destroy_output(&kGumboDefaultOptions, out);
        f.gumbo = Seconds(t0, t1);
        return f;
    }
    // The source text is already in memory here, so these starting values keep it out of the
    // differences below.
    size_t heapBefore = HeapInUse();
    long rssBefore = PeakRssKb();
    auto t2 = Clock::now();
    Ref<Document> d = Document::ParseBytes(doc);
    auto t3 = Clock::now();
    f.ours = Seconds(t2, t3);
    // Read while d is still alive, so this is what the finished document holds.
    f.steadyPerByte = double(HeapInUse() - heapBefore) / double(doc.size());
    // Taken before serializing, whose output would raise the peak. A rise of 51,200 KB for a 5 MB
    // document gives 10 bytes per byte.
    f.peakPerByte = double(PeakRssKb() - rssBefore) * 1024.0 / double(doc.size());

    auto t4 = Clock::now();
    std::u16string text = Serializer::InnerHtml(d->documentElement());
    auto t5 = Clock::now();
    f.serialize = Seconds(t4, t5);
    if (text.size() < doc.size() / 2) std::abort();  // the work must have happened
    return f;
}

static Figures InChild(const std::string& doc, bool gumboOnly) {
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    pid_t pid = fork();
    if (pid == 0) {
        // The child has the document from the fork, so only the figures need to be sent.
        Figures f = Measure(doc, gumboOnly);
        if (write(fds[1], &f, sizeof f) != sizeof f) _exit(1);
        // Unlike exit, _exit doesn't flush stdio, so table lines still buffered from the parent
        // aren't printed a second time.
        _exit(0);
    }
    Figures f{};
    if (read(fds[0], &f, sizeof f) != sizeof f) std::abort();
    waitpid(pid, nullptr, 0);
    close(fds[0]);
    close(fds[1]);
    return f;
}

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {1, 10, 50};
    printf("%6s %10s %10s %10s %8s %8s %10s %10s\n", "MB", "gumbo s", "ours s", "serial s",
           "ours/gb", "par/ser", "peak B/B", "steady B/B");
    for (int mb : sizes) {
        std::string doc = Generate(size_t(mb) << 20);
        std::vector<Figures> all;
        for (int r = 0; r < runs; ++r) {
            Figures f = InChild(doc, false);
            // The first child left this field at zero; the second supplies it.
            f.gumbo = InChild(doc, true).gumbo;
            all.push_back(f);
        }
        // Picks one field from all the runs and takes its middle value, the upper one for an even
        // count. It needs at least one run.
        auto median = [&](double Figures::*field) {
            std::vector<double> v;
            for (const Figures& f : all) v.push_back(f.*field);
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        double g = median(&Figures::gumbo), o = median(&Figures::ours),
               s = median(&Figures::serialize);
        // Above 1, ours/gb means slower than gumbo, and par/ser means that parsing takes longer
        // than serializing.
        printf("%6d %10.3f %10.3f %10.3f %8.2f %8.1f %10.1f %10.1f\n", mb, g, o, s, o / g, o / s,
               median(&Figures::peakPerByte), median(&Figures::steadyPerByte));
    }
    return 0;
}
