#pragma once
// The classes the program registers on starting, of the modules the shell
// links: a job is then made of the module models and files (its archive
// too) that a user's job has, whichever test of the run came first.
#include "BracingRegistration.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskConnectionRegistration.h"
#include "VeskMaterialsRegistration.h"
#include "VeskModelRegistration.h"
#include "VeskReportsRegistration.h"
#include "ZuviVeduvRegistration.h"

inline void RegisterProgramClasses() {
  RegisterMaterialsClasses();
  RegisterModelClasses();
  RegisterFrontPagesClasses();
  RegisterBeamColumnClasses();
  RegisterBracingClasses();
  RegisterConnectionClasses();
  RegisterReportsClasses();
}
