#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/Scale.h"
#include "vcl/WidgetSet.h"

class TWinControl;
class TCustomForm;

// A visible element of a form. Its owner (the form, for controls built from
// a form description) deletes it; its Parent is the control it is drawn in,
// and deleting a parent deletes its children too. Left and Top are relative
// to the Parent's client area; all sizes are pixels at 96 dpi, which the
// peer gets multiplied by the scale of the form's window.
class TControl : public TComponent {
  public:
    ~TControl() override;

    // Setting the parent moves the control into the parent's client area, at
    // the end of its tab order; nullptr takes it out of every parent.
    TProperty<TControl, TWinControl*> Parent{this, &TControl::GetParent, &TControl::SetParent};
    TProperty<TControl, int> Left{this, &TControl::GetLeft, &TControl::SetLeft};
    TProperty<TControl, int> Top{this, &TControl::GetTop, &TControl::SetTop};
    TProperty<TControl, int> Width{this, &TControl::GetWidth, &TControl::SetWidth};
    TProperty<TControl, int> Height{this, &TControl::GetHeight, &TControl::SetHeight};
    // The place among the parent's controls in the tab order, from 0: Tab
    // goes up through them, into a panel's own controls where the panel
    // stands, and on to the next parent's. Setting it moves the control to
    // that place (clamped) and moves the others up or down. Controls outside
    // the tab order (labels, images) and controls without a parent: -1,
    // and setting it does nothing.
    TProperty<TControl, int> TabOrder{this, &TControl::GetTabOrder, &TControl::SetTabOrder};

    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    // Fired by Click(). Buttons call it when clicked, or on Space or Enter
    // while they have the focus, through DispatchEvent: an exception that
    // leaves the handler then goes to the application and the loop goes on.
    // Calling Click() directly lets it propagate.
    TNotifyEvent OnClick;
    virtual void Click();

    // Whether the control takes part in the tab order (edits, buttons,
    // panels) and whether it can take the keyboard focus (edits, buttons).
    virtual bool InTabOrder() const { return false; }
    virtual bool CanFocus() const { return false; }
    // Moves the keyboard focus to the control (an edit then selects its
    // whole text). Needs the form shown.
    void SetFocus();

    // The form the control is on, or nullptr.
    TCustomForm* ParentForm() const;

    // The scale of the window the control is in (its form's); 1 while it is
    // in none.
    virtual TScale Scale() const;

    // The native peer.
    TNativeControl& Handle() const { return *Native_; }

    // For the form, once its window's scale changed: the bounds to the peer
    // anew, and so for every child.
    virtual void ApplyScale();

  protected:
    TControl(TComponent* AOwner, std::unique_ptr<TNativeControl> Native);

    int Left_ = 0;
    int Top_ = 0;
    int Width_ = 0;
    int Height_ = 0;
    // A label's, edit's or button's text, a form's title: the Caption or
    // Text the class publishes.
    std::string Text_;
    std::string GetText() const { return Text_; }
    void SetText(const std::string& Value);
    // A container's children: first those outside the tab order, as they
    // came, then the others in tab order. Drawn in this order.
    std::vector<TControl*> Controls_;

  private:
    TWinControl* GetParent() const { return Parent_; }
    void SetParent(TWinControl* const& AParent);
    int GetLeft() const { return Left_; }
    void SetLeft(const int& Value) { SetBounds(Value, Top_, Width_, Height_); }
    int GetTop() const { return Top_; }
    void SetTop(const int& Value) { SetBounds(Left_, Value, Width_, Height_); }
    int GetWidth() const { return Width_; }
    void SetWidth(const int& Value) { SetBounds(Left_, Top_, Value, Height_); }
    int GetHeight() const { return Height_; }
    void SetHeight(const int& Value) { SetBounds(Left_, Top_, Width_, Value); }
    int GetTabOrder() const;
    void SetTabOrder(const int& Value);
    // Takes the control out of its parent.
    void Detach();
    // Hands the children's order to the peer.
    void ArrangeChildren();
    // Gives the bounds to the peer, scaled.
    void PlacePeer();

    std::unique_ptr<TNativeControl> Native_;
    TWinControl* Parent_ = nullptr;
};

// A control that holds other controls.
class TWinControl : public TControl {
  public:
    ~TWinControl() override;

    bool InTabOrder() const override { return true; }

    // The child controls, in the order they are drawn (later ones on top):
    // first those outside the tab order, as they were added, then the
    // others in tab order.
    int ControlCount() const { return static_cast<int>(Controls_.size()); }
    TControl* Controls(int Index) const { return Controls_.at(Index); }

  protected:
    using TControl::TControl;
};

// What a form is to the controls on it.
class TCustomForm : public TWinControl {
  public:
    // Hides the form; closing the main form ends Application->Run().
    virtual void Close() = 0;

    // The controls that take the focus, in the order Tab visits them: depth
    // first, into each panel where it stands.
    std::vector<TControl*> TabStops() const;

  protected:
    using TWinControl::TWinControl;
};
