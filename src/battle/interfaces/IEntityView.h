#pragma once

#include <memory>
#include <utility>

namespace brannoc::battle {

/// The base of the views that the simulation writes to. It never reads one, and every operation of a view does nothing
/// unless overridden, which is all that a battle without a display needs.
class IEntityView {
public:
    virtual ~IEntityView() = default;

    /// What it shows is gone: leave the display. Nothing is called after this.
    virtual void onReleased() {}
};

/// Holds the view of one thing in the battle, or stands in for a missing one, and releases it at the end.
template <class View>
class ViewHandle {
public:
    ViewHandle() = default;
    explicit ViewHandle(std::shared_ptr<View> view) : _view(std::move(view)) {}
    ViewHandle(const ViewHandle&) = delete;
    ViewHandle& operator=(const ViewHandle&) = delete;
    ~ViewHandle() { release(); }

    View* operator->() { return _view ? _view.get() : &_none; }
    View& operator*() { return *operator->(); }
    explicit operator bool() const { return _view != nullptr; }

    void release() {
        if (const auto view = std::exchange(_view, nullptr))
            view->onReleased();
    }

    /// Lets go of a view that will leave the display by itself.
    void abandon() { _view = nullptr; }

private:
    std::shared_ptr<View> _view;
    View _none;
};

}  // namespace brannoc::battle
