// Builds components from a window description: the described root takes its name and
// properties, each object inside it is created by class name through the class
// registry, owned by the root and nested where the text nests it, the root's fields are
// bound to the components of their names and events to the root's methods by name.
//
// A class missing from the registry, or one that cannot be made from its owner alone,
// is told to `classNotFound` and that component is left out, with all it holds.
// Anything else the description names that does not exist (a property, a handler, a
// component, a field of the wrong class), and any fault of the text, throws
// EFormLoadError naming the form (the root's class), the component and the line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class TComponent;

using TClassNotFound = std::function<void(const std::string& message)>;

// The description is that of the root's class; its text is read for this one call.
void LoadComponent(TComponent& root, std::string_view description,
                   const TClassNotFound& classNotFound);
