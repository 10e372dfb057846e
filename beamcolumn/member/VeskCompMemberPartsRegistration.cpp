#include "VeskCompMemberPartsRegistration.h"

#include "CalcMemberRigidData.h"
#include "VeskClickResult.h"
#include "VeskCompFastener.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberWebStiffner.h"
#include "VeskCompSupport.h"
#include "VeskCompFrameLoad.h"
#include "VeskCompFrameLoadCombination.h"
#include "VeskCompFrameMemberSpan.h"
#include "VeskCompFrameNode.h"
#include "VeskCompFrameSection.h"
#include "VeskCompNode.h"
#include "VeskCompCombinationMultipliers.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberSingleLoad.h"
#include "VeskCompMemberSingleLoadCollection.h"

void RegisterCompMemberPartClasses() {
  // Supports.
  VeskObjectClass::RegisterClass(VeskCompSupportClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberSupportClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberXSupportClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberYSupportClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompAxialMemberSupportClass::StaticClassInfo());
  // Rigid data and their parts.
  VeskObjectClass::RegisterClass(VeskCompFastenerClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberBearingClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberBearingUpClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberBearingDownClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberWebStiffnerClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberRigidDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberXRigidDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberYRigidDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CombCalcMemberRigidDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CalcMemberRigidDataClass::StaticClassInfo());
  // Load-sharing grid and result-table clicks.
  VeskObjectClass::RegisterClass(VeskCompMemberGridElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskClickResultClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompClickResultClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZoziRuvururClickResultClass::StaticClassInfo());
  // Member loads and the single loads of their patterns.
  VeskObjectClass::RegisterClass(VeskCompCombinationMultipliersClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberLoadClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberSingleLoadClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberLoadCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberLoadXCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberLoadYCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberSingleLoadCollectionClass::StaticClassInfo());
  // Member nodes and the parts of imported frame models.
  VeskObjectClass::RegisterClass(VeskCompNodeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompFrameCommonLoadClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompFrameLoadClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompFrameMemberSpanLoadClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompFrameLoadCombinationClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompFrameNodeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompFrameMemberSpanClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompFrameSectionClass::StaticClassInfo());
}
