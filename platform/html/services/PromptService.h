#pragma once
// The dialogs the engine shows for its commands and scripts: a message box
// (a script's alert, a question), the engine's image dialog, a font dialog,
// and the file dialogs. The UI layer installs the real ones; without an
// installed service every prompt is cancelled, so nothing waits for a user
// who is not there.
//
// Each dialog takes its starting values in the structure it fills in; true
// means the user pressed OK and the structure holds the answer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/html/services/ServiceSlot.h"

namespace html {

enum class MessageButtons : uint8_t { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageIcon : uint8_t { None, Information, Question, Warning, Stop };
// The button pressed; Cancel also for a box closed without one.
enum class MessageAnswer : uint8_t { Ok, Cancel, Yes, No, Retry };

// An image to insert, or the selected image to change. Empty texts and
// unset numbers leave the attribute out.
struct ImageChoice {
    std::u16string src;
    std::u16string alt;
    std::u16string align;  // "left", "right", "top", "middle", "bottom"... or empty
    std::optional<int32_t> border, hspace, vspace;
};

// A font for the selection. Unset parts are left as the text has them.
struct FontChoice {
    std::u16string face;
    std::optional<int32_t> size;    // 1 to 7
    std::optional<uint32_t> color;  // 0x00BBGGRR
    std::optional<bool> bold, italic, underline, strikeout;
};

struct FileChoice {
    enum class Mode : uint8_t { Open, Save } mode = Mode::Open;
    std::u16string title;
    std::u16string path;              // starting path in, chosen path out
    std::u16string defaultExtension;  // without the dot
    // Pairs of a description and its patterns ("HTML files", "*.htm;*.html").
    std::vector<std::pair<std::u16string, std::u16string>> filters;
};

class PromptService : public ServiceSlot<PromptService> {
  public:
    virtual ~PromptService() = default;
    virtual MessageAnswer Message(std::u16string_view caption, std::u16string_view text,
                                  MessageButtons buttons, MessageIcon icon) = 0;
    virtual bool ImageDialog(ImageChoice* choice) = 0;
    virtual bool FontDialog(FontChoice* choice) = 0;
    virtual bool FileDialog(FileChoice* choice) = 0;

    // The installed service, else one that cancels every prompt.
    static PromptService& Get();
};

}  // namespace html
