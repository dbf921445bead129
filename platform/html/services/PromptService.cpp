/*
 * Supplies the prompt service, looked up on each call, with a fallback that declines at once and
 * is never destroyed.
 */
#include "platform/html/services/PromptService.h"

namespace html {

namespace {

// No one to ask: every prompt is cancelled.
class NoPrompts final : public PromptService {
  public:
    MessageAnswer Message(std::u16string_view, std::u16string_view, MessageButtons,
                          MessageIcon) override {
        // Cancel comes back even for a box with only an Ok button.
        return MessageAnswer::Cancel;
    }
    bool ImageDialog(ImageChoice*) override { return false; }
    bool FontDialog(FontChoice*) override { return false; }
    bool FileDialog(FileChoice*) override { return false; }
};

}  // namespace

PromptService& PromptService::Get() {
    static NoPrompts* none = new NoPrompts;
    if (PromptService* s = Installed()) return *s;
    return *none;
}

}  // namespace html
