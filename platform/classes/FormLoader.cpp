/*
 * Builds a form from its parsed description in a fixed order: the form's own properties, the
 * children depth first, the deferred fixups, then the form's Loaded. The Loader hands itself to
 * every property setter as the load context, through which a setter finds handlers and components
 * by name or puts work off until the whole tree stands.
 */
#include "FormLoader.h"

#include <string>
#include <vector>

#include "ClassRegistry.h"
#include "ErrorBox.h"
#include "FormDescription.h"
#include "SameText.h"
#include "TForm.h"

namespace {

// Searches the class, then its ancestors, and returns the first hit, so an entry of a derived
// class hides one of the same name further up. The lookup must return a pointer, because a miss
// yields a null of its result type.
template <class Lookup>
auto FindInClassChain(const TClass& cls, Lookup lookup) {
  for (const TClass* c = &cls; c; c = c->Parent)
    if (auto found = lookup(c->Members())) return found;
  return decltype(lookup(cls.Members()))(nullptr);
}

class Loader : public TLoadContext {
 public:
  explicit Loader(TForm& form) : form_(form) {}

  void Load() {
    const TDescriptionNode root = ParseDescription(FindDescription(form_.ClassType().ClassName));
    if (!SameText(root.ClassName, form_.ClassType().ClassName))
      Fail(root, "describes " + root.ClassName + ", not " + form_.ClassType().ClassName);
    form_.SetName(root.Name);
    SetProperties(form_, root);
    for (const TDescriptionNode& child : root.Children) Build(child, form_);
    // Only now have all children been built, so a fixup can reach a component described after the
    // one that refers to it. A fixup must not call Defer: growing the vector would invalidate this
    // loop.
    for (const auto& fixup : fixups_) fixup();
    form_.Loaded();
  }

  TComponent& Root() override { return form_; }

  const TMethod& Method(const std::string& name) override {
    const TMethod* method =
        FindInClassChain(form_.ClassType(), [&](const TPublished& p) { return p.Method(name); });
    if (!method) throw EFormLoadError("no handler named " + name);
    return *method;
  }

  TComponent* Component(const std::string& name) override {
    if (SameText(name, form_.Name())) return &form_;
    return form_.FindComponent(name);
  }

  void Defer(std::function<void()> fixup) override { fixups_.push_back(std::move(fixup)); }

 private:
  [[noreturn]] void Fail(const TDescriptionNode& node, const std::string& what) const {
    throw EFormLoadError(std::string(form_.ClassType().ClassName) + ", " + node.Name + " (line " +
                         std::to_string(node.Line) + "): " + what);
  }

  void Build(const TDescriptionNode& node, TComponent& parent) {
    const TClass* cls = FindClass(node.ClassName);
    // The whole subtree is skipped, since the children of this node are never visited; its
    // siblings are still built.
    if (!cls || !cls->Create) {
      ErrorBox("Class not found: " + node.ClassName + " (" + node.Name + " in " +
               form_.ClassType().ClassName + ")");
      return;
    }
    // The form owns each component however deep it is nested, while the parent is the node
    // directly above. CarryOutChoice depends on this, as it sends commands to the owner.
    TComponent* component = cls->Create(&form_);
    component->SetName(node.Name);
    component->SetParentComponent(&parent);
    BindField(node, *component);
    SetProperties(*component, node);
    for (const TDescriptionNode& child : node.Children) Build(child, *component);
    component->Loaded();
  }

  void BindField(const TDescriptionNode& node, TComponent& component) {
    const TFieldBinder* bind = FindInClassChain(
        form_.ClassType(), [&](const TPublished& p) { return p.Field(node.Name); });
    // A component without a matching field is fine; only a binder that returns false stops the
    // load.
    if (bind && !(*bind)(form_, component))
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
        // Errors such as the one from Method carry no position, so the form, node and line are
        // added here.
        Fail(node, e.what());
      }
    }
  }

  TForm& form_;
  std::vector<std::function<void()>> fixups_;
};

}  // namespace

void LoadForm(TForm& form) {
  Loader(form).Load();
}
