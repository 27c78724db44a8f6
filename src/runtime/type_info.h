#pragma once
// Object types as values: every instance class has one descriptor naming its parent, so code
// can hold "every instance of type T" in a field and the world can enumerate it.

#include <string_view>

namespace tandrel {

struct TypeInfo {
    std::string_view name;
    const TypeInfo* parent;

    // True when this type is t or derives from it.
    bool isA(const TypeInfo& t) const {
        for (const TypeInfo* p = this; p; p = p->parent)
            if (p == &t) return true;
        return false;
    }
};

}  // namespace tandrel

// Declares the descriptor of an instance class. Use inside the class body:
//   class vine : public Instance { TANDREL_TYPE(vine, Instance) ... };
#define TANDREL_TYPE(Self, Parent)                                           \
  public:                                                                    \
    static const ::tandrel::TypeInfo& staticType() {                         \
        static const ::tandrel::TypeInfo info{#Self, &Parent::staticType()}; \
        return info;                                                         \
    }                                                                        \
    const ::tandrel::TypeInfo& type() const override {                       \
        return staticType();                                                 \
    }                                                                        \
                                                                             \
  private:
