#pragma once
// What a window does with the messages sent or posted to it. A widget class
// that takes messages derives from QWidget (or a subclass) and from this;
// SendMessage and PostMessage find it through the window's handle.
#include "platform/com/OleTypes.h"

namespace ui {

class MessageHandler {
  public:
    // The result of SendMessage; messages the window does not know give 0.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  protected:
    ~MessageHandler() = default;
};

}  // namespace ui
