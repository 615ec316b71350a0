#include "PlainComponents.h"

#include "ClassRegistry.h"

const TPublished& TPart::Members() {
  static const TPublished published = Publish<TPart>()
                                          .Integer("Size", &TPart::SetSize)
                                          .Text("Label", &TPart::SetLabel)
                                          .Boolean("Spare", &TPart::SetSpare)
                                          .Reference("Next", &TPart::SetNext)
                                          .ZARN_HANDLER(OnPoke)
                                          .Done();
  return published;
}

const TPublished& TSubPart::Members() {
  static const TPublished published =
      Publish<TSubPart>().Integer("Turns", &TSubPart::SetTurns).Done();
  return published;
}

const TPublished& TLoosePart::Members() {
  static const TPublished none;
  return none;
}

const TPublished& TAssembly::Members() {
  static const TPublished published = Publish<TAssembly>()
                                          .ZARN_FIELD(First)
                                          .ZARN_FIELD(Second)
                                          .ZARN_METHOD(Poked)
                                          .ZARN_METHOD(Closing)
                                          .Done();
  return published;
}

void RegisterParts() {
  RegisterClasses<TPart, TSubPart, TLoosePart>();
}
