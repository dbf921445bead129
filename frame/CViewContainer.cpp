/*
 * Keeps one table of numbered creation hooks for the whole program, runs them in number order from
 * the constructor, and fits the children they add to the frame's contents rectangle.
 */
#include "frame/CViewContainer.h"

#include <map>

namespace {

std::map<int, CViewContainer::CreateHook>& Hooks() {
    static std::map<int, CViewContainer::CreateHook> hooks;
    return hooks;
}

}  // namespace

CViewContainer::CViewContainer(QWidget* parent) : QFrame(parent) {
    setObjectName(QString::number(kControlId));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    // A copy: a hook may add or remove hooks.
    std::map<int, CreateHook> hooks = Hooks();
    for (auto& [number, hook] : hooks) hook(*this);
}

int CViewContainer::AddCreateHook(CreateHook hook) {
    // One past the highest number in use: with hooks 1 and 3 the next is 4. Removing the highest
    // frees its number for reuse.
    int number = Hooks().empty() ? 1 : Hooks().rbegin()->first + 1;
    Hooks()[number] = std::move(hook);
    return number;
}

void CViewContainer::RemoveCreateHook(int number) {
    Hooks().erase(number);
}

void CViewContainer::AddFillingChild(QWidget* child) {
    child->setParent(this);
    child->setGeometry(contentsRect());
    filling_.emplace_back(child);
}

void CViewContainer::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // A QPointer turns null when its widget is destroyed, so a deleted child is skipped.
    for (const QPointer<QWidget>& child : filling_)
        if (child) child->setGeometry(contentsRect());
}
