// Class records declared from the C++ class. A class states its record with one line
// at the top of its public section,
//
//   class TBitBtn : public TButton {
//    public:
//     ZARN_CLASS(TBitBtn, TButton);
//
// which gives the record its name, its parent, the creation by name (for a class made
// from its owner alone) and the table of what the class publishes, TBitBtn::Members,
// defined in the class's .cpp, and the name Self that ZARN_FIELD and its kin use there
// (Published.h). The line changes no access: what follows it stays public (and a
// record in a private section cannot be registered). The parent is checked against
// the C++ class: it must be the nearest recorded class that the class derives from, or
// the class does not compile. Property lookup walks the parents and every published
// setter casts the component to the class that publishes it, so a wrong parent would
// call a setter on a component of another class.
//
// A class is registered by its type (ClassRegistry.h), which checks that it has a
// record of its own: one that leaves out the line would otherwise take its parent's
// record, and registering it would register the parent.
#pragma once

#include <type_traits>
#include <utility>

#include "TObject.h"

class TComponent;

namespace class_record {

// A class made from its owner alone can be created by name; the others (abstract ones,
// those that need more) are never registered.
template <class C>
inline constexpr bool CreatableByName = std::is_constructible_v<C, TComponent*>;

template <class C>
TComponent* CreateByName(TComponent* owner) {
  if constexpr (CreatableByName<C>)
    return new C(owner);
  else
    return nullptr;
}

// Whether C declares its own record rather than inheriting its parent's.
template <class C>
inline constexpr bool HasOwnRecord = std::is_same_v<typename C::Self, C>;

// Each recorded class X declares a hidden friend RecordedClass(X*, OtherThan<X>), which
// argument-dependent lookup finds for a pointer to X or to any class derived from X.
// Called with a C* and Excluding<C>, C's own is not viable and overload resolution takes
// the conversion to the most derived base: the nearest recorded class above C.
template <class C>
struct Excluding {};
template <class X>
struct OtherThan {
  template <class C, class = std::enable_if_t<!std::is_same_v<C, X>>>
  OtherThan(Excluding<C>) {}
};

template <class C>
using NearestRecordedBase =
    std::remove_pointer_t<decltype(RecordedClass(std::declval<C*>(), Excluding<C>{}))>;

// A class that is no base of C fails, and so does one above a recorded class in between.
template <class C, class Parent>
inline constexpr bool IsRecordParent = std::is_same_v<Parent, NearestRecordedBase<C>>;

}  // namespace class_record

// clang-format off

// What every recorded class declares; not for use on its own.
#define ZARN_CLASS_RECORD_(Self_, ParentRecord_, Name_)                                     \
  friend Self_* RecordedClass(Self_*, ::class_record::OtherThan<Self_>) { return nullptr; } \
  static const TPublished& Members();                                                       \
  static constexpr TClass Class = {Name_, ParentRecord_,                                    \
                                   &::class_record::CreateByName<Self_>, &Members}

// The record of a class under a name of its own choosing.
#define ZARN_CLASS_NAMED(Self_, Parent_, Name_)                                             \
  ZARN_CLASS_RECORD_(Self_, &Parent_::Class, Name_);                                        \
  const TClass& ClassType() const override {                                                \
    static_assert(::class_record::IsRecordParent<Self_, Parent_>,                           \
                  #Parent_ " is not the nearest recorded class " #Self_ " derives from");   \
    return Class;                                                                           \
  }                                                                                         \
  using Self = Self_

#define ZARN_CLASS(Self_, Parent_) ZARN_CLASS_NAMED(Self_, Parent_, #Self_)

// The record at the root of all components, which has no parent.
#define ZARN_ROOT_CLASS(Self_)                                                              \
  ZARN_CLASS_RECORD_(Self_, nullptr, #Self_);                                               \
  const TClass& ClassType() const override { return Class; }                                \
  using Self = Self_

// clang-format on
