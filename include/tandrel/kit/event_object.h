#pragma once
// The receiver of a control's reports: no one, one instance, or every instance of an object
// type (derived types included). A value type; it owns nothing.

#include "tandrel/runtime/type_info.h"
#include "tandrel/runtime/types.h"

namespace tandrel {

class EventObject {
  public:
    EventObject() = default;
    EventObject(Handle instance) : instance_(instance) {}
    EventObject(const TypeInfo& type) : type_(&type) {}
    template <class T>
    static EventObject of() {
        return EventObject(T::staticType());
    }

    bool none() const { return type_ == nullptr && instance_.none(); }
    bool isType() const { return type_ != nullptr; }
    const TypeInfo* type() const { return type_; }
    Handle instance() const { return type_ ? noone : instance_; }

    friend bool operator==(const EventObject& a, const EventObject& b) {
        return a.type_ == b.type_ && a.instance() == b.instance();
    }

  private:
    const TypeInfo* type_ = nullptr;
    Handle instance_{};
};

}  // namespace tandrel
