/*
 * Makes the connection classes known to the object registry and connects the job to the bolt and
 * weld libraries. RegisterConnectionClasses first runs the model's own registration, then hands
 * over the class information of each type, then sets one loader per shared library and finally
 * registers the job module. The work is done once per program run; later calls return at once. A
 * new class that has to be found through the registry needs its own line here as well as its
 * header.
 */
#include "VeskConnectionRegistration.h"

#include "BoltData.h"
#include "BoltDataSet.h"
#include "CapPlateBoltBottomData.h"
#include "CapPlateBoltTopData.h"
#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "BoltElement.h"
#include "JointCircleWeldElement.h"
#include "JointColumnEndPlateElement.h"
#include "JointPlateElement.h"
#include "JointRafterCapPlateElement.h"
#include "JointStiffenerElement.h"
#include "JointCleatElement.h"
#include "JointCleatWeldElement.h"
#include "JointColumnElement.h"
#include "JointColumnHaunchWeldElement.h"
#include "JointColumnWeldElement.h"
#include "JointEndPlateWeldElement.h"
#include "JointHaunchElement.h"
#include "JointRafterCapPlateWeldElement.h"
#include "JointRafterElement.h"
#include "JointRafterHaunchWeldElement.h"
#include "JointRafterWeldElement.h"
#include "JointSteelDataFromComp.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "ReactioData.h"
#include "StiffenerData.h"
#include "WeldData.h"
#include "VeskBoltCollection.h"
#include "VeskModelRegistration.h"
#include "VeskWeldCollection.h"
#include "WeldDataSet.h"
#include "ZoziRuvururCalculationData.h"
#include "ZoziRuvururCriticalFactors.h"
#include "ZoziRuvururCommonDataCollection.h"
#include "ZoziRuvururCommonModelCollection.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"
#include "ZoziRuvururModelLoad.h"
#include "ZoziRuvururModelSystemData.h"

namespace {
// Needed as an adapter: LoadBoltCollection returns a pointer to the bolt collection, and a
// function with that return type cannot stand in for one returning the base model pointer. The
// result is converted and ownership passes to the caller. Nothing is caught here, so an absent
// file gives an empty library, while an unreadable, damaged or too new one raises its exception
// through this function.
std::unique_ptr<VeskBaseModelClass> LoadJobBoltLibrary(const QString& folder) { return LoadBoltCollection(folder); }
// The same conversion for the weld library; the folder is passed on unchanged.
std::unique_ptr<VeskBaseModelClass> LoadJobWeldLibrary(const QString& folder) { return LoadWeldCollection(folder); }
}  // namespace

void RegisterConnectionClasses() {
  // Lives as long as the program and is shared by all callers. It is a plain flag without a lock,
  // so the first call should be finished before another thread can make one.
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call that comes back here during registration returns instead
  // of registering everything a second time.
  done = true;
  // Runs before the connection classes, so whatever it registers is already in place when the
  // lines below add to it.
  RegisterModelClasses();
  // bolt sizes
  VeskObjectClass::RegisterClass(VeskBoltLengthClass::StaticClassInfo());
  // The bolt types have no include of their own above; they arrive through VeskBoltCollection.h,
  // which includes the bolt group header and, through it, the bolt header.
  VeskObjectClass::RegisterClass(BoltDataSetClass::StaticClassInfo());
  // A bolt group writes its bolts as child objects and takes them back in RestoreObject, so the
  // bolt class has to be known alongside the group that owns it.
  VeskObjectClass::RegisterClass(VeskBoltClass::StaticClassInfo());
  // bolt groups
  VeskObjectClass::RegisterClass(MatchMissingLengthClass::StaticClassInfo());
  // These belong to the user's answers for missing bolt names, which the bolt collection keeps in
  // a list of its own beside groups and grades. Their header also comes in through
  // VeskBoltCollection.h.
  VeskObjectClass::RegisterClass(MatchMissingBoltClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MatchMissingBoltGroupClass::StaticClassInfo());
  // Grades and groups are both children of the bolt collection. A group refers to its grade by
  // name and looks it up in FixUp, so the order of these two lines does not affect that link.
  VeskObjectClass::RegisterClass(VeskBoltGradeClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskBoltGroupClass::StaticClassInfo());
  // calculation results
  VeskObjectClass::RegisterClass(ZoziRuvururResultInfoClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZoziRuvururCriticalFactorsClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZoziRuvururCalculationRecordClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZoziRuvururCalculationDataClass::StaticClassInfo());
  // welds
  VeskObjectClass::RegisterClass(WeldDataSetClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskWeldClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(MatchMissingWeldClass::StaticClassInfo());
  // The weld collection is registered here with its parts, whereas the bolt collection has a
  // heading of its own below. Both are also the types behind the two loaders set at the end.
  VeskObjectClass::RegisterClass(VeskWeldCollectionClass::StaticClassInfo());
  // bolt library
  VeskObjectClass::RegisterClass(VeskBoltCollectionClass::StaticClassInfo());

  // joint parts
  VeskObjectClass::RegisterClass(BoltDataClass::StaticClassInfo());
  // Several classes can share one header: there is no include named after this class or the next
  // one. Look for the declaration in the related headers before adding an include.
  VeskObjectClass::RegisterClass(BoltTopDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(BoltBottomDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CapPlateBoltTopDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CapPlateBoltBottomDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(WeldDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(FlangeWeldDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(WebWeldDataClass::StaticClassInfo());
  // Plate, stiffener and cap plate types are listed one by one. Registering a general type does
  // not register the more specific ones, so each needs its own line.
  VeskObjectClass::RegisterClass(EndPlateDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ColumnEndPlateDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(RafterEndPlateDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(DoublerPlateDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(DoublerPlateTopDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(DoublerPlateBottomDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(StiffenerDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CapPlateDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CapPlateColumnDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CapPlateRafterDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(RafterCapPlateDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ReactioDataClass::StaticClassInfo());
  // joint member steel data
  VeskObjectClass::RegisterClass(ConnectCommonSteelDataClass::StaticClassInfo());
  // Column, rafter, haunch and cleat data each have their own entry, in addition to the common
  // steel data class above.
  VeskObjectClass::RegisterClass(ColumnSteelDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(RafterSteelDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(HaunchSteelDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ColumnHaunchSteelDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(RafterHaunchSteelDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(CleatSteelDataClass::StaticClassInfo());
  // links to beam/column members
  VeskObjectClass::RegisterClass(SteelDataFromCompClass::StaticClassInfo());
  // The column, rafter and joint variants are separate entries too; leaving one out would not be
  // noticed when compiling, as nothing here checks the list for completeness.
  VeskObjectClass::RegisterClass(ColumnSteelDataFromCompClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(RafterSteelDataFromCompClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointSteelDataFromCompClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointSteelDataFromCompNodeClass::StaticClassInfo());
  // joint, member
  VeskObjectClass::RegisterClass(ZoziRuvururJointClass::StaticClassInfo());
  // joint 3D elements (never saved; registered for snapshots by name)
  VeskObjectClass::RegisterClass(JointElementClass::StaticClassInfo());
  // Because snapshots find these elements by name, a new element class needs a line here even
  // though it is never written to a job file.
  VeskObjectClass::RegisterClass(JointRafterEndPlateElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointColumnEndPlateElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointPlateElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointTopPlateElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointBottomPlateElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointStiffenerElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointTBStiffenerElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointTopStiffenerElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointBottomStiffenerElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointDiagonalStiffenerElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointRafterCapPlateElementClass::StaticClassInfo());
  // The parts of a bolt, such as head, shaft, nut and threads, are element classes in their own
  // right and are registered separately from the bolt element.
  VeskObjectClass::RegisterClass(BoltElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(BoltHeadElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(BoltShaftElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(BoltThreadShaftElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(BoltNutElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ThreadElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(BoltThreadElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(BoltNutThreadElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointColumnElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointColumnTopElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointColumnBottomElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointColumnWebElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointColumnTopCutElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointColumnBottomCutElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointColumnSingleElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointRafterElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointRafterTopElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointRafterBottomElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointRafterWebElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointRafterTopCutElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointRafterBottomCutElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointRafterSingleElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointHaunchElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointHaunchWebElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointRafterHaunchElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointColumnHaunchElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointRafterHaunchWebElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointColumnHaunchWebElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointCleatElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointCleatSingleElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointCleatRafterElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointCleatColumnElementClass::StaticClassInfo());
  // weld elements: one class per family, the weld's place a field
  VeskObjectClass::RegisterClass(JointColumnWeldElementClass::StaticClassInfo());
  // Since the place of a weld is a field, a further weld position within a family needs no new
  // line; only a new family does.
  VeskObjectClass::RegisterClass(JointColumnHaunchWeldElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointRafterWeldElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointRafterHaunchWeldElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointRafterCapPlateWeldElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointCleatWeldElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointEndPlateWeldElementClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(JointCircleWeldElementClass::StaticClassInfo());
  // The member is not a weld element; it closes the registrations before the common libraries and
  // the model.
  VeskObjectClass::RegisterClass(ZoziRuvururMemberClass::StaticClassInfo());
  // common libraries, model
  VeskObjectClass::RegisterClass(ZoziRuvururCommonModelCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZoziRuvururCommonDataCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZoziRuvururModelSystemDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZoziRuvururModelClass::StaticClassInfo());

  // Passes the address of the adapter, not a loaded library, so the folder is supplied later by
  // whoever calls it. The key and the function must match: the slot for bolts has to deliver a
  // bolt collection.
  SetJobSharedLibraryLoader(jsl_Bolt, &LoadJobBoltLibrary);
  SetJobSharedLibraryLoader(jsl_Weld, &LoadJobWeldLibrary);
  // Comes last, when the classes are registered and both library loaders are set, so the job
  // module is announced with everything above already in place.
  RegisterConnectJobModule();
}
