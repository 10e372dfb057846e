/*
 * Hands the class info of the member's part classes to VeskObjectClass::RegisterClass in one plain
 * run, with no branch, result or state of its own. The point of such a table is that code holding
 * just a class info or a stream can get an object of the right class. The rigid data works that
 * way: it asks CreateInstance for the class of its axis and has RestoreFromStream make parked
 * bearings and stiffeners again. A new part class that is to be created or read in this manner
 * needs its entry here, run before the first such call.
 */
#include "VeskCompMemberPartsRegistration.h"

#include "CalcMemberRigidData.h"
#include "VeskClickResult.h"
#include "VeskCompFastener.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberWebStiffner.h"
#include "VeskCompSupport.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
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

// Module by module in the order the member's classes were always
// registered: supports, rigid data, grid, member, loads, nodes, spans.
void RegisterCompMemberPartClasses() {
  VeskObjectClass::RegisterClass(VeskCompSupportClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberSupportClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberXSupportClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberYSupportClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompAxialMemberSupportClass::StaticClassInfo());
  // Rigid data and their parts.
  VeskObjectClass::RegisterClass(VeskCompFastenerClass::StaticClassInfo());
  // The common bearing class has its own entry beside the up and down forms. Those two forms, with
  // the web stiffener, are what a rigid point owns and what it restores from snapshots after
  // parking.
  VeskObjectClass::RegisterClass(VeskCompMemberBearingClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberBearingUpClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberBearingDownClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberWebStiffnerClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CombCalcMemberRigidDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CalcMemberRigidDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberRigidDataClass::StaticClassInfo());
  // The X and Y forms differ in what onXAxis returns. CreateMemberRigidData falls back to the
  // plain rigid data class when CreateInstance gives it nothing usable, and that class answers
  // true, so a Y point made by the fallback would count as lying on the X axis.
  VeskObjectClass::RegisterClass(VeskCompMemberXRigidDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberYRigidDataClass::StaticClassInfo());
  // Load-sharing grid and result-table clicks.
  VeskObjectClass::RegisterClass(VeskCompMemberGridElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskClickResultClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompClickResultClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZoziRuvururClickResultClass::StaticClassInfo());
  // The member.
  VeskObjectClass::RegisterClass(MemberDrawing3DDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberClass::StaticClassInfo());
  // Member loads, the loads of imported frames and the single loads.
  VeskObjectClass::RegisterClass(VeskCompCombinationMultipliersClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompFrameCommonLoadClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompFrameMemberSpanLoadClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompFrameLoadClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompFrameLoadCombinationClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberLoadClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberSingleLoadClass::StaticClassInfo());
  // The X and Y collections add no data to this base, so the class of the object is what tells the
  // two axes apart. Each therefore needs an entry of its own.
  VeskObjectClass::RegisterClass(VeskCompMemberLoadCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberLoadXCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberLoadYCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberSingleLoadCollectionClass::StaticClassInfo());
  // Member nodes and frame nodes.
  VeskObjectClass::RegisterClass(VeskCompNodeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompFrameNodeClass::StaticClassInfo());
  // Spans of members and of imported frames.
  VeskObjectClass::RegisterClass(VeskCompMemberSpanClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompFrameSectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberXSpanClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompMemberYSpanClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskCompFrameMemberSpanClass::StaticClassInfo());
}
