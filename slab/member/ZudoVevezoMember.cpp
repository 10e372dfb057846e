/*
 * Carries one slab mark through creation, design, copying, saving and restoring. The entries in
 * slabData travel as XML attributes and as a snapshot record, while the results object travels
 * only in snapshots, as a child. Clearing and restoring replace the results as a whole object, so
 * a pointer got earlier from calculationData() dies with the old one.
 */
#include "ZudoVevezoMember.h"

#include "DidudiInputChecks.h"
#include "DidudiSlabDesign.h"
#include "VeskCommonBaseModel.h"
#include "VeskInputCheck.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(ZudoVevezoMemberClass, VeskMemberClass)

ZudoVevezoMemberClass::ZudoVevezoMemberClass(VeskObjectClass* parent)
    : VeskMemberClass(parent), p_CalculationData(std::make_unique<ZudoVevezoCalculationDataClass>(this)) {
  // Called in the body, when virtual calls already reach this class's overrides such as
  // GetdefaultMemberType.
  ApplyDefaultMemberType();
}

ZudoVevezoMemberClass::~ZudoVevezoMemberClass() = default;

std::unique_ptr<ZudoVevezoMemberClass> ZudoVevezoMemberClass::CreateMember(VeskObjectClass* parent) {
  return std::make_unique<ZudoVevezoMemberClass>(parent);
}

QString ZudoVevezoMemberClass::GetSizeString(const QString&) const {
  return QString::number(thickness()) + QStringLiteral(" thick slab");
}

void ZudoVevezoMemberClass::Calculate(bool full, bool validate, bool showErrors, VeskSystemDataClass* settings,
                                      VeskProgressClass* progress) {
  // Only validate goes on to the slab's own part; full, showErrors, settings and progress end with
  // the base class. The check and the design are handed over as functions that work on this
  // member.
  VeskMemberClass::Calculate(full, validate, showErrors, settings, progress);
  RunModuleCalculation(
      validate, [&] { return ValidateDidudiInput(nullptr, *this, nullptr, false); }, [&] { DesignSlab(*this); });
}

void ZudoVevezoMemberClass::ClearCalculationResults() {
  // A fresh object sets the values back to their start and brings three empty records. The
  // calculated flag is not touched here; ClearUnusedResults resets it itself.
  p_CalculationData = std::make_unique<ZudoVevezoCalculationDataClass>(this);
}

void ZudoVevezoMemberClass::ClearUnusedResults() {
  VeskMemberClass::ClearUnusedResults();
  ClearCalculationResults();
  // Its results are gone: the next calculation (a print of the slab) makes
  // them again instead of taking the empty ones for its design. The status
  // stays, so the mark's icon still shows how it came out.
  setCalculated(false);
}

void ZudoVevezoMemberClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskMemberClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZudoVevezoMemberClass*>(target);
  // A target of another class has by now received the base properties; pasting onto itself stops
  // here.
  if (!t || t == this) return;
  // The setters mark the target modified and held only where a value differs. The results are not
  // copied.
  t->setDensity(density());
  t->setFc(fc());
  t->setFsy(fsy());
  t->setDLTotal(DLTotal());
  t->setDLIncremental(DLIncremental());
  t->setLambdaS(lambdaS());
  t->setLambdaL(lambdaL());
  t->setKcs(Kcs());
  t->setDeadLoad(deadLoad());
  t->setLiveLoad(liveLoad());
  t->setExposureType(exposureType());
  t->setCrackingType(crackingType());
  t->setThickness(thickness());
  t->setSpanLength(spanLength());
  t->setNumberOf(numberOf());
  t->setTbm(Tbm());
  t->setEndBearing(endBearing());
  t->setInternalBearing(internalBearing());
  t->setReoDiameter(reoDiameter());
  t->setReoCenters(reoCenters());
  t->setReoCover(reoCover());
}

void ZudoVevezoMemberClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskMemberClass::SaveXMLAttributes(attributes);
  ZudoVevezoMemberSaveDataTypeFields().SaveAttributes(&slabData, attributes);
}

void ZudoVevezoMemberClass::RestoreAttribute(const QString& name, const QString& value) {
  // The slab's own table is asked first, and the base class gets what the table does not take.
  if (!ZudoVevezoMemberSaveDataTypeFields().RestoreAttribute(&slabData, name, value))
    VeskMemberClass::RestoreAttribute(name, value);
}

void ZudoVevezoMemberClass::SaveIt(VeskMemoryStream& stream) {
  VeskMemberClass::SaveIt(stream);
  WriteSaveRecord(stream, slabData);
}

void ZudoVevezoMemberClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskMemberClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, slabData, "ZudoVevezoMemberClass");
}

void ZudoVevezoMemberClass::SaveItObjects(VeskMemoryStream& stream) {
  p_CalculationData->SaveIt(stream);
  VeskMemberClass::SaveItObjects(stream);
}

void ZudoVevezoMemberClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(ZudoVevezoCalculationDataClass::StaticClassInfo())) {
    // Taking the restored object destroys the one held so far; the parent is then set to the
    // member that now owns it.
    p_CalculationData = TakeAs<ZudoVevezoCalculationDataClass>(child);
    p_CalculationData->setParent(this);
    return;
  }
  VeskMemberClass::RestoreObject(std::move(child));
}
