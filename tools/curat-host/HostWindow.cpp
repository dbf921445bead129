/*
 * Stacks one area per control in the window, each owning the site its control lives in. Areas are
 * only ever added, so a higher index means a newer one, and both loops run downwards for that
 * reason.
 */
#include "tools/curat-host/HostWindow.h"

#include <QResizeEvent>

namespace {

// The area a control is placed in; it owns the control's site and passes
// its size on.
class ControlArea : public QWidget {
  public:
    explicit ControlArea(QWidget* parent)
        : QWidget(parent), site(com::MakeCom<ControlSite>(this)) {}
    ~ControlArea() override {
        // Cleared before Close, which could otherwise call back into ShowNewestActive during
        // destruction.
        site->set_onDeactivated(nullptr);  // the window is going with its areas
        site->Close();
    }
    ComPtr<ControlSite> site;

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        site->Resize();
    }
};

}  // namespace

HostWindow::HostWindow() : areas_(new QStackedWidget(this)) {
    setWindowTitle("curat-host");
    setCentralWidget(areas_);
    resize(900, 650);
}

HostWindow::~HostWindow() {
    // Done here while the window's members still exist; the areas themselves are deleted later, by
    // the base class.
    CloseAll();
}

ControlSite* HostWindow::NewSite() {
    auto* area = new ControlArea(areas_);
    areas_->addWidget(area);
    areas_->setCurrentWidget(area);
    area->resize(areas_->size());
    area->site->set_onDeactivated([this] { ShowNewestActive(); });
    return area->site.get();
}

void HostWindow::ShowNewestActive() {
    // With no active control left, the current area stays as it is.
    for (int i = areas_->count() - 1; i >= 0; --i)
        if (static_cast<ControlArea*>(areas_->widget(i))->site->active())
            return areas_->setCurrentIndex(i);
}

void HostWindow::CloseAll() {
    for (int i = areas_->count() - 1; i >= 0; --i)
        static_cast<ControlArea*>(areas_->widget(i))->site->Close();
}
