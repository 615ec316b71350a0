#include "FormLoader.h"

#include <string>
#include <vector>

#include "ClassRegistry.h"
#include "FormDescription.h"
#include "SameText.h"
#include "TComponent.h"

namespace {

template <class Lookup>
auto FindInClassChain(const TClass& cls, Lookup lookup) {
  for (const TClass* c = &cls; c; c = c->Parent)
    if (auto found = lookup(c->Members())) return found;
  return decltype(lookup(cls.Members()))(nullptr);
}

// Where a value stands in the description: its component and line.
struct PlaceInText {
  std::string Component;
  int Line = 0;
};

// Runs `step`; a load fault it throws that knows no line of its own is one of the text
// at `place`.
template <class Step>
void LocateFaultsAt(const PlaceInText& place, const Step& step) {
  try {
    step();
  } catch (EFormLoadError& e) {
    e.Locate({}, place.Component, place.Line);
    throw;
  }
}

class Loader : public TLoadContext {
 public:
  Loader(TComponent& root, const TClassNotFound& classNotFound)
      : root_(root), classNotFound_(classNotFound) {}

  void Load(std::string_view description) {
    try {
      const TDescriptionNode node = ParseDescription(description);
      if (!SameText(node.ClassName, FormName()))
        throw EFormLoadError(node.Name, node.Line,
                             "describes " + node.ClassName + ", not " + FormName());
      root_.SetName(node.Name);
      SetProperties(root_, node);
      for (const TDescriptionNode& child : node.Children) Build(child, root_);
      for (const Fixup& fixup : fixups_) LocateFaultsAt(fixup.Where, fixup.Run);
    } catch (EFormLoadError& e) {
      e.Locate(FormName(), {}, 0);
      throw;
    }
    root_.Loaded();
  }

  TComponent& Root() override { return root_; }

  const TMethod& Method(const std::string& name) override {
    const TMethod* method =
        FindInClassChain(root_.ClassType(), [&](const TPublished& p) { return p.Method(name); });
    if (!method) throw EFormLoadError("no handler named " + name);
    return *method;
  }

  TComponent* Component(const std::string& name) override {
    if (SameText(name, root_.Name())) return &root_;
    return root_.FindComponent(name);
  }

  // Runs at the end; its faults are those of the value being set now.
  void Defer(std::function<void()> fixup) override {
    fixups_.push_back({placeOfValueBeingSet_, std::move(fixup)});
  }

 private:
  struct Fixup {
    PlaceInText Where;
    std::function<void()> Run;
  };

  std::string FormName() const { return root_.ClassType().ClassName; }

  void Build(const TDescriptionNode& node, TComponent& parent) {
    const TClass* cls = FindClass(node.ClassName);
    TComponent* component = cls ? cls->Create(&root_) : nullptr;
    if (!component) {
      classNotFound_("Class not found: " + node.ClassName + " (" + node.Name + " in " + FormName() +
                     ")");
      return;
    }
    component->SetName(node.Name);
    component->SetParentComponent(&parent);
    BindField(node, *component);
    SetProperties(*component, node);
    for (const TDescriptionNode& child : node.Children) Build(child, *component);
    component->Loaded();
  }

  void BindField(const TDescriptionNode& node, TComponent& component) {
    const TField* field = FindInClassChain(root_.ClassType(),
                                           [&](const TPublished& p) { return p.Field(node.Name); });
    if (field && !field->Bind(root_, component))
      throw EFormLoadError(node.Name, node.Line,
                           "the field " + node.Name + " does not hold a " + node.ClassName);
  }

  void SetProperties(TComponent& target, const TDescriptionNode& node) {
    for (const TDescriptionProperty& property : node.Properties) {
      const TPropertySetter* set = FindInClassChain(
          target.ClassType(), [&](const TPublished& p) { return p.Property(property.Name); });
      if (!set) throw EFormLoadError(node.Name, property.Line, "unknown property " + property.Name);
      placeOfValueBeingSet_ = {node.Name, property.Value.Line};
      LocateFaultsAt(placeOfValueBeingSet_, [&] { (*set)(target, property.Value, *this); });
    }
  }

  TComponent& root_;
  const TClassNotFound& classNotFound_;
  PlaceInText placeOfValueBeingSet_;
  std::vector<Fixup> fixups_;
};

}  // namespace

void LoadComponent(TComponent& root, std::string_view description,
                   const TClassNotFound& classNotFound) {
  Loader(root, classNotFound).Load(description);
}
