#pragma once
// The engine's prompts through the UI driver: its message boxes, its image
// dialog (ImagePromptDialog), the font dialog (the engine's sizes 1 to 7
// shown as points) and the file dialogs. So scripted hosts and tests answer
// the engine's prompts like the editor's own.
#include "platform/html/services/PromptService.h"

namespace ui {

class UiPromptService final : public html::PromptService {
  public:
    html::MessageAnswer Message(std::u16string_view caption, std::u16string_view text,
                                html::MessageButtons buttons, html::MessageIcon icon) override;
    bool ImageDialog(html::ImageChoice* choice) override;
    bool FontDialog(html::FontChoice* choice) override;
    bool FileDialog(html::FileChoice* choice) override;

    // The points a font size of 1 to 7 stands for, and the size nearest to
    // a number of points (the smaller on a tie).
    static int PointsOfSize(int size);
    static int SizeOfPoints(int points);
};

}  // namespace ui
