#pragma once
/// @file
/// Object types as values, and the macro that gives an instance class its descriptor.

#include <string_view>
#include <type_traits>

namespace tandrel {

/// The descriptor of an object type: every instance class has one naming its parent, so code
/// can hold "every instance of type T" in a field and the world can enumerate it. Compared by
/// address: `T::staticType()` is the one descriptor of T.
struct TypeInfo {
    std::string_view name;   ///< the class name, as the report shows it
    const TypeInfo* parent;  ///< the parent type; null only for Instance

    /// True when this type is t or derives from it.
    bool isA(const TypeInfo& t) const {
        for (const TypeInfo* p = this; p; p = p->parent)
            if (p == &t) return true;
        return false;
    }
};

}  // namespace tandrel

/// Declares the descriptor of an instance class (staticType() and the type() override). Use
/// inside the class body, naming its direct parent:
/// `class vine : public Instance { TANDREL_TYPE(vine, Instance) ... };`
/// What follows it in the class is private. A class without it is its parent's type to the
/// world.
// A member function body sees the class complete, so the check of the parent lives there.
#define TANDREL_TYPE(Self, Parent)                                                      \
  public:                                                                               \
    static const ::tandrel::TypeInfo& staticType() {                                    \
        static_assert(std::is_base_of_v<Parent, Self> && !std::is_same_v<Parent, Self>, \
                      #Self " must derive from " #Parent);                              \
        static const ::tandrel::TypeInfo info{#Self, &Parent::staticType()};            \
        return info;                                                                    \
    }                                                                                   \
    const ::tandrel::TypeInfo& type() const override {                                  \
        return staticType();                                                            \
    }                                                                                   \
                                                                                        \
  private:
