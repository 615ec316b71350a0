// The root of the class library: objects that know their class, and class
// references that the registry and the form loader use to create components by
// name and to reach their published properties, fields and methods. Each class
// declares its record with ZARN_CLASS (ClassRecord.h).
#pragma once

class TComponent;
class TPublished;

struct TClass {
  const char* ClassName;
  const TClass* Parent;
  // Creates an instance owned by `owner`; gives null for a class that cannot be made from
  // its owner alone, which is never created by name.
  TComponent* (*Create)(TComponent* owner);
  // The properties, events, fields and methods the class publishes itself (not its parents').
  const TPublished& (*Members)();

  bool InheritsFrom(const TClass& other) const {
    for (const TClass* c = this; c; c = c->Parent)
      if (c == &other) return true;
    return false;
  }
};

class TObject {
 public:
  virtual ~TObject() = default;
  virtual const TClass& ClassType() const = 0;
};
