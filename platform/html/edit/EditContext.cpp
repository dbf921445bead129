#include "platform/html/edit/EditContext.h"

#include <algorithm>
#include <utility>

#include "platform/html/edit/LayoutService.h"

namespace html {

namespace {
// The key editing's context is attached to its document under.
constexpr char kAttachmentKey = 0;

// Tells each observer that is still registered when its turn comes (one may
// remove another while told).
template <typename Observer, typename Tell>
void NotifyEach(const std::vector<Observer*>& list, Tell tell) {
    const std::vector<Observer*> snapshot = list;
    for (Observer* o : snapshot)
        if (std::find(list.begin(), list.end(), o) != list.end()) tell(o);
}
}  // namespace

std::shared_ptr<EditContext> EditContext::For(Document* document) {
    if (!document) return nullptr;
    // The holder's reference comes first: a document no one held yet
    // must not go while its context is being made.
    auto keep = std::make_shared<Ref<Document>>(document);
    auto* context = static_cast<EditContext*>(document->attachment(&kAttachmentKey));
    if (!context) {
        std::unique_ptr<EditContext> made(new EditContext(document));
        context = made.get();
        document->set_attachment(&kAttachmentKey, std::move(made));
    }
    return std::shared_ptr<EditContext>(std::move(keep), context);
}

EditContext* EditContext::Existing(const Document* document) {
    return document ? static_cast<EditContext*>(document->attachment(&kAttachmentKey)) : nullptr;
}

EditContext::EditContext(Document* document)
    : document_(document), registry_(document), undo_(document, this), selection_(this) {
    // After the registry and the history, so pointers have moved and the
    // change is recorded before anyone is told.
    document_->AddObserver(this);
}

EditContext::~EditContext() {
    document_->RemoveObserver(this);
}

void EditContext::AddCommandStateObserver(CommandStateObserver* observer) {
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void EditContext::RemoveCommandStateObserver(CommandStateObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void EditContext::AddSelectionObserver(SelectionObserver* observer) {
    if (observer && std::find(selectionObservers_.begin(), selectionObservers_.end(), observer) ==
                        selectionObservers_.end())
        selectionObservers_.push_back(observer);
}

void EditContext::RemoveSelectionObserver(SelectionObserver* observer) {
    selectionObservers_.erase(
        std::remove(selectionObservers_.begin(), selectionObservers_.end(), observer),
        selectionObservers_.end());
}

void EditContext::StateChanged() {
    pending_ = true;
    if (undo_.depth() == 0 && !undo_.replaying()) Flush();
}

void EditContext::Flush() {
    if (!pending_ || notifying_ || undo_.depth() > 0) return;
    pending_ = false;
    const bool selectionMoved = std::exchange(selectionMoved_, false);
    // Changes an observer makes while told are part of this same call.
    notifying_ = true;
    NotifyEach(observers_,
               [this](CommandStateObserver* o) { o->CommandStateMayHaveChanged(*this); });
    if (selectionMoved)
        NotifyEach(selectionObservers_,
                   [this](SelectionObserver* o) { o->SelectionDidChange(*this); });
    notifying_ = false;
    pending_ = false;
    selectionMoved_ = false;
}

bool EditContext::InBody(const Node* n) const {
    Element* b = body();
    return b && n && n->connected() && b->Contains(n);
}

Position EditContext::ClampToBody(Position p) const {
    Element* b = body();
    if (!b) return {};
    if (p.IsValid() && InBody(p.node)) return p;
    return Position::StartOf(b);
}

Position EditContext::PositionFromPoint(int32_t x, int32_t y) const {
    if (layout_) {
        Position p;
        if (!layout_->PositionFromPoint(x, y, &p) || !p.IsValid() || !InBody(p.node)) return {};
        return p;
    }
    if (x == 0 && y == 0 && body()) return Position::StartOf(body());
    return {};
}

}  // namespace html
