// Class records: the parent of each is the nearest recorded class it derives from,
// checked when the class compiles; only a class with a record of its own that can be
// made from its owner is registered, checked where it is registered; and the registry
// finds them by name.
#include <gtest/gtest.h>

#include <algorithm>

#include "ClassRegistry.h"
#include "PlainComponents.h"

namespace {

static_assert(class_record::IsRecordParent<TSubPart, TPart>);
// A class that the C++ class does not derive from fails, and so does one that skips a
// recorded class in between. In the body of `class TSubPart : public TPart`,
//   ZARN_CLASS(TSubPart, TComponent);
// fails to compile: "TComponent is not the nearest recorded class TSubPart derives from".
static_assert(!class_record::IsRecordParent<TSubPart, TComponent>);
static_assert(!class_record::IsRecordParent<TPart, TAssembly>);

// Forgets its record, and so would take TPart's.
class TBarePart : public TPart {
 public:
  using TPart::TPart;
};
// Cannot be made from its owner alone.
class TFittedPart : public TComponent {
 public:
  ZARN_CLASS(TFittedPart, TComponent);
  TFittedPart(TComponent* owner, int) : TComponent(owner) {}
};
const TPublished& TFittedPart::Members() {
  static const TPublished none;
  return none;
}

// Either of these, `RegisterClasses<TBarePart>()` or `RegisterClasses<TFittedPart>()`,
// fails to compile: "the class has no record of its own: its body lacks ZARN_CLASS",
// "the class cannot be created from its owner alone".
static_assert(class_record::HasOwnRecord<TSubPart>);
static_assert(!class_record::HasOwnRecord<TBarePart>);
static_assert(class_record::CreatableByName<TSubPart>);
static_assert(!class_record::CreatableByName<TFittedPart>);

// The record line changes no access: in a private section, what follows stays private.
class TGuardedPart : public TComponent {
 public:
  using TComponent::TComponent;

 private:
  ZARN_CLASS(TGuardedPart, TComponent);
  int hidden_ = 0;
};
const TPublished& TGuardedPart::Members() {
  static const TPublished none;
  return none;
}
template <class C>
concept ReachesHidden = requires(C& c) {
  c.hidden_;
};
static_assert(!ReachesHidden<TGuardedPart>);

TEST(ClassRecordTest, TheRecordsFollowTheCppClasses) {
  EXPECT_STREQ(TSubPart::Class.ClassName, "TSubPart");
  EXPECT_EQ(TSubPart::Class.Parent, &TPart::Class);
  EXPECT_EQ(TPart::Class.Parent, &TComponent::Class);
  EXPECT_EQ(TComponent::Class.Parent, nullptr);
  const TSubPart part(nullptr);
  const TComponent& component = part;
  EXPECT_EQ(&component.ClassType(), &TSubPart::Class);
  EXPECT_TRUE(TSubPart::Class.InheritsFrom(TPart::Class));
  EXPECT_FALSE(TPart::Class.InheritsFrom(TSubPart::Class));
}

TEST(ClassRegistryTest, ClassRegisteredTwiceHasOneEntryAndIsFoundInAnyCase) {
  RegisterClasses<TPart, TSubPart>();
  RegisterClasses<TSubPart, TPart>();
  const auto& all = RegisteredClasses();
  EXPECT_EQ(std::count(all.begin(), all.end(), &TSubPart::Class), 1);
  EXPECT_EQ(FindClass("TSUBPART"), &TSubPart::Class);
  EXPECT_EQ(FindClass("TNoSuchClass"), nullptr);
}

}  // namespace
