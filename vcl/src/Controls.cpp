#include "vcl/Controls.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <algorithm>

#include "Toolkit.h"
#include "vcl/Forms.h"

TControl::TControl(TComponent* AOwner, Fl_Widget* Widget) : TComponent(AOwner), Widget_(Widget) {
    Left_ = Widget_->x();
    Top_ = Widget_->y();
    Width_ = Widget_->w();
    Height_ = Widget_->h();
}

TControl::~TControl() {
    if (Parent_ != nullptr) Parent_->Remove(this);
    if (Fl_Group* Group = Widget_->parent()) Group->remove(Widget_);
    delete Widget_;
}

void TControl::SetParent(TWinControl* const& AParent) {
    if (AParent == Parent_) return;
    for (const TControl* P = AParent; P != nullptr; P = P->Parent_) {
        if (P == this) throw Exception("a control cannot be its own parent");
    }
    if (Parent_ != nullptr) Parent_->Remove(this);
    Parent_ = AParent;
    if (Parent_ != nullptr) Parent_->Insert(this);
    PlaceWidget();
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    Left_ = ALeft;
    Top_ = ATop;
    Width_ = std::max(AWidth, 0);
    Height_ = std::max(AHeight, 0);
    PlaceWidget();
}

void TControl::PlaceWidget() {
    const TPoint Origin = Parent_ != nullptr ? Parent_->ClientOrigin() : TPoint{};
    Widget_->resize(static_cast<int>(Origin.X) + Left_, static_cast<int>(Origin.Y) + Top_, Width_,
                    Height_);
    if (Fl_Window* Window = Widget_->window()) Window->redraw();
}

void TControl::SetTabOrder(const int& Value) {
    if (!InTabOrder()) return;
    if (Parent_ == nullptr) {
        TabOrder_ = std::max(Value, 0);
        return;
    }
    std::vector<TControl*> Order;
    for (TControl* C : Parent_->Controls_) {
        if (C->InTabOrder() && C != this) Order.push_back(C);
    }
    const auto Place =
        std::clamp<std::ptrdiff_t>(Value, 0, static_cast<std::ptrdiff_t>(Order.size()));
    Order.insert(Order.begin() + Place, this);
    for (std::size_t I = 0; I < Order.size(); ++I)
        Order[I]->TabOrder_ = static_cast<int>(I);
    Parent_->Reorder();
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

bool TControl::Focused() const {
    return Fl::focus() == Widget_;
}

void TControl::SetFocus() {
    Widget_->take_focus();
    // As Tab into an edit does.
    if (auto* Input = dynamic_cast<Fl_Input*>(Widget_)) Input->position(Input->size(), 0);
}

TForm* TControl::ParentForm() const {
    for (TControl* C = const_cast<TControl*>(this); C != nullptr; C = C->Parent_) {
        if (auto* F = dynamic_cast<TForm*>(C)) return F;
    }
    return nullptr;
}

TWinControl::~TWinControl() {
    // Each child takes itself off the list as it goes.
    while (!Controls_.empty())
        delete Controls_.back();
}

TPoint TWinControl::ClientOrigin() const {
    const TPoint Origin = Parent_ != nullptr ? Parent_->ClientOrigin() : TPoint{};
    return {Origin.X + Left_, Origin.Y + Top_};
}

void TWinControl::Insert(TControl* Control) {
    if (Control->InTabOrder()) {
        Control->TabOrder_ = static_cast<int>(std::count_if(
            Controls_.begin(), Controls_.end(), [](const TControl* C) { return C->InTabOrder(); }));
    }
    Controls_.push_back(Control);
    static_cast<Fl_Group*>(Widget())->add(Control->Widget_);
    Reorder();
}

void TWinControl::Remove(TControl* Control) {
    std::erase(Controls_, Control);
    if (Control->InTabOrder()) {
        for (TControl* C : Controls_) {
            if (C->InTabOrder() && C->TabOrder_ > Control->TabOrder_) --C->TabOrder_;
        }
        Control->TabOrder_ = -1;
    }
    auto* Group = static_cast<Fl_Group*>(Widget());
    if (Control->Widget_->parent() == Group) Group->remove(Control->Widget_);
}

void TWinControl::Reorder() {
    std::stable_sort(Controls_.begin(), Controls_.end(), [](const TControl* A, const TControl* B) {
        if (A->InTabOrder() != B->InTabOrder()) return !A->InTabOrder();
        return A->InTabOrder() && A->TabOrder_ < B->TabOrder_;
    });
    int Next = 0;
    for (TControl* C : Controls_) {
        if (C->InTabOrder()) C->TabOrder_ = Next++;
    }
    // The toolkit draws and tabs through a group's children in their order;
    // inserting a child at the end moves it there.
    auto* Group = static_cast<Fl_Group*>(Widget());
    for (TControl* C : Controls_)
        Group->insert(*C->Widget_, Group->children());
    Group->init_sizes();
    Group->redraw();
}
