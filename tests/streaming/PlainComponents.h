// Plain components for the streaming core's own tests, with no window and no control:
// parts with a property of each kind, and an assembly, the root that descriptions
// build, with fields and handlers for them.
#pragma once

#include <string>

#include "Events.h"
#include "TComponent.h"

class TPart : public TComponent {
 public:
  ZARN_CLASS(TPart, TComponent);
  using TComponent::TComponent;

  int Size = 0;
  std::string Label;
  bool Spare = false;
  TPart* Next = nullptr;
  TComponent* Holder = nullptr;  // where the description nests the part
  int loaded = 0;
  TNotifyEvent OnPoke;

  void SetSize(int size) { Size = size; }
  void SetLabel(const std::string& label) { Label = label; }
  void SetSpare(bool spare) { Spare = spare; }
  void SetNext(TPart* next) { Next = next; }
  void SetParentComponent(TComponent* parent) override { Holder = parent; }
  void Loaded() override { ++loaded; }
};

// Publishes a property of its own and takes its parent's.
class TSubPart : public TPart {
 public:
  ZARN_CLASS(TSubPart, TPart);
  using TPart::TPart;

  int Turns = 0;
  void SetTurns(int turns) { Turns = turns; }
};

class TLoosePart : public TComponent {
 public:
  ZARN_CLASS(TLoosePart, TComponent);
  using TComponent::TComponent;
};

class TAssembly : public TComponent {
 public:
  ZARN_CLASS(TAssembly, TComponent);
  using TComponent::TComponent;

  TPart* First = nullptr;
  TSubPart* Second = nullptr;
  TObject* poked = nullptr;
  int pokes = 0, loaded = 0;

  void Poked(TObject* Sender) {
    poked = Sender;
    ++pokes;
  }
  void Closing(TObject*, TCloseAction&) {}
  void Loaded() override { ++loaded; }
};

// Registers the part classes, once for all tests.
void RegisterParts();
