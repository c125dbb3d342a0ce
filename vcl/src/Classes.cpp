/*
 * Runs event handlers, passing whatever they throw to one shared sink if set, and keeps the owner
 * lists by which components delete what they own.
 */
#include "vcl/Classes.h"

#include <algorithm>

namespace {

void (*ExceptionSink)(TObject* Sender) = nullptr;

}  // namespace

void DispatchEvent(TObject* Sender, const std::function<void()>& Handler) {
    if (ExceptionSink == nullptr) {
        Handler();
        return;
    }
    try {
        Handler();
    } catch (...) {
        ExceptionSink(Sender);
    }
}

void SetExceptionSink(void (*Sink)(TObject* Sender)) {
    ExceptionSink = Sink;
}

TComponent::TComponent(TComponent* AOwner) : Owner_(AOwner) {
    if (Owner_ != nullptr) Owner_->Components_.push_back(this);
}

TComponent::~TComponent() {
    // Each one takes itself off the list as it goes.
    while (!Components_.empty())
        delete Components_.back();
    // The erase comes first, so Notification runs with this component already off the owner's
    // list.
    if (Owner_ != nullptr) {
        std::erase(Owner_->Components_, this);
        Owner_->Notification(this, opRemove);
    }
}
