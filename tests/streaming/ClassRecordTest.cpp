// Class records: the parent of each is the nearest recorded class it derives from,
// checked when the class compiles, and the registry finds them by name.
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
  RegisterClasses({&TPart::Class, &TSubPart::Class});
  RegisterClasses({&TSubPart::Class, &TPart::Class});
  const auto& all = RegisteredClasses();
  EXPECT_EQ(std::count(all.begin(), all.end(), &TSubPart::Class), 1);
  EXPECT_EQ(FindClass("TSUBPART"), &TSubPart::Class);
  EXPECT_EQ(FindClass("TNoSuchClass"), nullptr);
}

}  // namespace
