#pragma once
// The reader of the client library file: the plain reader, no translations.
#include "VeskReadObject.h"

class VeskReadClientModelClass : public VeskReadObjectClass {
 public:
  using VeskReadObjectClass::VeskReadObjectClass;
};
