// curat-host: a host application for the editor control. It creates
// "Curat.Curator" by ProgID through the component layer and places it in
// its window by in-place activation, as a host application on the original
// platform does.
//
//   curat-host                      the control in a window, with a console
//   curat-host --script FILE [--offscreen] [args...]
//                                   runs FILE (JavaScript) with `host`,
//                                   `print` and `args`; the exit status is
//                                   the script's (host.exit), 1 with
//                                   "FILE:LINE: message" on stderr for an
//                                   uncaught error
//
// The registry is $CURAT_REGISTRY, with the module registered there by
// curat-regsvr, or else a temporary one in which the module (the one built
// with this tool, or $CURAT_MODULE) is registered first.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Activation.h"
#include "platform/script/ScriptContext.h"
#include "platform/ui/ScriptedUiDriver.h"
#include "tools/curat-host/CuratHost.h"
#include "tools/curat-host/HostConsole.h"
#include "tools/curat-host/HostRegistry.h"
#include "tools/curat-host/HostWindow.h"

namespace {

// On standard output with status 0 when asked for, else on standard error with 2.
int Usage(bool asked = false) {
    std::fprintf(asked ? stdout : stderr,
                 "usage: curat-host [--script FILE [--offscreen] [args...]]\n"
                 "  Without a script: the editor in a window, with a JavaScript console.\n"
                 "  With one: runs FILE against the editor; `host`, `print` and `args`.\n");
    return asked ? 0 : 2;
}

// `text` as a JavaScript string literal.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\')
            out += '\\', out += static_cast<char>(c);
        else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else
            out += static_cast<char>(c);
    }
    return out + "\"";
}

std::string ModulePath() {
    const char* given = std::getenv("CURAT_MODULE");
    return given && *given ? given : CURAT_HOST_MODULE;
}

std::unique_ptr<script::ScriptContext> MakeContext(std::function<void(std::string_view)> print) {
    script::ScriptLimits limits;
    limits.timeMs = 600000;  // a whole tour, pumping the editor as it goes
    auto context = script::ScriptContext::Create(limits);
    if (!context) return nullptr;
    context->SetPrint(std::move(print));
    script::ScriptError error;
    if (FAILED(context->Eval(CuratHost::Prelude(), "prelude", &error))) return nullptr;
    return context;
}

int RunScript(HostWindow& window, const std::string& file, const std::vector<std::string>& args) {
    auto* answers = static_cast<ui::ScriptedUiDriver*>(
        ui::InstallDriver(std::make_unique<ui::ScriptedUiDriver>()));
    auto context = MakeContext([](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    });
    if (!context) {
        std::fprintf(stderr, "curat-host: cannot create a script context\n");
        return 1;
    }
    std::string list = "var args = [";
    for (size_t i = 0; i < args.size(); ++i) list += (i ? ", " : "") + Quoted(args[i]);
    script::ScriptError error;
    context->Eval(list + "];", "args", &error);
    ComPtr<CuratHost> host = com::MakeCom<CuratHost>(*context, window, answers);
    context->AddObject("host", host.get());

    HRESULT hr = context->EvalFile(file, &error);
    int status = 0;
    if (host->exited()) {
        status = host->exitCode();
    } else if (FAILED(hr)) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", error.ToString().c_str());
        status = 1;
    }
    // The script's references go with its context, then the controls.
    context.reset();
    host->Close();
    return status;
}

int RunInteractive(QApplication& app, HostWindow& window) {
    HostConsole* console = nullptr;
    auto context = MakeContext([&console](std::string_view line) {
        if (console) console->Append(QString::fromUtf8(line.data(), qsizetype(line.size())));
    });
    if (!context) return 1;
    console = new HostConsole(*context, &window);
    window.addDockWidget(Qt::BottomDockWidgetArea, console);
    window.resize(1000, 820);
    window.resizeDocks({console}, {140}, Qt::Vertical);  // the editor keeps most of the window
    ComPtr<CuratHost> host = com::MakeCom<CuratHost>(*context, window, nullptr);
    context->AddObject("host", host.get());
    script::ScriptError error;
    context->Eval("var curator = host.create('Curat.Curator'); host.activate(curator);", "start",
                  &error);
    if (error.message.size()) console->Append(QString::fromStdString(error.ToString()));
    const int status = app.exec();
    context.reset();
    host->Close();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string script;
    bool offscreen = false;
    std::vector<std::string> args;
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h"))
        return Usage(true);
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (script.empty() && arg == "--script" && i + 1 < argc)
            script = argv[++i];
        else if (!script.empty() && arg == "--offscreen" && args.empty())
            offscreen = true;
        else if (!script.empty())
            args.emplace_back(arg);
        else
            return Usage();
    }
    if (offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    QApplication app(qargc, argv);

    HostRegistry registry;
    std::string problem;
    if (!registry.Prepare(ModulePath(), &problem)) {
        std::fprintf(stderr, "curat-host: %s\n", problem.c_str());
        return 1;
    }
    int status = 0;
    {
        HostWindow window;
        window.show();
        status = script.empty() ? RunInteractive(app, window) : RunScript(window, script, args);
    }
    std::fflush(stdout);
    return status;
}
