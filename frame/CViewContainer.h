#pragma once
// The view container: the bordered child window (control identifier 556)
// that holds the views of the one document. The design surface and the
// source editor are made by their own layers, which register a creation
// hook; every container made afterwards runs the hooks, and keeps the
// children they give it the size of its inside whenever it is resized.
#include <QFrame>
#include <QPointer>
#include <functional>
#include <vector>

class CViewContainer : public QFrame {
    Q_OBJECT

  public:
    static constexpr int kControlId = 556;
    using CreateHook = std::function<void(CViewContainer&)>;

    explicit CViewContainer(QWidget* parent);

    // Adds a hook run by every container created from now on; returns its
    // number for RemoveCreateHook.
    static int AddCreateHook(CreateHook hook);
    static void RemoveCreateHook(int number);

    // `child` becomes a child of the container, filling its inside.
    void AddFillingChild(QWidget* child);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::vector<QPointer<QWidget>> filling_;
};
