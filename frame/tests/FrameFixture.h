#pragma once
// A frame in a host window of the control's size, in a fresh registry, with
// a recorder for OnLoadComplete, the hooks and the commands a test maps, and
// an engine on demand: a real document (its own command target stands in
// for the browser's), or a command target whose answers a test sets.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/CNSDIMenuFrameWnd.h"
#include "host/EngineReferences.h"
#include "host/tests/StandInBrowser.h"
#include "platform/base/Utf.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComObject.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/registry/tests/TempRegistry.h"
#include "platform/ui/ScriptedUiDriver.h"

// A command target answering each command's status from a table (0 for
// the rest) and recording every Exec as "group:command/option".
class FakeCommandTarget : public com::ComObject<FakeCommandTarget, IOleCommandTarget> {
  public:
    HRESULT QueryStatus(const GUID* group, ULONG count, OLECMD commands[], OLECMDTEXT*) override {
        for (ULONG i = 0; i < count; ++i) {
            auto it = status.find({group != nullptr, commands[i].cmdID});
            commands[i].cmdf = it == status.end() ? 0 : it->second;
        }
        return S_OK;
    }
    HRESULT Exec(const GUID* group, DWORD command, DWORD option, VARIANT*, VARIANT*) override {
        execs.push_back(std::string(group ? "engine:" : "standard:") + std::to_string(command) +
                        "/" + std::to_string(option));
        return S_OK;
    }
    // (engine group?, command) -> OLECMDF flags
    std::map<std::pair<bool, ULONG>, DWORD> status;
    std::vector<std::string> execs;
};

struct CommandState {
    bool enabled;
    bool checked;
    bool operator==(const CommandState&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const CommandState& s) {
    return out << "{enabled " << s.enabled << ", checked " << s.checked << "}";
}

class FrameTest : public ::testing::Test, public FrameOwner {
  protected:
    void SetUp() override { host.resize(760, 560); }
    void TearDown() override {
        frame.reset();
        host::ClearEngine();
    }

    void Make(const ControlProperties& properties = {}) {
        frame = CNSDIMenuFrameWnd::Create(&host, this, properties);
        ASSERT_TRUE(frame);
        auto& h = frame->hooks();
        h.selectFormatCombos = [this] { log.push_back("combos"); };
        h.documentComplete = [this] { log.push_back("complete"); };
        h.gotoLine = [this](int line, int column) {
            log.push_back("goto " + std::to_string(line) + ":" + std::to_string(column));
        };
        host.show();
    }
    // Runs the posted first layout.
    void Settle() { QCoreApplication::processEvents(); }

    // Maps a handler to `id` that logs "command ID/CODE".
    void Record(unsigned id, unsigned code = 0) {
        frame->Commands().On(
            id,
            [this, id, code] {
                log.push_back("command " + std::to_string(id) + "/" + std::to_string(code));
            },
            code);
    }

    // The engine on a real document in design mode.
    void UseDocument(std::u16string_view markup = u"<p id=t>text</p>") {
        document = html::DocumentObject::Wrap(html::Document::Parse(markup).get());
        host::Engine().document = document;
        host::Engine().browser = host::testing::StandInBrowser(document);
        ASSERT_EQ(document->QueryInterface(IID_PPV_ARGS(host::Engine().commandTarget.put())), S_OK);
        ASSERT_EQ(document->put_designMode(Bstr("On").get()), S_OK);
    }
    // The engine on a blank document whose command target is `target`.
    void UseTarget() {
        UseDocument(u"");
        target = com::MakeCom<FakeCommandTarget>();
        host::Engine().commandTarget = ComPtr<IOleCommandTarget>(target.get());
    }
    std::string Body() {
        ComPtr<IHTMLElement> body;
        Bstr html;
        if (FAILED(document->get_body(body.put())) || !body ||
            FAILED(body->get_innerHTML(html.put())))
            return "?";
        return html.Utf8();
    }

    // The state of command `id`'s toolbar item after an update.
    CommandState StateOf(unsigned id) {
        frame->UpdateCommandUI();
        for (const FrameBar& info : FrameBars())
            if (QAction* a = frame->Bar(info.barId)->ActionOf(id))
                return {a->isEnabled(), a->isChecked()};
        ADD_FAILURE() << "no toolbar item " << id;
        return {};
    }

    TempRegistry registry;
    ui::ScopedScriptedDriver driver;
    QWidget host;
    std::unique_ptr<CNSDIMenuFrameWnd> frame;
    ComPtr<IHTMLDocument2> document;
    ComPtr<FakeCommandTarget> target;
    std::vector<std::string> log;
    int loadCompletes = 0;

    void FireOnLoadComplete() override { ++loadCompletes; }
};
