#pragma once
// What most command families ask of the document before they act.
#include <memory>

#include "platform/html/commands/Command.h"
#include "platform/html/edit/EditContext.h"

namespace html {

// The document can be edited by commands: it has a body and its design
// mode is on.
inline bool Editable(const EditContext& context) {
    return context.body() && context.document()->designMode() == u"On";
}

// A counted handle on the context, for the ranges a command makes.
inline std::shared_ptr<EditContext> Shared(EditContext& context) {
    return EditContext::For(context.document());
}

inline CommandStatus EditableStatus(const EditContext& context) {
    return Editable(context) ? CommandStatus::Enabled() : CommandStatus::Disabled();
}

}  // namespace html
