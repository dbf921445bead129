// curat-engine --view [--offscreen] [--size WxH] [--script FILE] [FILE.html]
// shows the engine's document in a window (800 x 600 unless told) with the
// view in design mode. With a script, `host` also has the view's input and
// inspection calls (ViewScriptHost), `glyphTable()` gives the module's glyph
// table and `engineCommand(id[, value])` runs one of the engine's own
// commands (2337 adds glyphs, 2328 shows zero borders), and the run ends
// with the script; without one, the window stays for a person to look and
// edit.
#include "tools/curat-engine/ViewMode.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Utf.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/html/com/ElementObject.h"
#include "platform/html/commands/CommandTarget.h"
#include "platform/html/dom/PageParser.h"
#include "platform/html/edit/EditContext.h"
#include "platform/htmlview/HtmlView.h"
#include "platform/htmlview/ResourceResolver.h"
#include "platform/htmlview/ViewPrintService.h"
#include "platform/htmlview/ViewScriptHost.h"
#include "resources/GlyphTable.h"
#include "resources/ModuleImages.h"
#include "tools/curat-engine/EngineHost.h"
#include "tools/curat-engine/ScriptRun.h"

namespace {

int ViewUsage() {
    std::fprintf(
        stderr,
        "usage: curat-engine --view [--offscreen] [--size WxH] [--script FILE] [FILE.html]\n"
        "  Shows the document in a window in design mode; a script drives it.\n");
    return 2;
}

bool ParseSize(std::string_view s, int* w, int* h) {
    const size_t x = s.find('x');
    if (x == std::string_view::npos) return false;
    char* end = nullptr;
    const std::string a(s.substr(0, x)), b(s.substr(x + 1));
    long wv = std::strtol(a.c_str(), &end, 10);
    if (!end || *end) return false;
    long hv = std::strtol(b.c_str(), &end, 10);
    if (!end || *end) return false;
    if (wv < 50 || hv < 50 || wv > 10000 || hv > 10000) return false;
    *w = int(wv), *h = int(hv);
    return true;
}

// The engine document behind the host's document object.
html::Document* DocumentOf(IDispatch* disp) {
    ComPtr<IHTMLDocument2> doc;
    if (!disp ||
        FAILED(disp->QueryInterface(IHTMLDocument2::iid, reinterpret_cast<void**>(doc.put()))))
        return nullptr;
    ComPtr<IHTMLElement> body;
    if (FAILED(doc->get_body(body.put())) || !body) return nullptr;
    html::Element* e = html::ElementObject::ElementOf(body.get());
    return e ? e->document() : nullptr;
}

bool LoadFile(html::Document* doc, const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return false;
    // Decoded as the browser reads a page: byte-order mark, <meta>, else windows-1252.
    const QByteArray bytes = f.readAll();
    std::string charset;
    doc->Write(html::PageParser::Decode(std::string_view(bytes.constData(), size_t(bytes.size())),
                                        {}, &charset));
    doc->set_charset(std::move(charset));
    doc->set_url(base::Utf8ToUtf16(path));
    doc->set_designMode(u"On");
    // Opening is no edit: an undo must not take the page back to blank.
    html::EditContext::For(doc)->undo().Clear();
    return true;
}

// The module's glyph images: the file beside the module when it is there,
// else the copy compiled in.
htmlview::Resource ModuleResource(std::string_view url) {
    htmlview::Resource r;
    const std::string path = resources::ResolveResourceUrl(url);
    if (path.empty()) return r;
    if (QFile::exists(QString::fromStdString(path))) {
        r.kind = htmlview::Resource::Kind::File;
        r.path = path;
        return r;
    }
    const std::string name = resources::ResolveResourceUrl(url, "");
    std::span<const unsigned char> bytes = resources::ModuleImage(name);
    if (bytes.empty()) return r;
    r.kind = htmlview::Resource::Kind::Bytes;
    r.bytes.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return r;
}

// The script's `engineCommand(id[, value])`: true when the command ran.
HRESULT EngineCommand(html::Document* doc, const std::vector<Variant>& args, Variant* result) {
    if (args.empty() || args[0].vt != VT_I4) return E_INVALIDARG;
    html::CommandArgs in;
    if (args.size() > 1) {
        const Variant& v = args[1];
        if (v.vt == VT_BOOL)
            in.in = v.boolVal != VARIANT_FALSE;
        else if (v.vt == VT_I4)
            in.in = int32_t(v.lVal);
        else if (v.vt == VT_BSTR)
            in.in = std::u16string(v.bstrVal ? v.bstrVal : u"");
    }
    html::CommandValue out;
    const html::CommandError error = html::CommandTarget::Exec(
        *html::EditContext::For(doc), html::CommandGroup::Engine, uint32_t(args[0].lVal), in, &out);
    if (result) *result = Variant(error == html::CommandError::None);
    return S_OK;
}

}  // namespace

int RunViewMode(int argc, char** argv) {
    std::string script, file;
    bool offscreen = false;
    int width = 800, height = 600;
    script::ScriptLimits limits;
    limits.timeMs = 60000;
    for (int i = 2; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--offscreen")
            offscreen = true;
        else if (arg == "--size" && i + 1 < argc) {
            if (!ParseSize(argv[++i], &width, &height)) return ViewUsage();
        } else if (arg == "--script" && i + 1 < argc)
            script = argv[++i];
        else if (!arg.empty() && arg[0] != '-' && file.empty())
            file = std::string(arg);
        else
            return ViewUsage();
    }
    if (script.empty() && file.empty()) return ViewUsage();
    if (offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    QApplication app(qargc, argv);

    htmlview::ResourceResolver::SetModuleHook(ModuleResource);
    auto context = MakeEngineContext(limits);
    if (!context) return 1;
    ComPtr<EngineHost> host = com::MakeCom<EngineHost>(*context);
    ComPtr<IDispatch> docDisp;
    host->document(docDisp.put());
    html::Document* doc = DocumentOf(docDisp.get());
    if (!doc) {
        std::fprintf(stderr, "curat-engine: no document\n");
        return 1;
    }
    if (!file.empty() && !LoadFile(doc, file)) {
        std::fprintf(stderr, "curat-engine: cannot read %s\n", file.c_str());
        return 1;
    }

    int status = 0;
    {
        htmlview::HtmlView view;
        view.resize(width, height);
        view.setWindowTitle(QString::fromStdString(file.empty() ? "curat-engine" : file));
        htmlview::ViewPrintService printing;
        html::ScopedService<html::PrintService> installed(&printing);
        view.SetDocument(doc);
        view.SetDesignMode(true);
        view.show();
        view.FinishLayout();
        if (script.empty()) {
            status = app.exec();
        } else {
            ComPtr<htmlview::ViewScriptHost> viewHost = com::MakeCom<htmlview::ViewScriptHost>(
                &view, ComPtr<IDispatch>(static_cast<IDispatch*>(host.get())));
            context->AddObject("host", viewHost.get());
            context->AddFunction("glyphTable", [](const std::vector<Variant>&, Variant* result) {
                if (result) *result = Variant(resources::GlyphTable());
                return S_OK;
            });
            context->AddFunction("engineCommand",
                                 [doc](const std::vector<Variant>& args, Variant* result) {
                                     return EngineCommand(doc, args, result);
                                 });
            status = RunEngineScript(*context, *host, script);
            context.reset();
        }
        view.SetDocument(nullptr);
    }
    context.reset();
    docDisp = nullptr;
    host->Close();
    std::fflush(stdout);
    return status;
}
