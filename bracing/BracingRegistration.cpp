/*
 * Registers the wall bracing and framing plan classes with VeskObjectClass, one class info record
 * at a time, and ends with the bracing job module. RegisterBracingClasses is the entry point and
 * goes through its list once per process, while the small Register helper hands each record on.
 * The beam and column registration runs before the list and the job module after it, so the
 * module's row is added when the bracing classes are already known. The list is kept by hand:
 * nothing ties the included headers to the calls, so a class left out still compiles.
 */
#include "BracingRegistration.h"

#include "VeskBeamColumnRegistration.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingCommonVoid.h"
#include "VeskBracingFastener.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingFloorDataOld.h"
#include "VeskBracingImportData.h"
#include "VeskBracingVoidLabelCollection.h"
#include "VeskBracingJunction.h"
#include "VeskBracingNoggingRules.h"
#include "VeskBracingWallOpeningStudRules.h"
#include "VeskBracingWallFastener.h"
#include "VeskBracingWallStudRules.h"
#include "VeskBracingWallData.h"
#include "VeskBracingNode.h"
#include "VeskDraftNode.h"
#include "VeskDraftLine.h"
#include "VeskBracingSpanGroup.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftSpan.h"
#include "VeskDraftSupport.h"
#include "VeskDraftDimension.h"
#include "VeskDraftNotes.h"
#include "VeskPipe.h"
#include "VeskBracingModel.h"
#include "VeskBracingModelLoad.h"
#include "VeskBracingStudDefaultData.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskObject.h"
#include "VoidDataSet.h"
#include "WallDataSet.h"

namespace bracing_registration {

// Shortens the long list below to one name per line. It sits in a named namespace because a plain
// global Register with the same parameter could clash at link time with one defined in another
// source file.
void Register(const VeskClassInfo& info) { VeskObjectClass::RegisterClass(info); }

}  // namespace bracing_registration

// May be called from any start-up path and more than once: the first call does the work and later
// ones return at once. A program that creates or loads bracing objects by their registered class
// should call it beforehand. To add a class, include its header and give it one line in the group
// it belongs to.
void RegisterBracingClasses() {
  // Initialised with a constant, so the flag is valid even if the first call comes while other
  // static objects are still being set up.
  static bool done = false;
  if (done) return;
  // Set before the work, not after it, so a call that finds its way back here during registration
  // returns instead of running the list again. It also means that a run cut short by an exception
  // is not repeated.
  done = true;
  // Called here so that a caller needs only this one function. The start-up benchmark's home maker
  // calls the beam and column registration itself and then this function, so that registration has
  // to bear being called twice.
  RegisterBeamColumnClasses();
  using bracing_registration::Register;
  // Wall bracing: fasteners, the library void types and data sets.
  Register(MatchMissingFastenerClass::StaticClassInfo());
  Register(MatchMissingfastenerGroupClass::StaticClassInfo());
  Register(VeskBracingFastenerClass::StaticClassInfo());
  Register(VeskBracingFastenerGroupClass::StaticClassInfo());
  Register(VeskBracingWallFastenerClass::StaticClassInfo());
  Register(VeskBracingCommonVoidClass::StaticClassInfo());
  Register(VeskBracingCommonWallBracingClass::StaticClassInfo());
  Register(VeskBracingCommonWallOpeningClass::StaticClassInfo());
  Register(VoidDataSetClass::StaticClassInfo());
  Register(WallDataSetClass::StaticClassInfo());
  // Wall bracing: the framing rules of wall faces and openings.
  Register(VeskBracingWallStudRulesClass::StaticClassInfo());
  Register(VeskBracingJunctionClass::StaticClassInfo());
  Register(VeskBracingJunctionRowClass::StaticClassInfo());
  Register(VeskBracingNoggingRulesClass::StaticClassInfo());
  Register(VeskBracingWallNoggingRulesClass::StaticClassInfo());
  Register(VeskBracingWallOpeningTopNoggingRulesClass::StaticClassInfo());
  Register(VeskBracingWallOpeningBottomNoggingRulesClass::StaticClassInfo());
  Register(VeskBracingNoggingRowClass::StaticClassInfo());
  Register(VeskBracingWallOpeningStudRulesClass::StaticClassInfo());
  // Wall bracing: walls, their leaves and heights, panels and openings.
  Register(VeskBracingWallSolidLineClass::StaticClassInfo());
  Register(VeskBracingCommonWallDataClass::StaticClassInfo());
  Register(VeskWallPointClass::StaticClassInfo());
  Register(VeskBracingWallDataClass::StaticClassInfo());
  Register(VeskBracingInWallSolidLineClass::StaticClassInfo());
  Register(VeskBracingOutWallSolidLineClass::StaticClassInfo());
  Register(VeskBracingOutWallDataClass::StaticClassInfo());
  Register(VeskBracingInWallDataClass::StaticClassInfo());
  Register(VeskBracingWallEdgeClass::StaticClassInfo());
  Register(VeskBracingWallTopEdgeClass::StaticClassInfo());
  Register(VeskBracingWallBottomEdgeClass::StaticClassInfo());
  Register(VeskBracingWallHeightClass::StaticClassInfo());
  Register(VeskBracingOutWallHeightClass::StaticClassInfo());
  Register(VeskBracingInWallHeightClass::StaticClassInfo());
  Register(VeskBracingVoidClass::StaticClassInfo());
  Register(VeskBracingWallBracingClass::StaticClassInfo());
  Register(VeskBracingWallOpeningClass::StaticClassInfo());
  Register(VeskBracingIntersectionClass::StaticClassInfo());
  Register(VeskBracingFloorDataClass::StaticClassInfo());
  Register(VeskBracingVoidLabelClass::StaticClassInfo());
  Register(VeskBracingVoidLabelCollectionClass::StaticClassInfo());
  Register(VeskBracingLabelCollectionClass::StaticClassInfo());
  Register(VeskOpeningLabelCollectionClass::StaticClassInfo());
  Register(VeskBracingVoidLabelSelectionDataCollectionClass::StaticClassInfo());
  // The framing plan: nodes.
  Register(VeskDraftNodeClass::StaticClassInfo());
  Register(VeskDraftSpanNodeClass::StaticClassInfo());
  Register(VeskConstructionSpanNodeClass::StaticClassInfo());
  // Only the pipe's node belongs to this group; the pipe itself is registered with the members
  // further down.
  Register(VeskPipeNodeClass::StaticClassInfo());
  Register(VeskBracingNodeClass::StaticClassInfo());
  Register(VeskDraftLineClass::StaticClassInfo());
  // The document and its settings.
  Register(VeskBracingModelSystemDataClass::StaticClassInfo());
  // Registered in its own right beside VeskBracingFloorDataClass: the two are separate classes
  // with separate records, and neither line stands in for the other.
  Register(VeskBracingFloorDataOldClass::StaticClassInfo());
  Register(VeskBracingImportNodeClass::StaticClassInfo());
  Register(VeskBracingImportSpanClass::StaticClassInfo());
  Register(VeskBracingImportDataClass::StaticClassInfo());
  Register(VeskBracingModelClass::StaticClassInfo());
  // The framing plan: the library, stud default data, materials.
  Register(VeskBracingCommonDataCollectionClass::StaticClassInfo());
  Register(VeskBracingStudDefaultDataClass::StaticClassInfo());
  Register(VeskBracingCommonStudDefaultDataCollectionClass::StaticClassInfo());
  // Written without template arguments, so this names one concrete type with its own record,
  // whatever the word Template in it suggests.
  Register(VeskBracingStudDefaultDataCollectionTemplateClass::StaticClassInfo());
  Register(VeskBracingStudDefaultDataCollectionClass::StaticClassInfo());
  Register(VeskDraftSpanMaterialDataClass::StaticClassInfo());
  Register(VeskDraftFlooringMaterialDataClass::StaticClassInfo());
  // The framing plan: members, their supports, the other plan items.
  Register(VeskDraftSupportClass::StaticClassInfo());
  Register(VeskDraftCommonSpanClass::StaticClassInfo());
  Register(VeskDraftSpanClass::StaticClassInfo());
  Register(VeskDraftWallSpanClass::StaticClassInfo());
  Register(VeskDraftWallUserSpanClass::StaticClassInfo());
  Register(VeskBracingFlooringClass::StaticClassInfo());
  Register(VeskBracingSpanGroupClass::StaticClassInfo());
  Register(VeskDraftBlockingClass::StaticClassInfo());
  Register(VeskConstructionSpanClass::StaticClassInfo());
  Register(VeskPipeClass::StaticClassInfo());
  Register(VeskDraftDimensionHorizontalDataClass::StaticClassInfo());
  Register(VeskDraftDimensionVerticalDataClass::StaticClassInfo());
  Register(VeskDraftDimensionAlignedDataClass::StaticClassInfo());
  Register(VeskDraftDimensionClass::StaticClassInfo());
  Register(VeskDraftNotesHandleClass::StaticClassInfo());
  Register(VeskDraftNotesTextLineClass::StaticClassInfo());
  Register(VeskDraftLeaderLineClass::StaticClassInfo());
  Register(VeskDraftNotesClass::StaticClassInfo());
  // The job loads and creates its bracing model through the module's row.
  RegisterBracingJobModule();
}
