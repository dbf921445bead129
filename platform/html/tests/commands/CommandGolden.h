#pragma once
// Golden cases for the engine's commands: body markup with the selection
// marked "[" and "]" (a caret when only "[" is there), one command, the
// body's markup after it and the text left selected. Every case is also
// undone (the first markup comes back exactly: one step) and redone.
#include <string>
#include <vector>

#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/CommandTarget.h"
#include "platform/html/tests/edit/EditFixture.h"

namespace commandtest {

struct Golden {
    const char* name;
    const char* before;
    uint32_t id;
    html::CommandValue in;
    const char* after;
    const char* selected = nullptr;  // null: not checked
    html::CommandGroup group = html::CommandGroup::Engine;
};

// A document in design mode with the marked selection.
struct CommandDoc : edittest::Doc {
    explicit CommandDoc(const std::string& body) : Doc(body) {
        doc->set_designMode(u"On");
        ctx->selection().SelectText(
            open.IsNull() ? html::Position::StartOf(this->body()) : open,
            close.IsNull() ? (open.IsNull() ? html::Position::StartOf(this->body()) : open)
                           : close);
    }
    html::CommandError Exec(uint32_t id, html::CommandValue in = {},
                            html::CommandGroup group = html::CommandGroup::Engine,
                            html::CommandValue* out = nullptr) {
        html::CommandArgs args;
        args.in = std::move(in);
        args.wantsValue = out != nullptr;
        return html::CommandTarget::Exec(*ctx, group, id, args, out);
    }
    html::CommandStatus Status(uint32_t id, html::CommandGroup group = html::CommandGroup::Engine) {
        return html::CommandTarget::Status(*ctx, group, id);
    }
    std::string Selected() {
        auto r = html::SelectionTextRange(ctx);
        return r ? edittest::N(r->text()) : "<control>";
    }
};

inline void RunGolden(const std::vector<Golden>& cases) {
    for (const Golden& c : cases) {
        SCOPED_TRACE(c.name);
        CommandDoc d(c.before);
        const std::string original = d.Body();
        ASSERT_EQ(d.Exec(c.id, c.in, c.group), html::CommandError::None);
        const std::string after = d.Body();
        EXPECT_EQ(after, c.after);
        if (c.selected) {
            EXPECT_EQ(d.Selected(), c.selected);
        }
        EXPECT_EQ(d.Check(), "");
        ASSERT_TRUE(d.ctx->undo().Undo());
        EXPECT_EQ(d.Body(), original);
        EXPECT_FALSE(d.ctx->undo().CanUndo());
        ASSERT_TRUE(d.ctx->undo().Redo());
        EXPECT_EQ(d.Body(), after);
    }
}

}  // namespace commandtest
