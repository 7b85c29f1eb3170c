#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstddef>
#include <utility>

namespace brannoc {

/// The base of everything that is reference counted and may be destroyed inside its own event.
///
/// Make one with `make<T>(...)`, keep it with `Ref<T>`, watch it with `Weak<T>`. Memory is only ever freed at the end
/// of the loop's turn, so a plain pointer or reference stays valid for the rest of the turn in which it was taken.
/// An object that nobody holds at the end of a turn is disposed then.
class Object : public EventDispatcher {
public:
    /// Ends the object: its hooks run, then its listeners, timers and weak handles end. Later calls do nothing.
    void dispose();
    void destroy() { dispose(); }
    /// True from the moment disposal begins.
    bool isDisposed() const { return _disposed; }

    /// How many objects exist on this thread, for finding leaks.
    static std::size_t liveCount();
    /// Disposes and frees the objects that nobody holds. The loop calls it after each turn.
    static void collectUnreferenced();

protected:
    Object();
    ~Object() override;

    /// The second step of construction, where overrides work. Subclasses of a class that uses it call their base's.
    virtual void initialize() {}
    /// For what does not end by itself: pop-ups to close, sounds to stop. The object is still whole when it runs.
    virtual void onDispose() {}
    /// Runs after `onDispose`, for frameworks: leave the parent, dispose the children.
    virtual void releaseResources() {}

private:
    friend struct ObjectAccess;

    int _references = 0;
    bool _disposed = false;
    bool _awaitingCollection = false;
};

/// What `Ref` and `make` may do to an object, and nobody else.
struct ObjectAccess {
    static void retain(Object& object) { ++object._references; }
    static void release(Object& object);
    static void initialize(Object& object);
};

/// An owning pointer. It keeps the memory, not the life: the object may have been disposed, and is then inert.
/// `T` may be incomplete wherever the pointer is only declared, copied or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, pointer) {}
    Ref(const Ref& other) : Ref(other._pointer, other._object) {}
    Ref(Ref&& other) noexcept
        : _pointer(std::exchange(other._pointer, nullptr)), _object(std::exchange(other._object, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other._pointer, other._object) {}
    ~Ref() {
        if (_object) {
            ObjectAccess::release(*_object);
        }
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_object, other._object);
        return *this;
    }

    T* get() const { return _pointer; }
    T* operator->() const { return _pointer; }
    T& operator*() const { return *_pointer; }
    operator T*() const { return _pointer; }

    /// Lets go of the object, if there is one, and disposes it.
    void disposeAndReset() {
        const Ref held = std::move(*this);
        if (held._object) {
            held._object->dispose();
        }
    }

private:
    template <class U>
    friend class Ref;

    Ref(T* pointer, Object* object) : _pointer(pointer), _object(object) {
        if (_object) {
            ObjectAccess::retain(*_object);
        }
    }

    T* _pointer = nullptr;
    Object* _object = nullptr;
};

/// A watching pointer to any `Owner`. It reads null once its target is disposed or gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : _pointer(pointer), _life(pointer ? pointer->lifeToken() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Ref<U>& ref) : Weak(static_cast<T*>(ref.get())) {}

    T* get() const { return _life && *_life ? _pointer : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

    /// Forgets the target and, if it still lives, disposes it.
    void disposeAndReset() {
        T* const target = get();
        *this = nullptr;
        if (target) {
            target->dispose();
        }
    }

private:
    T* _pointer = nullptr;
    LifeToken _life;
};

/// Constructs an object and then runs its `initialize`. If that throws, the half-built object is disposed.
template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    Ref<T> object(new T(std::forward<Arguments>(arguments)...));
    ObjectAccess::initialize(*object);
    return object;
}

}  // namespace brannoc
