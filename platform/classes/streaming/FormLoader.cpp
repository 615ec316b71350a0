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

class Loader : public TLoadContext {
 public:
  Loader(TComponent& root, const TClassNotFound& classNotFound)
      : root_(root), classNotFound_(classNotFound) {}

  void Load(std::string_view description) {
    const TDescriptionNode node = ParseDescription(description);
    if (!SameText(node.ClassName, FormName()))
      Fail(node, "describes " + node.ClassName + ", not " + FormName());
    root_.SetName(node.Name);
    SetProperties(root_, node);
    for (const TDescriptionNode& child : node.Children) Build(child, root_);
    for (const auto& fixup : fixups_) fixup();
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

  void Defer(std::function<void()> fixup) override { fixups_.push_back(std::move(fixup)); }

 private:
  std::string FormName() const { return root_.ClassType().ClassName; }

  [[noreturn]] void Fail(const TDescriptionNode& node, const std::string& what) const {
    throw EFormLoadError(FormName() + ", " + node.Name + " (line " + std::to_string(node.Line) +
                         "): " + what);
  }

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
    const TFieldBinder* bind = FindInClassChain(
        root_.ClassType(), [&](const TPublished& p) { return p.Field(node.Name); });
    if (bind && !(*bind)(root_, component))
      Fail(node, "the field " + node.Name + " does not hold a " + node.ClassName);
  }

  void SetProperties(TComponent& target, const TDescriptionNode& node) {
    for (const auto& [name, value] : node.Properties) {
      const TPropertySetter* set = FindInClassChain(
          target.ClassType(), [&](const TPublished& p) { return p.Property(name); });
      if (!set) Fail(node, "unknown property " + name);
      try {
        (*set)(target, value, *this);
      } catch (const EFormLoadError& e) {
        Fail(node, e.what());
      }
    }
  }

  TComponent& root_;
  const TClassNotFound& classNotFound_;
  std::vector<std::function<void()>> fixups_;
};

}  // namespace

void LoadComponent(TComponent& root, std::string_view description,
                   const TClassNotFound& classNotFound) {
  Loader(root, classNotFound).Load(description);
}
