#pragma once
// The snapshot command of a dialog: one object of the data as it was when
// the dialog opened, put back when the dialog is cancelled.
#include <QStringList>

#include "VeskUndoRedo.h"

class VeskMemberClass;
class VeskObjectClass;

enum VeskUndoRedoEditorsTypeSet : int {
  urest_LoadCombinationFactors = 0,
  urest_LoadCombinationFactorsR = 1,
  urest_CommonDataCollection = 2,
  urest_CompCommonDataCollection = 3,
  urest_CompWindData = 4,
  urest_VeskMember = 5,
  urest_VeskMembers = 6,
  urest_VeskCompMFMembers = 7,
  urest_CompMemberSpan = 8,
  urest_CompMemberHole = 9,
  urest_CompMemberSupport = 10,
  urest_TimberData = 11,
  urest_SteelData = 12,
  urest_ConcreteData = 13,
  urest_STDFormCollection = 14,
  urest_MaterialCollection = 15,
  urest_MaterialCollectionTimberMaterials = 16,
  urest_MaterialCollectionSteelMaterials = 17,
  urest_MaterialCollectionConcreteMaterials = 18,
  urest_MaterialCollectionTimberTreatments = 19,
  urest_MaterialCollectionSteelTreatments = 20,
  urest_MaterialCollectionConcreteTreatments = 21,
  urest_BoltCollection = 22,
  urest_WeldCollection = 23,
  urest_VeskModel = 24,
  urest_VeskModelSchedules = 25,
  urest_VeskMemberSchedules = 26,
  urest_VeskMemberRevisions = 27,
  urest_FrameModel = 28,
  urest_FrameModels = 29,
  urest_TimberMaterial = 30,
  urest_TimberMaterialTreatments = 31,
  urest_TimberDataTreatments = 32,
  urest_SteelMaterial = 33,
  urest_SteelMaterialTreatments = 34,
  urest_SteelDataTreatments = 35,
  urest_ConcreteMaterial = 36,
  urest_ConcreteMaterialTreatments = 37,
  urest_ConcreteDataTreatments = 38,
  urest_CrossingData = 39,
  urest_FaciaData = 40,
  urest_NaturalFrequency = 41,
  urest_HaunchData = 42,
  urest_CopeData = 43,
  urest_BearingFastener = 44,
  urest_MaterialData = 45,
  urest_CurvedBeamData = 46,
  urest_TimberReinforcementData = 47,
  urest_ConcreteReinforcement = 48,
  urest_ConcreteBarGroup = 49,
  urest_ClientCollection = 50,
  urest_VeskJob = 51,
  // The footing dialogs' snapshots (see DodeDizuEditorsCommand).
  urest_FootSoilStrataData = 52,
  urest_FootSoilData = 53,
  urest_FootMember = 54,
  urest_FootLoadCollection = 55,
  // The item tree of a front page (see ZuviVeduvEditorsCommand).
  urest_FrontPageItem = 56,
  // The bracing and framing-plan dialogs' snapshots (see
  // VeskBracingEditorsCommand), from the whole bracing library on.
  urest_BracingCommonDataCollection = 57,
  urest_BracingVoid = 58,
  urest_BracingLabelSelectionData = 59,
  urest_BracingBracingLabelCollection = 60,
  urest_BracingOpeningLabelCollection = 61,
  urest_BracingWallData = 62,
  urest_BracingWallDefinition = 63,
  urest_BracingFloors = 64,
  urest_BracingFloor = 65,
  urest_BracingFloorings = 66,
  urest_BracingFlooring = 67,
  urest_DrawingPlanes = 68,
  urest_DraftNotes = 69,
  urest_BracingNodes = 70,
  urest_DraftSpanMaterialDataList = 71,
  urest_BracingSpanGroups = 72,
  urest_BracingSpanGroup = 73,
  urest_DraftSpanMaterialData = 74,
  urest_DraftFlooringMaterialDataList = 75,
  urest_DraftFlooringMaterialData = 76,
  urest_DraftSpans = 77,
  urest_DraftSpan = 78,
  urest_DraftNode = 79,
  urest_DraftDimension = 80,
  urest_ConstructionSpans = 81,
  urest_DraftBlocking = 82,
  // The connection dialogs' snapshots (see ZoziRuvururEditorsCommand).
  urest_ConnectMember = 83,
  urest_ConnectMemberDataFromComp = 84,
  urest_ModelSystemData = 86,
  urest_CommonModelSystemData = 87,
  urest_VeskRevision = 88,
  // The module's default member models (groups and models), not saved in
  // the job: the dialogs that edit them put them back on Cancel.
  urest_CommonModelCollection = 89,
  // The plan's pipe editor: the current pipe.
  urest_DraftPipe = 90,
};

class VeskEditorsCommand : public VeskCommand {
 public:
  VeskEditorsCommand(VeskObjectClass* object, int editorsType);

  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;
  // Takes the snapshot of the object the kind names; nothing for a kind
  // that does not fit the object.
  void SetUndoValue(VeskObjectClass* object);
  // Takes as the snapshot of the object one taken earlier of it by
  // SetUndoValue, for a caller that knows nothing has changed since.
  void AdoptUndoValue(VeskObjectClass* object, const VeskMemoryStream& taken);
  bool hasSnapshot() const { return p_Object != nullptr; }

  int p_EditorsType;
  QStringList p_List;
  QString p_SourceMarkName;
  // Off for a caller whose mark holds state its snapshot bytes do not
  // show (trial sizes): the whole-mark snapshot is always read back.
  bool p_KeepUnchangedMark = true;

 private:
  bool SaveMaterialSnapshot(VeskObjectClass* object);
  void RestoreMaterialSnapshot();
  bool SaveModelSnapshot(VeskObjectClass* object);
  void RestoreModelSnapshot();

  VeskObjectClass* p_Object = nullptr;
  // The material or member the snapshot was taken of, found again by name.
  QString p_SnapshotName;
};

// Puts a mark back from a snapshot of it (SaveIt) taken after its model's
// DoBeforeUndoRedo. With keepUnchanged, a mark with nothing changed since
// keeps its results and is left as it is (false); a beam/column mark read back that held results
// and reads calculated is set to calculate, as the snapshot holds none.
bool PutBackMarkSnapshot(VeskMemberClass& member, VeskMemoryStream& taken, bool keepUnchanged = true);
