#pragma once

#include <memory>

namespace platform {

/// The base of objects that a `WeakRef` can watch. Unlike `std::weak_ptr` this works from inside
/// a constructor, and however the object is owned.
class Watchable {
public:
    Watchable() = default;
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;
    virtual ~Watchable() = default;

private:
    template <class>
    friend class WeakRef;

    std::shared_ptr<const void> _life = std::make_shared<char>();
};

/// A pointer that owns nothing and turns null when its object is destroyed.
template <class Object>
class WeakRef {
public:
    explicit WeakRef(Object& object) : _object(&object), _life(object._life) {}

    Object* get() const { return _life.expired() ? nullptr : _object; }

private:
    Object* _object;
    std::weak_ptr<const void> _life;
};

}  // namespace platform
