#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <type_traits>
#include <vector>

// The base of the class layer: objects, components with owners, events,
// points and rectangles, and the property that gives `Edit->Text = "8"` its
// look.

class TObject {
  public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// An event handler; Sender is the object the event happened to.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Runs Handler for an event of Sender's. An exception that leaves it goes to
// the exception sink and no further: the loop goes on. The application
// installs its HandleException as the sink when it is made; with no sink the
// exception propagates.
void DispatchEvent(TObject* Sender, const std::function<void()>& Handler);
// Sink: called inside a catch block, with the exception being handled.
void SetExceptionSink(void (*Sink)(TObject* Sender));

// What happened to a component that its owner is told of.
enum TOperation { opRemove };

// A component is owned by its Owner, which deletes it when it is deleted
// itself; deleting a component earlier takes it off its owner's list (and
// tells the owner through Notification). Owned components are deleted in
// reverse order of creation.
class TComponent : public TObject {
  public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return Owner_; }

  protected:
    virtual void Notification(TComponent* /*AComponent*/, TOperation /*Operation*/) {}

  private:
    TComponent* Owner_;
    std::vector<TComponent*> Components_;
};

// A pixel position; 64-bit so that points far outside any surface are
// representable.
struct TPoint {
    std::int64_t X = 0;
    std::int64_t Y = 0;

    friend constexpr bool operator==(TPoint, TPoint) = default;
    friend std::ostream& operator<<(std::ostream& Out, TPoint P) {
        return Out << '(' << P.X << ", " << P.Y << ')';
    }
};

// A rectangle by its edges; Right and Bottom lie just outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
    friend std::ostream& operator<<(std::ostream& Out, const TRect& R) {
        return Out << '(' << R.Left << ", " << R.Top << ")-(" << R.Right << ", " << R.Bottom << ')';
    }
};

// A property: reads through a getter of its owner and, if Writable, writes
// through a setter; getter and setter may be declared anywhere in the class:
//   TProperty<TEdit, std::string> Text{this, &TEdit::GetText, &TEdit::SetText};
// It refers to the object it is a member of, so it is neither copied nor
// moved with it; assigning one property to another copies the value.
template <class Owner, class T, bool Writable = true>
class TProperty {
  public:
    using TGetter = T (Owner::*)() const;
    using TSetter = std::conditional_t<Writable, void (Owner::*)(const T&), std::nullptr_t>;

    TProperty(Owner* AOwner, TGetter Getter, TSetter Setter = {})
        : Owner_(AOwner), Getter_(Getter), Setter_(Setter) {}
    TProperty(const TProperty&) = delete;

    TProperty& operator=(const T& Value) requires Writable {
        (Owner_->*Setter_)(Value);
        return *this;
    }
    TProperty& operator=(const TProperty& Other) requires Writable {
        if (this != &Other) (Owner_->*Setter_)(Other.Get());
        return *this;
    }

    T Get() const { return (Owner_->*Getter_)(); }
    operator T() const { return Get(); }  // NOLINT(google-explicit-constructor)

    friend bool operator==(const TProperty& P, const T& Value) { return P.Get() == Value; }
    friend std::ostream& operator<<(std::ostream& Out, const TProperty& P) requires
        requires(std::ostream& O, const T& V) {
        O << V;
    }
    { return Out << P.Get(); }

  private:
    Owner* Owner_;
    TGetter Getter_;
    [[no_unique_address]] TSetter Setter_;
};

template <class Owner, class T>
using TReadOnly = TProperty<Owner, T, false>;
