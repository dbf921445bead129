#pragma once
// NEditor's window: the browser's view lives in it. It keeps the browser
// told of its size, shows the wait cursor while the editor is busy, and
// tells its control when it goes by other hands.
#include <QWidget>

namespace host {

class NEditor;

class NEditorWindow : public QWidget {
  public:
    NEditorWindow(NEditor& owner, QWidget* parent);
    ~NEditorWindow() override;
    void Detach() { owner_ = nullptr; }
    void ShowBusy(bool busy);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    NEditor* owner_;
};

}  // namespace host
