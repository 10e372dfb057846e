#include "DodeDizuLoad.h"

#include "DodeDizuMember.h"
#include "DodeDizuStore.h"

VESK_CLASS_IMPL(DodeDizuLoadClass, VeskObjectClass)

void DodeDizuLoadClass::setDescription(const QString& value) { SetText(loadData.Description, value); }
void DodeDizuLoadClass::setHOffset(double value) { DODEDIZU_SET_REAL(loadData.HOffset, value, true); }
void DodeDizuLoadClass::setVOffset(double value) { DODEDIZU_SET_REAL(loadData.VOffset, value, true); }
void DodeDizuLoadClass::setHAlignement(HAlignementTypeSet value) {
  DodeDizuSetValue(*this, loadData.HAlignement, value, true);
}
void DodeDizuLoadClass::setVAlignement(VAlignementTypeSet value) {
  DodeDizuSetValue(*this, loadData.VAlignement, value, true);
}
void DodeDizuLoadClass::setUseGravityForce(bool value) { DodeDizuSetValue(*this, loadData.UseGravityForce, value, true); }
void DodeDizuLoadClass::setUseLateralForce(bool value) { DodeDizuSetValue(*this, loadData.UseLateralForce, value, true); }
void DodeDizuLoadClass::setUseGravityMoment(bool value) {
  DodeDizuSetValue(*this, loadData.UseGravityMoment, value, true);
}
void DodeDizuLoadClass::setUseLateralMoment(bool value) {
  DodeDizuSetValue(*this, loadData.UseLateralMoment, value, true);
}
void DodeDizuLoadClass::setUseAxialForce(bool value) { DodeDizuSetValue(*this, loadData.UseAxialForce, value, true); }

double DodeDizuLoadClass::actualHOffset() const {
  const auto* footing = GetParent<DodeDizuMemberClass>();
  if (!footing) return loadData.HOffset;
  const double half = footing->actualWidth() / 2;
  switch (loadData.HAlignement) {
    case ha_Left:
      return -half + loadData.HOffset;
    case ha_Right:
      return half - loadData.HOffset;
    default:
      return loadData.HOffset;
  }
}

double DodeDizuLoadClass::actualVOffset() const {
  const auto* footing = GetParent<DodeDizuMemberClass>();
  if (!footing) return loadData.VOffset;
  const double half = footing->actualBredth() / 2;
  switch (loadData.VAlignement) {
    case va_Top:
      return half - loadData.VOffset;
    case va_Bottom:
      return -half + loadData.VOffset;
    default:
      return loadData.VOffset;
  }
}

void DodeDizuLoadClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* load = dynamic_cast<DodeDizuLoadClass*>(target);
  if (!load) return;
  load->setDescription(description());
  load->setVOffset(VOffset());
  load->setHOffset(HOffset());
  load->setHAlignement(HAlignement());
  load->setVAlignement(VAlignement());
  load->setUseGravityForce(useGravityForce());
  load->setUseLateralForce(useLateralForce());
  load->setUseGravityMoment(useGravityMoment());
  load->setUseLateralMoment(useLateralMoment());
  load->setUseAxialForce(useAxialForce());
  DodeDizuLoadSaveDataType& to = load->loadData;
  to.GravityForce = gravityForce();
  to.GravityMoment = loadData.GravityMoment;
  to.LateralForceX = loadData.LateralForceX;
  to.LateralMomentX = loadData.LateralMomentX;
  to.LateralForceY = loadData.LateralForceY;
  to.LateralMomentY = loadData.LateralMomentY;
  to.UpLiftForce = loadData.UpLiftForce;
}

VESK_LEVEL_SNAPSHOT(DodeDizuLoadClass, VeskObjectClass, loadData)

VESK_LEVEL_XML_FIELDS(DodeDizuLoadClass, VeskObjectClass, loadData, DodeDizuLoadSaveDataType)
