#pragma once
// What the beam/column window benchmarks start with: the tuned allocator,
// the offscreen platform unless another is asked for, and every class the
// beam/column window reads registered.
#include <QByteArray>
#include <QtGlobal>

#include "VeskBeamColumnRegistration.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMemory.h"
#include "VeskModelRegistration.h"
#include "VeskObject.h"
#include "VeskSettingsRegistration.h"

inline void PrepareCompBench() {
  VeskTuneAllocator();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  RegisterCoreClasses();
  RegisterSettingsClasses();
  RegisterMaterialsClasses();
  RegisterModelClasses();
  RegisterBeamColumnClasses();
}
