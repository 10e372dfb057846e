#include "VeskCompCheckPoint.h"

#include "ResultRecordIO.h"
#include "SteelMaterial.h"
#include "VeskCompMaterialData.h"

VESK_CLASS_IMPL(VeskCompCheckPointClass, VeskCompBasicCheckPointClass)

static_assert(sizeof(VeskCompCheckPointSaveDataType) == 200);

VeskCompCheckPointClass::VeskCompCheckPointClass(VeskObjectClass* parent) : VeskCompBasicCheckPointClass(parent) {}

VeskCompCheckPointClass::~VeskCompCheckPointClass() = default;

std::unique_ptr<VeskCompCheckPointClass> VeskCompCheckPointClass::CreateCheckPoint(VeskObjectClass* parent) {
  return std::make_unique<VeskCompCheckPointClass>(parent);
}

void VeskCompCheckPointClass::UpdateCombinationDataList(int count, const VeskCompMaterialDataClass* spanMaterial) {
  VeskCompBasicCheckPointClass::UpdateCombinationDataList(count, spanMaterial);
  webStiffner = nullptr;
  p_SteelData.reset();
  p_SteelData4100.reset();
  p_AxialResult.reset();
  p_ConcreteData.reset();
  if (!spanMaterial) return;
  switch (spanMaterial->spanMaterialType()) {
    case smt_Steel: {
      p_SteelData = std::make_unique<SteelPropertiesClass>(this);
      p_SteelData4100 = std::make_unique<CheckPointSteelProperties4100Class>(this);
      const MemberSpanSteelDataClass* steel = spanMaterial->steelData();
      const SteelMaterialClass* material = steel ? steel->material() : nullptr;
      const SteelType kind = material ? material->typeOfSteel() : NotDef;
      if (kind == ZPR || kind == CPR || kind == LSB || kind == TH)
        p_AxialResult = std::make_unique<AxialResultClass>(this);
      break;
    }
    case smt_Concrete:
      p_ConcreteData = std::make_unique<ConcretePropertiesClass>(this);
      break;
    case smt_Timber:
      break;
  }
}

HoleDataClass* VeskCompCheckPointClass::CreateHoleData() {
  p_HoleData = HoleDataClass::CreateHoleData(this);
  return p_HoleData.get();
}

void VeskCompCheckPointClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCompBasicCheckPointClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompCheckPointClass*>(target);
  if (!t) return;
  VeskCompCheckPointSaveDataType& d = t->checkData;
  d.RoundZxx = checkData.RoundZxx;
  d.LBtop = checkData.LBtop;
  d.LBbot = checkData.LBbot;
  d.LX = checkData.LX;
  d.LY = checkData.LY;
  d.s1 = checkData.s1;
  d.s2 = checkData.s2;
  d.s3 = checkData.s3;
  d.K7 = checkData.K7;
  d.ContinuousRest = checkData.ContinuousRest;
  d.ShearOverSupport = checkData.ShearOverSupport;
  d.LengthBearing = checkData.LengthBearing;
  d.restraintDistance = checkData.restraintDistance;
  t->pointData.HasLoad = pointData.HasLoad;
  if (pointData.HasHole) t->CreateHoleData();
}

void VeskCompCheckPointClass::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveIfPresent(stream, p_HoleData);
  result_io::SaveIfPresent(stream, p_SteelData);
  result_io::SaveIfPresent(stream, p_SteelData4100);
  result_io::SaveIfPresent(stream, p_AxialResult);
  result_io::SaveIfPresent(stream, p_ConcreteData);
  VeskCompBasicCheckPointClass::SaveItObjects(stream);
}

void VeskCompCheckPointClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (result_io::ReplaceOwned(child, p_HoleData) || result_io::ReplaceOwned(child, p_SteelData) ||
      result_io::ReplaceOwned(child, p_SteelData4100) || result_io::ReplaceOwned(child, p_AxialResult) ||
      result_io::ReplaceOwned(child, p_ConcreteData))
    return;
  VeskCompBasicCheckPointClass::RestoreObject(std::move(child));
}

VESK_RESULT_RECORD_IO(VeskCompCheckPointClass, VeskCompBasicCheckPointClass, checkData)
