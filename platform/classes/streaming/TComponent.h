// Components: named objects owned by another component (a form owns every
// component its description creates) and freed with their owner.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ClassRecord.h"
#include "Published.h"

class TComponent : public TObject {
 public:
  ZARN_ROOT_CLASS(TComponent);

  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return name_; }
  virtual void SetName(const std::string& name) { name_ = name; }
  TComponent* Owner() const { return owner_; }
  // An owned component by name, letter case ignored; null when there is none.
  TComponent* FindComponent(std::string_view name) const;

  // Where the description nests the component: a control's parent, a menu item's menu.
  virtual void SetParentComponent(TComponent* parent);
  // Runs once the whole form has been read.
  virtual void Loaded() {}

 protected:
  // Frees the owned components, the latest first.
  void DestroyComponents();

 private:
  std::string name_;
  TComponent* owner_;
  std::vector<TComponent*> components_;  // in creation order
};
