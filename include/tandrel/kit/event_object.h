#pragma once
// The receiver of a control's reports: no one, one instance, or every instance of an object
// type (derived types included). A value type; it owns nothing.

#include "tandrel/runtime/type_info.h"
#include "tandrel/runtime/types.h"

namespace tandrel {

/// Who hears a control's reports: no one, one instance, or every instance of an object type.
class EventObject {
  public:
    EventObject() = default;  ///< no one
    /// One instance, by its handle (`b.uiEventObject = menu.handle()`); noone is no one.
    EventObject(Handle instance) : instance_(instance) {}
    /// Every instance of a type and of the types derived from it.
    EventObject(const TypeInfo& type) : type_(&type) {}
    /// Every instance of T: `b.uiEventObject = EventObject::of<menu>()`.
    template <class T>
    static EventObject of() {
        return EventObject(T::staticType());
    }

    bool none() const { return type_ == nullptr && instance_.none(); }  ///< whether no one hears
    bool isType() const { return type_ != nullptr; }                    ///< whether it names a type
    const TypeInfo* type() const { return type_; }                      ///< the type, or nullptr
    Handle instance() const { return type_ ? noone : instance_; }       ///< the instance, or noone

    /// The same receiver: the same type, or the same instance.
    friend bool operator==(const EventObject& a, const EventObject& b) {
        return a.type_ == b.type_ && a.instance() == b.instance();
    }

  private:
    const TypeInfo* type_ = nullptr;
    Handle instance_{};
};

}  // namespace tandrel
