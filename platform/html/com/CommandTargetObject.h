#pragma once
// IOleCommandTarget of a document: the engine's commands (commands/) with
// their arguments and results as VARIANTs. A null group is the standard
// group, CGID_MSHTML the engine's own; any other group is unknown.
#include <memory>

#include "platform/com/ComObject.h"
#include "platform/com/OleCommandTarget.h"
#include "platform/com/Variant.h"
#include "platform/html/commands/Command.h"
#include "platform/html/edit/EditContext.h"

namespace html {

class CommandTargetObject final : public com::ComObject<CommandTargetObject, IOleCommandTarget> {
  public:
    explicit CommandTargetObject(std::shared_ptr<EditContext> context)
        : context_(std::move(context)) {}

    HRESULT QueryStatus(const GUID* group, ULONG count, OLECMD commands[],
                        OLECMDTEXT* text) override;
    HRESULT Exec(const GUID* group, DWORD command, DWORD option, VARIANT* in,
                 VARIANT* out) override;

    // One command with VARIANT argument and result (`in`, `out` may be
    // null), for Exec and the document's execCommand alike.
    static HRESULT Run(EditContext& context, CommandGroup group, uint32_t id, bool prompt,
                       const VARIANT* in, VARIANT* out);
    // The command's current value into *out, without running it.
    static HRESULT Value(EditContext& context, CommandGroup group, uint32_t id, VARIANT* out);
    // CommandError to the HRESULT callers expect.
    static HRESULT ToHresult(CommandError e);

  private:
    std::shared_ptr<EditContext> context_;
};

}  // namespace html
