#pragma once

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <utility>
#include <vector>

#include "vcl/WidgetSet.h"

namespace vcl_fltk {

// A child peer: a widget, and its place relative to its container's client
// area.
class TChildPeer : public TNativeControl {
  public:
    virtual Fl_Widget& Widget() = 0;

    void SetBounds(int Left, int Top, int Width, int Height) override {
        Left_ = Left;
        Top_ = Top;
        Width_ = Width;
        Height_ = Height;
        Place();
    }
    void SetFocus() override { Widget().take_focus(); }

    // Puts the widget where its bounds say, in the coordinates of the window
    // that holds it (FLTK places every widget so).
    void Place() {
        Fl_Widget& W = Widget();
        int X = Left_;
        int Y = Top_;
        if (Fl_Group* G = W.parent(); G != nullptr && G->as_window() == nullptr) {
            X += G->x();
            Y += G->y();
        }
        W.resize(X, Y, Width_, Height_);
        if (Fl_Window* Window = W.window()) Window->redraw();
    }

  private:
    int Left_ = 0;
    int Top_ = 0;
    int Width_ = 0;
    int Height_ = 0;
};

// A child peer that is its widget W.
template <class W>
class TPeer : public W, public TChildPeer {
  public:
    template <class... A>
    explicit TPeer(A&&... Args) : W(std::forward<A>(Args)...) {}

    Fl_Widget& Widget() override { return *this; }
    bool Focused() const override { return Fl::focus() == this; }
};

// TNativeControl::SetChildren for a group: the toolkit draws and tabs
// through a group's children in their order, and inserting a child at the
// end moves it there.
inline void SetGroupChildren(Fl_Group& Group, const std::vector<TNativeControl*>& Children) {
    std::vector<TChildPeer*> Placed;
    Placed.reserve(Children.size());
    for (TNativeControl* C : Children)
        Placed.push_back(&dynamic_cast<TChildPeer&>(*C));
    for (int I = Group.children(); I-- > 0;) {
        Fl_Widget* W = Group.child(I);
        bool Kept = false;
        for (TChildPeer* P : Placed)
            Kept = Kept || &P->Widget() == W;
        if (!Kept) Group.remove(W);
    }
    for (TChildPeer* P : Placed) {
        Group.insert(P->Widget(), Group.children());
        P->Place();
    }
    Group.init_sizes();
    Group.redraw();
}

}  // namespace vcl_fltk
