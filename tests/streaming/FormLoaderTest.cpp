// The loader on plain components: what a description names is created, set and
// bound by name; an unregistered class is told to the caller and left out with all
// it holds; every other fault names the form, the component and the line.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "CaseName.h"
#include "ExactCopy.h"
#include "FormLoader.h"
#include "LoadError.h"
#include "PlainComponents.h"

namespace {

// Gives each test a fresh root and an empty list of messages, while the registered classes are
// shared by the whole process.
class FormLoaderTest : public ::testing::Test {
 protected:
  // FaultyDescriptionTest inherits this, so it runs once for that suite as well, and registering
  // the parts must stand being repeated.
  static void SetUpTestSuite() { RegisterParts(); }

  // The description stands alone in its buffer, so that a read past its end is reported.
  void Load(std::string_view description) {
    // The buffer lives until LoadComponent has returned and is gone before the checks, so a
    // component must not keep a view into it.
    const ExactCopy text(description);
    // An unregistered class arrives here as a message and the load goes on; other faults leave
    // Load as an EFormLoadError.
    LoadComponent(kit_, text.Text(), [this](const std::string& m) { notFound_.push_back(m); });
  }
  template <class C>
  C* Find(const char* name) const {
    // Null means either that no component has the name or that the one found is not a C.
    return dynamic_cast<C*>(kit_.FindComponent(name));
  }

  // The root exists before the load: the loader fills it and creates just the components inside
  // it. It has no owner itself.
  TAssembly kit_{nullptr};
  std::vector<std::string> notFound_;
};

TEST_F(FormLoaderTest, CreatesSetsAndBindsByName) {
  Load(
      "object Kit: TAssembly\n"
      "  object First: TPart\n"
      "    Size = 3\n"
      "    label = 'one'\n"  // letter case of names does not matter
      "    Next = Second\n"  // a component described further down
      "    OnPoke = Poked\n"
      "    object Inner: TSubPart\n"
      "      Size = 5\n"  // a property of the parent class
      "      Turns = 2\n"
      "      Spare = True\n"
      "    end\n"
      "  end\n"
      "  object Second: tsubpart\n"
      "  end\n"
      "end\n");
  // With no class reported as missing, whatever fails below is a fault in creating, setting or
  // binding.
  EXPECT_TRUE(notFound_.empty());
  EXPECT_EQ(kit_.Name(), "Kit");
  ASSERT_NE(kit_.First, nullptr);
  ASSERT_NE(kit_.Second, nullptr);
  // The field and the lookup by name must lead to the same object; the lower-case "first" also
  // shows that FindComponent ignores letter case.
  EXPECT_EQ(kit_.First, Find<TPart>("first"));
  EXPECT_EQ(kit_.First->Size, 3);
  EXPECT_EQ(kit_.First->Label, "one");
  // Next is read before Second exists, so the loader can bind references only once the components
  // they name have been created.
  EXPECT_EQ(kit_.First->Next, kit_.Second);
  EXPECT_EQ(kit_.First->Holder, &kit_);

  auto* inner = Find<TSubPart>("Inner");
  ASSERT_NE(inner, nullptr);
  // Owner and holder differ for a nested component. Inner is described inside First, which becomes
  // its Holder, but the root owns it, and that is why kit_.FindComponent reaches it.
  EXPECT_EQ(inner->Owner(), &kit_);
  EXPECT_EQ(inner->Holder, kit_.First);
  EXPECT_EQ(inner->Size, 5);
  EXPECT_EQ(inner->Turns, 2);
  EXPECT_TRUE(inner->Spare);

  // An empty handler must stop the test here, as the next line calls it. The call has to end in
  // Poked of the root, which counts it and keeps the sender.
  ASSERT_TRUE(kit_.First->OnPoke);
  kit_.First->OnPoke(kit_.First);
  EXPECT_EQ(kit_.pokes, 1);
  EXPECT_EQ(kit_.poked, kit_.First);

  // Each component is told once that it is loaded, nested ones and the root included; a loader
  // that told Inner both through First and through the root would give 2.
  EXPECT_EQ(kit_.First->loaded, 1);
  EXPECT_EQ(inner->loaded, 1);
  EXPECT_EQ(kit_.loaded, 1);
}

TEST_F(FormLoaderTest, AnUnregisteredClassIsToldOnceAndLeftOutWithAllItHolds) {
  Load(
      "object Kit: TAssembly\n"
      "  object Ghost: TNoSuchClass\n"
      "    object Inner: TPart\n"
      "    end\n"
      "  end\n"
      "  object First: TPart\n"
      "  end\n"
      "end\n");
  // One message for the whole branch: Inner is not reported although it is left out too, and its
  // own class TPart is registered. The text names the class, the component and the class of the
  // root.
  EXPECT_EQ(notFound_, (std::vector<std::string>{
                           "Class not found: TNoSuchClass (Ghost in TAssembly)",
                       }));
  EXPECT_EQ(kit_.FindComponent("Ghost"), nullptr);
  EXPECT_EQ(kit_.FindComponent("Inner"), nullptr);
  // What follows the skipped object is still loaded, so the skipping has to end at the end that
  // belongs to Ghost, not at the one of Inner.
  EXPECT_NE(kit_.First, nullptr);
  EXPECT_EQ(kit_.loaded, 1);
}

struct FaultCase {
  const char* what;
  const char* text;
  // The innermost object open at the fault, or the one whose property is wrong; Kit for faults of
  // the root.
  const char* component;
  int line;
  const char* fault;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.what;
}

// Takes WithParamInterface rather than TestWithParam, since FormLoaderTest already derives from
// ::testing::Test and a second Test base would be ambiguous.
class FaultyDescriptionTest : public FormLoaderTest,
                              public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultyDescriptionTest, NamesTheFormTheComponentAndTheLine) {
  const FaultCase& c = GetParam();
  try {
    Load(c.text);
    FAIL() << "no error";
  } catch (const EFormLoadError& e) {
    const std::string message = e.what();
    const std::string place =
        std::string("TAssembly, ") + c.component + " (line " + std::to_string(c.line) + "): ";
    EXPECT_EQ(message.substr(0, place.size()), place) << message;
    // Searches behind the place, so that a name in the prefix cannot pass for the fault text.
    EXPECT_NE(message.find(c.fault, place.size()), std::string::npos) << message;
  }
}

// Each fault stands below the line of its object, so that the object's line would not do.
const FaultCase kFaultCases[] = {
    {"Syntax", "object Kit: TAssembly\n  object First: TPart\n    Size = 'open\n  end\nend",
     "First", 3, "text not closed"},
    {"MissingEnd", "object Kit: TAssembly\n  object First: TPart\n  end\n", "Kit", 4,
     "expected a property, an object or end"},
    {"BadValueOnALaterLine",
     "object Kit: TAssembly\n  object First: TPart\n    Label = 'x'\n    Size = 'three'\n  "
     "end\nend",
     "First", 4, "Size expects a number, not a text"},
    {"ValueOnTheLineAfterItsName",
     "object Kit: TAssembly\n  object First: TPart\n    Spare =\n      7\n  end\nend", "First", 4,
     "Spare expects True or False"},
    {"MissingReference",
     "object Kit: TAssembly\n  object First: TPart\n    Size = 1\n    Next = NoSuchPart\n  "
     "end\nend",
     "First", 4, "Next names NoSuchPart, which is no component of a fitting class"},
    {"ReferenceOfTheWrongClass",
     "object Kit: TAssembly\n  object First: TPart\n    Size = 1\n    Next = Kit\n  end\nend",
     "First", 4, "Next names Kit"},
    {"UnknownProperty",
     "object Kit: TAssembly\n  object First: TPart\n    Size = 1\n    Colour = clBlue\n  end\nend",
     "First", 4, "unknown property Colour"},
    {"PropertyOfASubclass",
     "object Kit: TAssembly\n  object First: TPart\n    Size = 1\n    Turns = 2\n  end\nend",
     "First", 4, "unknown property Turns"},
    {"UnknownHandler",
     "object Kit: TAssembly\n  object First: TPart\n    Size = 1\n    OnPoke = NoSuchHandler\n"
     "  end\nend",
     "First", 4, "no handler named NoSuchHandler"},
    {"HandlerOfTheWrongKind",
     "object Kit: TAssembly\n  object First: TPart\n    Size = 1\n    OnPoke = Closing\n  end\nend",
     "First", 4, "Closing does not take the arguments of OnPoke"},
    {"FieldOfTheWrongClass",
     "object Kit: TAssembly\n  Name = 'Kit'\n  object First: TLoosePart\n  end\nend", "First", 3,
     "the field First does not hold a TLoosePart"},
    {"FaultOfTheRoot", "object Kit: TAssembly\n  Name = 'Kit'\n  Name = 5\nend", "Kit", 3,
     "Name expects a text"},
    {"AnotherClassDescribed", "object Kit: TPart\nend", "Kit", 1, "describes TPart, not TAssembly"},
    // Descriptions that end inside a value, where the parser looks at what comes next.
    {"EndsAfterACodeSign", "object Kit: TAssembly\n  object First: TPart\n    Label = 'x'#",
     "First", 3, "expected digits"},
    {"EndsAfterAMinus", "object Kit: TAssembly\n  object First: TPart\n    Size = -", "First", 3,
     "expected digits"},
    {"EndsAfterADollar", "object Kit: TAssembly\n  object First: TPart\n    Size = $", "First", 3,
     "expected digits"},
    {"EndsInsideAText", "object Kit: TAssembly\n  object First: TPart\n    Label = 'it", "First", 3,
     "text not closed"},
    {"EndsAfterADoubledQuote", "object Kit: TAssembly\n  object First: TPart\n    Label = 'it''",
     "First", 3, "text not closed"},
    {"EndsAfterTheEqualsSign", "object Kit: TAssembly\n  object First: TPart\n    Size =", "First",
     3, "expected a value"},
    {"EndsAfterASetOpens", "object Kit: TAssembly\n  object First: TPart\n    Size = [", "First", 3,
     "expected a name"},
    {"EndsAfterASetItem", "object Kit: TAssembly\n  object First: TPart\n    Size = [a", "First", 3,
     "expected ]"},
    {"EndsAfterADot", "object Kit: TAssembly\n  object First: TPart\n    Size.", "First", 3,
     "expected a name"},
    {"EndsAfterOneSlash", "object Kit: TAssembly\n  object First: TPart\n    Size = 1\n  /",
     "First", 4, "expected a property, an object or end"},
    {"EndsInsideAComment", "object Kit: TAssembly\n  object First: TPart\n    Size = 1\n  // note",
     "First", 4, "expected a property, an object or end"},
};

INSTANTIATE_TEST_SUITE_P(Descriptions, FaultyDescriptionTest, ::testing::ValuesIn(kFaultCases),
                         CaseName<FaultCase>);

}  // namespace
