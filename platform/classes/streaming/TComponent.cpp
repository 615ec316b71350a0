#include "TComponent.h"

#include "SameText.h"

const TPublished& TComponent::Members() {
  static const TPublished published =
      Publish<TComponent>().Text("Name", &TComponent::SetName).Done();
  return published;
}

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) std::erase(owner_->components_, this);
}

void TComponent::DestroyComponents() {
  // Later components may sit inside earlier ones (a label in a group box): free them first.
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    last->owner_ = nullptr;
    delete last;
  }
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  for (TComponent* c : components_)
    if (SameText(c->Name(), name)) return c;
  return nullptr;
}

void TComponent::SetParentComponent(TComponent*) {}
