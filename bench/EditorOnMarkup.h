#pragma once
// The editor frame on a generated document, for the benchmarks that time
// the editor's own work (button updates, view switches): a frame in a host
// window of the control's size, in a registry of its own, with the engine
// references on a real design-mode document of about `bytes` of markup
// (paragraphs of words, some bold, now and then a list and a table).
#include <QCoreApplication>
#include <QWidget>
#include <memory>
#include <random>
#include <string>

#include "frame/CNSDIMenuFrameWnd.h"
#include "host/EngineReferences.h"
#include "host/tests/StandInBrowser.h"
#include "platform/base/Utf.h"
#include "platform/com/Bstr.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/registry/tests/TempRegistry.h"

namespace bench {

inline std::string MakeMarkup(size_t bytes) {
    static const char* const kWords[] = {"lorem", "ipsum", "dolor", "sit",  "amet",
                                         "table", "cell",  "list",  "bold", "caret"};
    std::mt19937 rng(7);
    std::string out;
    for (int n = 0; out.size() < bytes; ++n) {
        if (n % 30 == 7) {
            out +=
                "<ol><li>one</li><li>two</li></ol><table border=1><tr><td>a</td><td>b</td>"
                "</tr></table>";
            continue;
        }
        out += n == 0 ? "<p id=first>" : "<p>";
        for (int w = 0; w < 30; ++w) {
            bool bold = rng() % 10 == 0;
            out += bold ? "<b>" : "";
            out += kWords[rng() % 10];
            out += bold ? "</b> " : " ";
        }
        out += "</p>\n";
    }
    return out;
}

class EditorOnMarkup : public FrameOwner {
  public:
    // `mapParts` maps a part's commands into the frame before the document comes.
    explicit EditorOnMarkup(size_t bytes, void (*mapParts)(CNSDIMenuFrameWnd&) = nullptr) {
        host.resize(760, 560);
        frame = CNSDIMenuFrameWnd::Create(&host, this, ControlProperties{});
        if (mapParts) mapParts(*frame);
        QCoreApplication::processEvents();
        std::u16string markup = base::Utf8ToUtf16(MakeMarkup(bytes));
        document = html::DocumentObject::Wrap(html::Document::Parse(markup).get());
        host::Engine().document = document;
        host::Engine().browser = host::testing::StandInBrowser(document);
        document->QueryInterface(IID_PPV_ARGS(host::Engine().commandTarget.put()));
        document->put_designMode(Bstr("On").get());
    }
    ~EditorOnMarkup() {
        frame.reset();
        host::ClearEngine();
    }
    void FireOnLoadComplete() override {}

    TempRegistry registry;
    QWidget host;
    std::unique_ptr<CNSDIMenuFrameWnd> frame;
    ComPtr<IHTMLDocument2> document;
};

}  // namespace bench
