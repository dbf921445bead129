#pragma once
// The clipboard used while no system clipboard is installed: what was last
// written, for this process only.
#include "platform/html/services/ClipboardService.h"

namespace html {

class InProcessClipboard final : public ClipboardService {
  public:
    bool Write(const ClipboardData& data) override {
        data_ = data;
        return true;
    }
    ClipboardData Read() override { return data_; }

  private:
    ClipboardData data_;
};

}  // namespace html
