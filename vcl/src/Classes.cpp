#include "vcl/Classes.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) : Owner_(AOwner) {
    if (Owner_ != nullptr) Owner_->Components_.push_back(this);
}

TComponent::~TComponent() {
    // Each one takes itself off the list as it goes.
    while (!Components_.empty())
        delete Components_.back();
    if (Owner_ != nullptr) std::erase(Owner_->Components_, this);
}
