#include "BracingRegistration.h"

#include "VeskBeamColumnRegistration.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingCommonVoid.h"
#include "VeskBracingFastener.h"
#include "VeskBracingStudDefaultData.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskObject.h"
#include "VoidDataSet.h"

namespace bracing_registration {

void Register(const VeskClassInfo& info) { VeskObjectClass::RegisterClass(info); }

}  // namespace bracing_registration

void RegisterBracingClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterBeamColumnClasses();
  using bracing_registration::Register;
  // Wall bracing: fasteners, the library void types and data sets.
  Register(MatchMissingFastenerClass::StaticClassInfo());
  Register(MatchMissingfastenerGroupClass::StaticClassInfo());
  Register(VeskBracingFastenerClass::StaticClassInfo());
  Register(VeskBracingFastenerGroupClass::StaticClassInfo());
  Register(VeskBracingCommonVoidClass::StaticClassInfo());
  Register(VeskBracingCommonWallBracingClass::StaticClassInfo());
  Register(VeskBracingCommonWallOpeningClass::StaticClassInfo());
  Register(VoidDataSetClass::StaticClassInfo());
  // The framing plan: the library, stud default data, materials.
  Register(VeskBracingCommonDataCollectionClass::StaticClassInfo());
  Register(VeskBracingStudDefaultDataClass::StaticClassInfo());
  Register(VeskBracingCommonStudDefaultDataCollectionClass::StaticClassInfo());
  Register(VeskBracingStudDefaultDataCollectionTemplateClass::StaticClassInfo());
  Register(VeskBracingStudDefaultDataCollectionClass::StaticClassInfo());
  Register(VeskDraftSpanMaterialDataClass::StaticClassInfo());
  Register(VeskDraftFlooringMaterialDataClass::StaticClassInfo());
}
