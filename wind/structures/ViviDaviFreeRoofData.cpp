#include "ViviDaviFreeRoofData.h"

#include <cmath>

#include "TWindInputData.h"
#include "VeskMaths.h"
#include "ViviDaviStore.h"
#include "ViviDaviValidation.h"

VESK_CLASS_IMPL(ViviDaviFreeRoofDataClass, ViviDaviCommonDataClass)

ViviDaviFreeRoofDataClass::ViviDaviFreeRoofDataClass(VeskObjectClass* parent) : ViviDaviCommonDataClass(parent) {
  ApplyDefaultDimensions();
  DoAfterRestoreItUndoRedo();
}

void ViviDaviFreeRoofDataClass::setRoofType(FreeRoofTypeSet value) {
  ViviDaviSetValue(*this, freeRoofData.RoofType, value);
}
void ViviDaviFreeRoofDataClass::setPitch(double value) { VIVIDAVI_SET_REAL(freeRoofData.Pitch, value); }
void ViviDaviFreeRoofDataClass::setThicknes(double value) { VIVIDAVI_SET_REAL(freeRoofData.Thicknes, value); }
void ViviDaviFreeRoofDataClass::setCladding(CladdingTypeSet value) {
  ViviDaviSetValue(*this, freeRoofData.Cladding, value);
}
void ViviDaviFreeRoofDataClass::setBlockedUnder(bool value) {
  ViviDaviSetValue(*this, freeRoofData.BlockedUnder, value);
}
void ViviDaviFreeRoofDataClass::setSinglePost(bool value) { ViviDaviSetValue(*this, freeRoofData.SinglePost, value); }
void ViviDaviFreeRoofDataClass::setCantileverA(double value) { VIVIDAVI_SET_REAL(freeRoofData.CantileverA, value); }
void ViviDaviFreeRoofDataClass::setCantileverB(double value) { VIVIDAVI_SET_REAL(freeRoofData.CantileverB, value); }
void ViviDaviFreeRoofDataClass::setCantileverC(double value) { VIVIDAVI_SET_REAL(freeRoofData.CantileverC, value); }
void ViviDaviFreeRoofDataClass::setCantileverD(double value) { VIVIDAVI_SET_REAL(freeRoofData.CantileverD, value); }
void ViviDaviFreeRoofDataClass::setPostDepth(double value) { VIVIDAVI_SET_REAL(freeRoofData.PostDepth, value); }
void ViviDaviFreeRoofDataClass::setPostWidth(double value) { VIVIDAVI_SET_REAL(freeRoofData.PostWidth, value); }

double ViviDaviFreeRoofDataClass::RoofSurfaceArea() const {
  return (width() + cantileverA() + cantileverC()) * (length() + cantileverB() + cantileverD()) * 0.000001;
}

bool ViviDaviFreeRoofDataClass::Validate(QObject* owner, const VeskDimmerSettings* systemData, bool showError) const {
  auto failed = [&](const QString& message) { return ViviDaviValidationFailed(message, showError, owner, systemData); };
  const QString ranged = ViviDaviFirstRangeMessage({
      {length(), "The value for Free Roof Length must be between ", 100, 0, 100000},
      {height(), "The value for Free Roof Height must be between ", 100, 0, 10000},
      {width(), "The value for Free Roof Width must be between ", 100, 0, 100000},
      {pitch(), "The value for Free Roof Pitch must be between ", 0, 0, 60},
  });
  if (!ranged.isEmpty()) return failed(ranged);
  // The roof's drop over its run at the pitch must leave part of the height.
  double run = 0, drop = 0;
  QString text, ending = QStringLiteral("deg.");
  switch (roofType()) {
    case frt_Pitched:
      run = std::max(cantileverA(), cantileverC());
      drop = 0.9 * height();
      text = QStringLiteral("Site Height must be at least 10% of Height entered.\r\n");
      break;
    case frt_Troughed:
      run = width() / 2;
      drop = 0.7 * height();
      text = QStringLiteral("Bottom end of roof must be at least 30% of Height entered.\r\n");
      ending = QStringLiteral(".");
      break;
    case frt_Monoslope:
      run = width() + cantileverC();
      drop = 0.9 * height();
      text = QStringLiteral("Right site Height must be at least 10% of Height entered.\r\n");
      break;
  }
  if (TanDeg(pitch()) * run > drop) {
    // The pitch whose drop over the run is the allowed one, cut to degrees.
    const double limit = std::trunc(run == 0 ? 90 : AngleOfVector(drop, run));
    return failed(text + QStringLiteral("To achieve that Roof pitch value must be less than ") +
                  QString::number(qint64(limit)) + ending);
  }
  if (roofType() != frt_Monoslope && singlePost())
    return failed(QStringLiteral("Single post could be applied only for Monoslope roof type."));
  return true;
}

void ViviDaviFreeRoofDataClass::BuildOpenGL(IVeskOpenGL&, const TVeskDrawSettings&) {}

void ViviDaviFreeRoofDataClass::SetPropertiesFromRecord(const TWindInputData& record) {
  ViviDaviCommonDataClass::SetPropertiesFromRecord(record);
  const T1989InputRecord& r = record.InputRecord1989;
  const QString kind = r.Roof_type.trimmed().isEmpty() ? QString() : r.Roof_type;
  freeRoofData.RoofType = kind.startsWith(u'P') ? frt_Pitched : kind.startsWith(u'T') ? frt_Troughed : frt_Monoslope;
  freeRoofData.Pitch = r.PitchSkil;
  freeRoofData.Cladding = r.WhereisOpening != 0 ? ct_Ribs : ct_Corrugations;
}

bool ViviDaviFreeRoofDataClass::hasChanged() const {
  const ViviDaviFreeRoofDataSaveDataType d{};
  const ViviDaviFreeRoofDataSaveDataType& r = freeRoofData;
  return ViviDaviCommonDataClass::hasChanged() || r.RoofType != d.RoofType || ViviDaviDiffers(r.Pitch, d.Pitch) ||
         ViviDaviDiffers(r.Thicknes, d.Thicknes) || r.Cladding != d.Cladding || r.BlockedUnder != d.BlockedUnder ||
         r.SinglePost != d.SinglePost || ViviDaviDiffers(r.CantileverA, 0) || ViviDaviDiffers(r.CantileverB, 0) ||
         ViviDaviDiffers(r.CantileverC, 0) || ViviDaviDiffers(r.CantileverD, 0) ||
         ViviDaviDiffers(r.PostDepth, d.PostDepth) || ViviDaviDiffers(r.PostWidth, d.PostWidth);
}

void ViviDaviFreeRoofDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ViviDaviCommonDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ViviDaviFreeRoofDataClass*>(target);
  if (!t) return;
  t->setRoofType(roofType());
  t->setPitch(pitch());
  t->setThicknes(thicknes());
  t->setCladding(cladding());
  t->setBlockedUnder(blockedUnder());
  t->setSinglePost(singlePost());
  t->setCantileverA(cantileverA());
  t->setCantileverB(cantileverB());
  t->setCantileverC(cantileverC());
  t->setCantileverD(cantileverD());
  t->setPostDepth(postDepth());
  t->setPostWidth(postWidth());
}

VIVIDAVI_SNAPSHOT(ViviDaviFreeRoofDataClass, ViviDaviCommonDataClass, freeRoofData)
VIVIDAVI_XML_FIELDS(ViviDaviFreeRoofDataClass, ViviDaviCommonDataClass, freeRoofData, ViviDaviFreeRoofDataSaveDataType)
