/*
 * Keeps the tree of controls in step with their native peers: bounds, text, child order and focus.
 * Each Controls_ list holds the controls outside the tab order first and the tab order after them;
 * SetParent and SetTabOrder keep it so, calling ArrangeChildren after a change to pass the order
 * on. Bounds are stored unscaled and scaled in PlacePeer, so ApplyScale can replay them down the
 * tree.
 */
#include "vcl/Controls.h"

#include <algorithm>

#include "vcl/SysUtils.h"

TControl::TControl(TComponent* AOwner, std::unique_ptr<TNativeControl> Native)
    : TComponent(AOwner), Native_(std::move(Native)) {}

// Detaching first gives the parent's peer a child list without this one while Native_ still
// exists.
TControl::~TControl() {
    Detach();
}

void TControl::Detach() {
    if (Parent_ == nullptr) return;
    std::erase(Parent_->Controls_, this);
    Parent_->ArrangeChildren();
    Parent_ = nullptr;
}

void TControl::SetParent(TWinControl* const& AParent) {
    if (AParent == Parent_) return;
    // Checked before Detach, so a refused parent leaves the tree as it was.
    for (const TControl* P = AParent; P != nullptr; P = P->Parent_) {
        if (P == this) throw Exception("a control cannot be its own parent");
    }
    Detach();
    Parent_ = AParent;
    if (Parent_ != nullptr) {
        std::vector<TControl*>& Siblings = Parent_->Controls_;
        // At the end of its group: the tab order's, or the others'.
        const auto Place = InTabOrder() ? Siblings.end()
                                        : std::find_if(Siblings.begin(), Siblings.end(),
                                                       [](TControl* C) { return C->InTabOrder(); });
        Siblings.insert(Place, this);
        Parent_->ArrangeChildren();
        PlacePeer();
    }
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    Left_ = ALeft;
    Top_ = ATop;
    Width_ = std::max(AWidth, 0);
    Height_ = std::max(AHeight, 0);
    PlacePeer();
}

void TControl::SetText(const std::string& Value) {
    Text_ = Value;
    Native_->SetText(Text_);
}

void TControl::PlacePeer() {
    const TScale S = Scale();
    Native_->SetBounds(S.Apply(Left_), S.Apply(Top_), S.Apply(Width_), S.Apply(Height_));
}

void TControl::ApplyScale() {
    PlacePeer();
    for (TControl* C : Controls_)
        C->ApplyScale();
}

TScale TControl::Scale() const {
    const TControl* Top = this;
    while (Top->Parent_ != nullptr)
        Top = Top->Parent_;
    // The topmost control answers for the whole tree; Top == this ends the recursion there.
    return Top == this ? TScale{} : Top->Scale();
}

int TControl::GetTabOrder() const {
    if (!InTabOrder() || Parent_ == nullptr) return -1;
    int Place = 0;
    for (const TControl* C : Parent_->Controls_) {
        if (C == this) return Place;
        Place += C->InTabOrder() ? 1 : 0;
    }
    return -1;
}

// The one routine that orders the tab order; form descriptions use it too.
void TControl::SetTabOrder(const int& Value) {
    if (!InTabOrder() || Parent_ == nullptr) return;
    std::vector<TControl*>& Siblings = Parent_->Controls_;
    std::erase(Siblings, this);
    const auto First =
        std::find_if(Siblings.begin(), Siblings.end(), [](TControl* C) { return C->InTabOrder(); });
    // This control is already erased, so with two others in the tab order a Value of 9 becomes 2,
    // the last place, and -1 becomes 0.
    const auto Place = std::clamp<std::ptrdiff_t>(Value, 0, Siblings.end() - First);
    Siblings.insert(First + Place, this);
    Parent_->ArrangeChildren();
}

void TControl::ArrangeChildren() {
    std::vector<TNativeControl*> Natives;
    for (TControl* C : Controls_)
        Natives.push_back(C->Native_.get());
    Native_->SetChildren(Natives);
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::SetFocus() {
    Native_->SetFocus();
}

TCustomForm* TControl::ParentForm() const {
    for (TControl* C = const_cast<TControl*>(this); C != nullptr; C = C->Parent_) {
        if (auto* F = dynamic_cast<TCustomForm*>(C)) return F;
    }
    return nullptr;
}

// Children destroyed here also leave their owner's Components_, so ~TComponent, which runs later,
// does not delete them again.
TWinControl::~TWinControl() {
    // Each child takes itself off the list as it goes.
    while (!Controls_.empty())
        delete Controls_.back();
}

namespace {

// Depth first in Controls order: a control comes before its contents, which are searched even when
// it cannot take focus itself.
void CollectTabStops(const TWinControl& Parent, std::vector<TControl*>& Stops) {
    for (int I = 0; I < Parent.ControlCount(); ++I) {
        TControl* C = Parent.Controls(I);
        if (C->CanFocus()) Stops.push_back(C);
        if (const auto* Inner = dynamic_cast<const TWinControl*>(C)) CollectTabStops(*Inner, Stops);
    }
}

}  // namespace

std::vector<TControl*> TCustomForm::TabStops() const {
    std::vector<TControl*> Stops;
    CollectTabStops(*this, Stops);
    return Stops;
}
