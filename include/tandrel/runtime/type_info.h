#pragma once
// Object types as values: every instance class has one descriptor naming its parent, so code
// can hold "every instance of type T" in a field and the world can enumerate it.

#include <string_view>
#include <type_traits>

namespace tandrel {

struct TypeInfo {
    std::string_view name;
    const TypeInfo* parent;

    /// True when this type is t or derives from it.
    bool isA(const TypeInfo& t) const {
        for (const TypeInfo* p = this; p; p = p->parent)
            if (p == &t) return true;
        return false;
    }
};

}  // namespace tandrel

// Declares the descriptor of an instance class. Use inside the class body:
//   class vine : public Instance { TANDREL_TYPE(vine, Instance) ... };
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
