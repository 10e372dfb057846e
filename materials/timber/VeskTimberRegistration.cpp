/*
 * Hands the class information of the timber classes to the registry in VeskObjectClass, once per
 * program run.
 */
#include "VeskTimberRegistration.h"

#include "Dimension.h"
#include "GradeProperties.h"
#include "ManufacturedCode.h"
#include "TimberZorIredCode.h"
#include "Normalisation.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "TimberSize.h"
#include "VeskCommonTimberData.h"
#include "VeskDimensionsCollection.h"
#include "VeskMaterialCollection.h"
#include "VeskTimberLamination.h"
#include "VeskTimberMaterialCollection.h"

// Further calls return at once, so more than one start-up path may call it. The flag is set before
// the registrations, so even a call made during them would return without repeating any.
void RegisterTimberClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  auto reg = [](const VeskClassInfo& info) { VeskObjectClass::RegisterClass(info); };
  // Base and derived classes are listed separately, as the depth and width classes show beside
  // DimensionClass; a new persistent timber class needs its own line.
  reg(DimensionClass::StaticClassInfo());
  reg(DepthDimensionClass::StaticClassInfo());
  reg(WidthDimensionClass::StaticClassInfo());
  reg(VeskDimensionsCollectionClass::StaticClassInfo());
  reg(GradePropertiesClass::StaticClassInfo());
  reg(NormalisationClass::StaticClassInfo());
  reg(DepthNormalisationClass::StaticClassInfo());
  reg(WidthNormalisationClass::StaticClassInfo());
  reg(TimberSizeClass::StaticClassInfo());
  reg(TimberGradeClass::StaticClassInfo());
  reg(ManufacturedCodeClass::StaticClassInfo());
  reg(TimberIBeamCodeClass::StaticClassInfo());
  reg(TimberZorIredResultsClass::StaticClassInfo());
  reg(TimberZorIredWorkingStressResultsClass::StaticClassInfo());
  reg(TimberZorIredLimitStateResultsClass::StaticClassInfo());
  reg(TimberZorIredCodeClass::StaticClassInfo());
  reg(TimberMaterialClass::StaticClassInfo());
  reg(VeskCommonTimberDataClass::StaticClassInfo());
  reg(VeskTimberLaminationClass::StaticClassInfo());
  reg(VeskTimberMaterialCollectionClass::StaticClassInfo());
  reg(VeskMaterialCollectionClass::StaticClassInfo());
}
