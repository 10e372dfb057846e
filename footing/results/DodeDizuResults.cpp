// The footing's result containers.
#include "DodeDizuCalculationData.h"
#include "DodeDizuCriticalFactors.h"
#include "DodeDizuStore.h"

VESK_CLASS_IMPL(DodeDizuLocalCombinationDataClass, VeskObjectClass)
VESK_CLASS_IMPL(DodeDizuSkinFrictionCalculationDataClass, VeskObjectClass)
VESK_CLASS_IMPL(DodeDizuCriticalFactorsClass, VeskObjectClass)
VESK_CLASS_IMPL(DodeDizuCombinationDataClass, VeskObjectClass)
VESK_CLASS_IMPL(DodeDizuCalculationDataClass, VeskObjectClass)

VESK_LEVEL_SNAPSHOT(DodeDizuLocalCombinationDataClass, VeskObjectClass, localData)
VESK_LEVEL_SNAPSHOT(DodeDizuSkinFrictionCalculationDataClass, VeskObjectClass, layerData)
VESK_LEVEL_SNAPSHOT(DodeDizuCriticalFactorsClass, VeskObjectClass, factorsData)
VESK_LEVEL_SNAPSHOT(DodeDizuCombinationDataClass, VeskObjectClass, resultData)

DodeDizuCombinationDataClass::DodeDizuCombinationDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // Called here so that both local results and the actions exist from construction on; their
  // getters hand out the pointers without a check. Inside a constructor the call reaches this
  // class's own version, even for a derived object.
  CreateLists();
}

DodeDizuCombinationDataClass::~DodeDizuCombinationDataClass() = default;

void DodeDizuCombinationDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // The old children are destroyed as the new ones take their place, so pointers fetched earlier
  // through localDataX(), localDataY() or loadCombinationData() no longer hold after this call.
  p_LocalX = std::make_unique<DodeDizuLocalCombinationDataClass>(this);
  p_LocalY = std::make_unique<DodeDizuLocalCombinationDataClass>(this);
  p_Actions = std::make_unique<DodeDizuMemberLoadCombinationDataClass>(this);
  p_Layers.Clear();
  // The count decides whether a restored local result becomes X or Y. Left at 2 from an earlier
  // restore, it would keep the next pair out of both places.
  p_RestoredLocals = 0;
}

bool DodeDizuCombinationDataClass::calculatedOk() const {
  const DodeDizuCombinationDataSaveDataType& r = resultData;
  return !(r.BearingFailure || r.PressureFailureTop || r.PressureFailureBottom || r.UpliftFailure ||
           r.SlidingFailure);
}

QString DodeDizuCombinationDataClass::combinationName() const {
  const QString stored = name();
  if (stored.isEmpty()) return QStringLiteral("DL");
  // A name such as "dl" comes back as "dl", without a prefix, while "Wind" gives "DL+Wind".
  if (VeskSameText(stored, u"DL")) return stored;
  return QStringLiteral("DL+") + stored;
}

double DodeDizuCombinationDataClass::frictionCapacity() const {
  // Summed afresh from the layers on each call: layers of 12 and 8 kN give 20, and no layers give
  // 0.
  double total = 0;
  for (const auto& layer : p_Layers) total += layer->layerData.FrictionCapacity;
  return total;
}

// Areas, pressures, ratios and failure flags keep their previous values until a calculation
// overwrites them.
void DodeDizuCombinationDataClass::ResetDimensions() {
  resultData.Diameter = 0;
  resultData.Bredth = 0;
  resultData.UpDiameter = 0;
  resultData.UpBredth = 0;
  resultData.UpFootingDepth = 0;
  resultData.WeightConc = 0;
}

DodeDizuSkinFrictionCalculationDataClass* DodeDizuCombinationDataClass::CreateAndAddSkinFriction() {
  return DodeDizuAppendNew(p_Layers, this);
}

void DodeDizuCombinationDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // X must go before Y, because RestoreObject tells the two apart only by their order in the
  // stream.
  p_LocalX->SaveIt(stream);
  p_LocalY->SaveIt(stream);
  p_Actions->SaveIt(stream);
  VeskSaveItems(p_Layers, stream);
  VeskObjectClass::SaveItObjects(stream);
}

void DodeDizuCombinationDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  child->setParent(this);
  // The first local result replaces X and the second Y. A further one fails the count test and
  // goes on to the branches below.
  if (child->IsA(DodeDizuLocalCombinationDataClass::StaticClassInfo()) && p_RestoredLocals < 2) {
    (p_RestoredLocals++ == 0 ? p_LocalX : p_LocalY) = TakeAs<DodeDizuLocalCombinationDataClass>(child);
  } else if (child->IsA(DodeDizuMemberLoadCombinationDataClass::StaticClassInfo())) {
    p_Actions = TakeAs<DodeDizuMemberLoadCombinationDataClass>(child);
  } else if (!VeskTakeChild(p_Layers, child, this)) {
    // A child that the layer list did not take is still owned here and passes to the base class.
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

DodeDizuCalculationDataClass::DodeDizuCalculationDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

DodeDizuCalculationDataClass::~DodeDizuCalculationDataClass() = default;

void DodeDizuCalculationDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  ClearCombinationData();
}

DodeDizuCombinationDataClass* DodeDizuCalculationDataClass::CreateAndAddCombinationData() {
  return DodeDizuAppendNew(p_Results, this);
}

void DodeDizuCalculationDataClass::ClearCombinationData() {
  // Dropped before the list is cleared, since it points at a result that the list owns.
  p_Current = nullptr;
  p_Results.Clear();
}

DodeDizuCombinationDataClass* DodeDizuCalculationDataClass::currentCombinationData() const {
  // Positions count from 1, so an index above 0 means the pointer is still in the list. A result
  // set from elsewhere is ignored and the first one is returned.
  if (p_Current && p_Results.IndexOf(p_Current) > 0) return p_Current;
  return p_Results.isEmpty() ? nullptr : p_Results.GetItem(1);
}

bool DodeDizuCalculationDataClass::Any(bool DodeDizuCombinationDataSaveDataType::*flag) const {
  // The member pointer selects which flag to read, so one loop serves all the flag queries. It
  // stops at the first result with the flag set and gives false for an empty list.
  for (const auto& result : p_Results)
    if (result->resultData.*flag) return true;
  return false;
}

bool DodeDizuCalculationDataClass::bearingFailure() const { return Any(&DodeDizuCombinationDataSaveDataType::BearingFailure); }
bool DodeDizuCalculationDataClass::upliftFailure() const { return Any(&DodeDizuCombinationDataSaveDataType::UpliftFailure); }
bool DodeDizuCalculationDataClass::slidingFailure() const { return Any(&DodeDizuCombinationDataSaveDataType::SlidingFailure); }
bool DodeDizuCalculationDataClass::pressureFailureTop() const {
  return Any(&DodeDizuCombinationDataSaveDataType::PressureFailureTop);
}
bool DodeDizuCalculationDataClass::pressureFailureBottom() const {
  return Any(&DodeDizuCombinationDataSaveDataType::PressureFailureBottom);
}
bool DodeDizuCalculationDataClass::skinFrictionDominant() const {
  return Any(&DodeDizuCombinationDataSaveDataType::SkinFrictionDominant);
}

bool DodeDizuCalculationDataClass::calculatedOk() const {
  for (const auto& result : p_Results)
    if (!result->calculatedOk()) return false;
  return true;
}

void DodeDizuCalculationDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // The current result is not written, so a new object restored from this stream reports its first
  // result until another is set.
  VeskSaveItems(p_Results, stream);
  VeskObjectClass::SaveItObjects(stream);
}

void DodeDizuCalculationDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (VeskTakeChild(p_Results, child, this)) return;
  VeskObjectClass::RestoreObject(std::move(child));
}
