#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

// The base of the class layer: objects, components with owners, events,
// points and rectangles, and the property proxy that gives `Edit->Text = "8"`
// its look.

class TObject {
  public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// An event handler; Sender is the object the event happened to.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A component is owned by its Owner, which deletes it when it is deleted
// itself; deleting a component earlier takes it off its owner's list. Owned
// components are deleted in reverse order of creation.
class TComponent : public TObject {
  public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return Owner_; }
    int ComponentCount() const { return static_cast<int>(Components_.size()); }
    TComponent* Components(int Index) const { return Components_.at(Index); }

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

// A property: a member that reads through Getter and writes through Setter
// of its owner (Setter nullptr: read-only). It refers to the object it is a
// member of, so it is neither copied nor moved with it; assigning one
// property to another copies the value.
template <class Owner, class T, T (Owner::*Getter)() const, void (Owner::*Setter)(const T&)>
class TProperty {
  public:
    explicit TProperty(Owner* AOwner) : Owner_(AOwner) {}
    TProperty(const TProperty&) = delete;

    TProperty& operator=(const T& Value) requires(Setter != nullptr) {
        (Owner_->*Setter)(Value);
        return *this;
    }
    TProperty& operator=(const TProperty& Other) requires(Setter != nullptr) {
        if (this != &Other) (Owner_->*Setter)(Other.Get());
        return *this;
    }

    T Get() const { return (Owner_->*Getter)(); }
    operator T() const { return Get(); }  // NOLINT(google-explicit-constructor)

    friend bool operator==(const TProperty& P, const T& Value) { return P.Get() == Value; }
    friend std::ostream& operator<<(std::ostream& Out, const TProperty& P) requires
        requires(std::ostream& O, const T& V) {
        O << V;
    }
    { return Out << P.Get(); }

  private:
    Owner* Owner_;
};
