#pragma once
// NEditor's window: the browser's view lives in it. It keeps the browser
// told of its size, passes the focus it gets on to the view (what is typed
// goes to the document), shows the wait cursor while the editor is busy,
// and tells its control when it goes by other hands.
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
    void focusInEvent(QFocusEvent* event) override;

  private:
    NEditor* owner_;
};

}  // namespace host
