#pragma once

#include <memory>

namespace brannoc {

/// A registered callback (a listener, a timer, a delayed call) that can be switched off from any side.
class Binding {
public:
    virtual ~Binding() = default;

    bool active() const { return _active; }
    void cancel();

protected:
    /// Keeps the callback's captures alive while it runs, even if it cancels itself.
    class Running {
    public:
        explicit Running(Binding& binding);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        Binding& _binding;
    };

    /// Drops the callback, and with it whatever it captured.
    virtual void releaseCallback() = 0;

private:
    bool _active = true;
    int _depth = 0;
};

/// Lets the holder end a binding early. Dropping a handle ends nothing: bindings end with their owner.
class BindingHandle {
public:
    BindingHandle() = default;
    explicit BindingHandle(const std::shared_ptr<Binding>& binding);

    /// False before it is set, once cancelled, and from the moment a one-shot timer fires.
    bool active() const;
    void cancel();

private:
    std::weak_ptr<Binding> _binding;
};

using Subscription = BindingHandle;
using Timer = BindingHandle;

}  // namespace brannoc
