// What a class publishes by name, for the form loader: properties with typed
// setters, events, and, for the classes that descriptions are built into (the
// forms), the fields bound to the components of the same name and the methods that
// events are bound to.
//
// A table is built once per class with Publish<C>, each entry naming a typed
// member; the loader reaches it only through the names. Fields, methods and events
// are published under their members' own names:
//
//   Publish<TF_Main>().ZARN_FIELD(B_Start).ZARN_METHOD(start_update).Done()
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Events.h"
#include "LoadError.h"
#include "TObject.h"
#include "TValue.h"

class TComponent;

// A published method, ready to be bound to an event of the kind it fits.
template <class Event>
using TMethodOf = std::function<Event(TComponent& instance)>;
using TMethod =
    std::variant<TMethodOf<TNotifyEvent>, TMethodOf<TCloseEvent>, TMethodOf<TMouseEvent>>;

// What a setter may look up while a form is being built.
class TLoadContext {
 public:
  virtual ~TLoadContext() = default;
  virtual TComponent& Root() = 0;
  virtual const TMethod& Method(const std::string& name) = 0;  // throws when there is none
  virtual TComponent* Component(const std::string& name) = 0;  // null when there is none
  // Runs `fixup` once every component of the form exists (references between them).
  virtual void Defer(std::function<void()> fixup) = 0;
};

using TPropertySetter = std::function<void(TComponent&, const TValue&, TLoadContext&)>;
// A form's field: bound to a component (false when the component is of the wrong
// class), and read back.
struct TField {
  std::function<bool(TComponent& form, TComponent& component)> Bind;
  std::function<TComponent*(TComponent& form)> Get;
};

class TPublished {
 public:
  const TPropertySetter* Property(std::string_view name) const;
  const TField* Field(std::string_view name) const;
  const TMethod* Method(std::string_view name) const;

  void AddProperty(std::string name, TPropertySetter setter);
  void AddField(std::string name, TField field);
  void AddMethod(std::string name, TMethod method);

  // The fields in the order published, for a look at what a loaded form holds.
  const std::vector<std::pair<std::string, TField>>& Fields() const { return fields_; }

 private:
  std::vector<std::pair<std::string, TPropertySetter>> properties_;
  std::vector<std::pair<std::string, TField>> fields_;
  std::vector<std::pair<std::string, TMethod>> methods_;
};

// Value conversions; each throws EFormLoadError naming the property.
int ExpectInteger(const TValue& v, std::string_view property);
bool ExpectBoolean(const TValue& v, std::string_view property);
const std::string& ExpectText(const TValue& v, std::string_view property);
const std::string& ExpectIdentifier(const TValue& v, std::string_view property);
using TFlagNames = std::vector<std::pair<const char*, int>>;
int ExpectFlags(const TValue& v, std::string_view property, const TFlagNames& names);
// For conversions of the layers above: `v` is not of the kind `property` takes.
[[noreturn]] void WrongKind(const TValue& v, std::string_view property, const char* expected);

template <class C>
class Publish {
 public:
  Publish& Integer(const char* name, void (C::*set)(int)) {
    return Add(name,
               [=](C& c, const TValue& v, TLoadContext&) { (c.*set)(ExpectInteger(v, name)); });
  }
  Publish& Boolean(const char* name, void (C::*set)(bool)) {
    return Add(name,
               [=](C& c, const TValue& v, TLoadContext&) { (c.*set)(ExpectBoolean(v, name)); });
  }
  Publish& Text(const char* name, void (C::*set)(const std::string&)) {
    return Add(name, [=](C& c, const TValue& v, TLoadContext&) { (c.*set)(ExpectText(v, name)); });
  }
  // A value of a kind that a layer above defines, taken by its own conversion.
  template <class T>
  Publish& Value(const char* name, void (C::*set)(T),
                 T (*convert)(const TValue& v, std::string_view property)) {
    return Add(name, [=](C& c, const TValue& v, TLoadContext&) { (c.*set)(convert(v, name)); });
  }
  // A set of named flags, passed on as their sum.
  Publish& Flags(const char* name, void (C::*set)(int), TFlagNames names) {
    return Add(
        name, [=](C& c, const TValue& v, TLoadContext&) { (c.*set)(ExpectFlags(v, name, names)); });
  }
  // Another component of the same form, named by the value.
  template <class T>
  Publish& Reference(const char* name, void (C::*set)(T*)) {
    return Add(name, [=](C& c, const TValue& v, TLoadContext& context) {
      const std::string target = ExpectIdentifier(v, name);
      context.Defer([&c, &context, set, target, name] {
        T* component = dynamic_cast<T*>(context.Component(target));
        if (!component)
          throw EFormLoadError(std::string(name) + " names " + target +
                               ", which is no component of a fitting class");
        (c.*set)(component);
      });
    });
  }
  // An event, bound to the form's published method that the value names.
  template <class Event>
  Publish& Handler(const char* name, Event C::*slot) {
    return Add(name, [=](C& c, const TValue& v, TLoadContext& context) {
      const std::string& method = ExpectIdentifier(v, name);
      const auto* bind = std::get_if<TMethodOf<Event>>(&context.Method(method));
      if (!bind) throw EFormLoadError(method + " does not take the arguments of " + name);
      c.*slot = (*bind)(context.Root());
    });
  }
  // A form's field, bound to the component of the same name.
  template <class T>
  Publish& Field(const char* name, T* C::*field) {
    published_.AddField(
        name, {[=](TComponent& form, TComponent& component) {
                 T* typed = dynamic_cast<T*>(&component);
                 if (!typed) return false;
                 static_cast<C&>(form).*field = typed;
                 return true;
               },
               [=](TComponent& form) -> TComponent* { return static_cast<C&>(form).*field; }});
    return *this;
  }
  // A form's method, which events can be bound to by name.
  template <class... Args>
  Publish& Method(const char* name, void (C::*method)(Args...)) {
    using Event = std::function<void(Args...)>;
    published_.AddMethod(name, TMethodOf<Event>([method](TComponent& instance) {
                           C& form = static_cast<C&>(instance);
                           return Event([&form, method](Args... args) {
                             (form.*method)(std::forward<Args>(args)...);
                           });
                         }));
    return *this;
  }

  TPublished Done() { return std::move(published_); }

 private:
  Publish& Add(const char* name, std::function<void(C&, const TValue&, TLoadContext&)> set) {
    published_.AddProperty(name, [set](TComponent& target, const TValue& v, TLoadContext& context) {
      set(static_cast<C&>(target), v, context);
    });
    return *this;
  }

  TPublished published_;
};

// Entries named after the member of the class whose table is built (its Self).
#define ZARN_FIELD(member) Field(#member, &Self::member)
#define ZARN_METHOD(member) Method(#member, &Self::member)
#define ZARN_HANDLER(member) Handler(#member, &Self::member)
