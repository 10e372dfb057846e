#pragma once
// Input the beam analysis cannot work with (a zero span, no stiffness, a
// beam that is not held). The message is shown to the user as it stands.
#include "VeskExceptions.h"

class EBeamAnalysisError : public EVeskException {
 public:
  using EVeskException::EVeskException;
};
