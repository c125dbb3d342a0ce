#pragma once

#include <string>
#include <vector>

#include "vcl/Classes.h"

// The toolkit's widget behind every control; the layer's own business.
class Fl_Widget;

class TWinControl;
class TForm;

// A visible element of a form. Its owner (the form, for controls built from
// a form description) deletes it; its Parent is the control it is drawn in,
// and deleting a parent deletes its children too. Left and Top are relative
// to the Parent's client area; all sizes are pixels.
class TControl : public TComponent {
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
    int GetTabOrder() const { return TabOrder_; }
    void SetTabOrder(const int& Value);

  public:
    ~TControl() override;

    // Setting the parent moves the control into the parent's client area, at
    // the end of its tab order; nullptr takes it out of every parent.
    TProperty<TControl, TWinControl*, &TControl::GetParent, &TControl::SetParent> Parent{this};
    TProperty<TControl, int, &TControl::GetLeft, &TControl::SetLeft> Left{this};
    TProperty<TControl, int, &TControl::GetTop, &TControl::SetTop> Top{this};
    TProperty<TControl, int, &TControl::GetWidth, &TControl::SetWidth> Width{this};
    TProperty<TControl, int, &TControl::GetHeight, &TControl::SetHeight> Height{this};
    // The place among the parent's controls in the tab order, from 0: Tab
    // goes up through them, into a panel's own controls where the panel
    // stands, and on to the next parent's. Setting it moves the control to
    // that place (clamped) and renumbers the others. A form description
    // gives all of a parent's values at once and they are sorted, so there
    // any order of assignment gives the same result. Labels and images are
    // not in the tab order: -1, and setting it does nothing.
    TProperty<TControl, int, &TControl::GetTabOrder, &TControl::SetTabOrder> TabOrder{this};

    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    // Fired by Click(). Buttons call it when clicked, or on Space or Enter
    // while they have the focus; an exception that leaves the handler then
    // goes to Application->HandleException and the loop goes on. Calling
    // Click() directly lets it propagate.
    TNotifyEvent OnClick;
    virtual void Click();

    // Whether the control takes part in the tab order (edits, buttons,
    // panels) and whether it can take the keyboard focus (edits, buttons).
    virtual bool InTabOrder() const { return false; }
    virtual bool CanFocus() const { return false; }
    bool Focused() const;
    // Moves the keyboard focus to the control (an edit then selects its
    // whole text). Needs the form shown.
    void SetFocus();

    // The form the control is on, or nullptr.
    TForm* ParentForm() const;

  protected:
    // Widget: a fresh toolkit widget for this control; the control owns it.
    TControl(TComponent* AOwner, Fl_Widget* Widget);

    Fl_Widget* Widget() const { return Widget_; }
    // Left and Top of the client area in the coordinates of the window that
    // holds the control (the toolkit places every widget that way).
    virtual void PlaceWidget();

    int Left_ = 0;
    int Top_ = 0;
    int Width_ = 0;
    int Height_ = 0;

  private:
    friend class TWinControl;
    friend struct TWidgetAccess;
    friend struct TFormLoader;

    Fl_Widget* Widget_;
    TWinControl* Parent_ = nullptr;
    int TabOrder_ = -1;
};

// A control that holds other controls, in tab order.
class TWinControl : public TControl {
  public:
    ~TWinControl() override;

    bool InTabOrder() const override { return true; }

    // The child controls, drawn in this order (later ones on top): first
    // those outside the tab order, as they were created, then the others in
    // tab order.
    int ControlCount() const { return static_cast<int>(Controls_.size()); }
    TControl* Controls(int Index) const { return Controls_.at(Index); }

    // Window coordinates of this control's client area (0, 0 for a form).
    virtual TPoint ClientOrigin() const;

  protected:
    using TControl::TControl;

  private:
    friend class TControl;
    friend struct TFormLoader;

    void Insert(TControl* Control);
    void Remove(TControl* Control);
    // Puts the children, and the toolkit's widgets, in the order above and
    // renumbers TabOrder from 0.
    void Reorder();

    std::vector<TControl*> Controls_;
};
