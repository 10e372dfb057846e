#include "CurvedBeamData.h"

#include <cmath>
#include <initializer_list>

#include "VeskCompMemberInterfaces.h"
#include "VeskInputCheck.h"
#include "VeskMaths.h"
#include "VeskStream.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(CurvedBeamDataClass, VeskObjectClass)

std::span<const char* const> VeskEnumNames(CurvedBeamTypeSet) {
  static const char* const names[] = {"cbt_None",          "cbt_Single",     "cbt_Double", "cbt_Curved",
                                      "cbt_CurvedTapered", "cbt_CurvedApex", "cbt_Pitched"};
  return names;
}

namespace curved_beam_data {

constexpr int kCurvedBeamCheckCode = 12;

bool CurvedBeamRealDiffers(double a, double b) { return std::fabs(a - b) > 1e-6; }

// "The value for <what> must be between <low> and <high>.": the minimum as a
// whole number, the maximum in the general format.
QString CurvedBeamRangeMessage(const char* what, int low, double high) {
  return QStringLiteral("The value for ") + QLatin1String(what) + QStringLiteral(" must be between ") +
         QString::number(low) + QStringLiteral(" and ") + QString::number(high, 'g', 15) + QStringLiteral(".");
}

// Inside [low, high]; a value that is not a number lies in no range.
bool CurvedBeamInRange(double value, double low, double high) { return value >= low && value <= high; }

}  // namespace curved_beam_data

CurvedBeamDataClass::CurvedBeamDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  CurvedBeamDataSaveDataTypeFields().ResetToDefaults(&curvedBeamData);
}

// ---- writers ----

void CurvedBeamDataClass::setCurvedBeamType(CurvedBeamTypeSet value) {
  if (value == curvedBeamData.CurvedBeamType) return;
  curvedBeamData.CurvedBeamType = value;
  SetModified();
  SetToCalculate();
}

void CurvedBeamDataClass::setRadius(double value) {
  if (!curved_beam_data::CurvedBeamRealDiffers(value, curvedBeamData.Radius)) return;
  curvedBeamData.Radius = value;
  SetModified();
  SetToCalculate();
}

void CurvedBeamDataClass::setTaperPitch(double value) {
  if (!curved_beam_data::CurvedBeamRealDiffers(value, curvedBeamData.TaperPitch)) return;
  curvedBeamData.TaperPitch = value;
  SetModified();
  SetToCalculate();
}

void CurvedBeamDataClass::setDepthAtApex(double value) {
  if (!curved_beam_data::CurvedBeamRealDiffers(value, curvedBeamData.DepthAtApex)) return;
  curvedBeamData.DepthAtApex = value;
  SetModified();
  SetToCalculate();
}

void CurvedBeamDataClass::setNumberOfSegments(std::int32_t value) {
  if (value == curvedBeamData.NumberOfSegments) return;
  curvedBeamData.NumberOfSegments = value;
  SetModified();
  SetToCalculate();
}

void CurvedBeamDataClass::setUseStartHeight(bool value) {
  if (value == curvedBeamData.UseStartHeight) return;
  curvedBeamData.UseStartHeight = value;
  SetModified();
  SetToCalculate();
}

void CurvedBeamDataClass::setCurveLength(double value) {
  if (!curved_beam_data::CurvedBeamRealDiffers(value, curvedBeamData.CurveLength)) return;
  curvedBeamData.CurveLength = value;
  SetModified();
  SetToCalculate();
}

void CurvedBeamDataClass::setStartHeight(double value) {
  if (!curved_beam_data::CurvedBeamRealDiffers(value, curvedBeamData.StartHeight)) return;
  curvedBeamData.StartHeight = value;
  SetModified();
  SetToCalculate();
}

void CurvedBeamDataClass::setEndHeight(double value) {
  if (!curved_beam_data::CurvedBeamRealDiffers(value, curvedBeamData.EndHeight)) return;
  curvedBeamData.EndHeight = value;
  SetModified();
  SetToCalculate();
}

// ---- derived heights ----

bool CurvedBeamDataClass::FirstSpanLength(double& length) const {
  const IVeskCompMember* member = FindCompAncestor<const IVeskCompMember>(this);
  if (!member || member->numberOfMemberSpans() < 1) return false;
  const IVeskCompMemberSpan* span = member->GetMemberSpan(1);
  if (!span) return false;
  length = span->spanLength();
  return true;
}

double CurvedBeamDataClass::endHeight() const {
  const CurvedBeamDataSaveDataType& d = curvedBeamData;
  double length = 0;
  if (!d.UseStartHeight || !FirstSpanLength(length)) return d.EndHeight;
  // A single taper rises over the whole span, a double one to its middle.
  switch (d.CurvedBeamType) {
    case cbt_Single:
      return d.StartHeight + length * TanDeg(d.TaperPitch);
    case cbt_Double:
    case cbt_Pitched:
      return d.StartHeight + length * TanDeg(d.TaperPitch) / 2;
    default:
      return d.EndHeight;
  }
}

double CurvedBeamDataClass::startHeight() const {
  const CurvedBeamDataSaveDataType& d = curvedBeamData;
  double length = 0;
  if (d.UseStartHeight || !FirstSpanLength(length)) return d.StartHeight;
  switch (d.CurvedBeamType) {
    case cbt_Single:
      return d.EndHeight - length * TanDeg(d.TaperPitch);
    case cbt_Double:
    case cbt_Pitched:
      return d.EndHeight - length * TanDeg(d.TaperPitch) / 2;
    default:
      return d.StartHeight;
  }
}

// ---- validation ----

QString CurvedBeamDataClass::GetRangeMessage() const {
  using curved_beam_data::CurvedBeamInRange;
  using curved_beam_data::CurvedBeamRangeMessage;
  const CurvedBeamDataSaveDataType& d = curvedBeamData;
  const CurvedBeamTypeSet t = d.CurvedBeamType;
  const auto is = [t](std::initializer_list<CurvedBeamTypeSet> shapes) {
    for (CurvedBeamTypeSet s : shapes)
      if (s == t) return true;
    return false;
  };
  if (is({cbt_Curved, cbt_CurvedTapered, cbt_CurvedApex, cbt_Pitched}) && !CurvedBeamInRange(d.Radius, 0, 1000000))
    return CurvedBeamRangeMessage("Radius thickness", 0, 1000000);
  if (is({cbt_Single, cbt_Double, cbt_CurvedApex, cbt_Pitched}) && !CurvedBeamInRange(d.TaperPitch, 0, 10))
    return CurvedBeamRangeMessage("Pitch", 0, 10);
  if (t != cbt_None && !CurvedBeamInRange(d.DepthAtApex, 45, 2000))
    return CurvedBeamRangeMessage("Depth at Ridge", 45, 2000);
  if (t == cbt_Curved && !CurvedBeamInRange(d.NumberOfSegments, 1, 20))
    return CurvedBeamRangeMessage("Number Of Segments", 1, 20);
  if (is({cbt_Single, cbt_Double, cbt_CurvedTapered, cbt_Pitched})) {
    // Only the height given is checked; the other is derived from it.
    if (d.UseStartHeight && !CurvedBeamInRange(d.StartHeight, 100, 1000))
      return CurvedBeamRangeMessage("Start Height", 100, 1000);
    if (!d.UseStartHeight && !CurvedBeamInRange(d.EndHeight, 100, 1000))
      return CurvedBeamRangeMessage("End Height", 100, 1000);
  }
  if (is({cbt_CurvedTapered, cbt_CurvedApex, cbt_Pitched}) && !CurvedBeamInRange(d.CurveLength, 0, 20000))
    return CurvedBeamRangeMessage("Curve Length", 0, 20000);
  return QString();
}

bool CurvedBeamDataClass::ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, bool showError) {
  using curved_beam_data::kCurvedBeamCheckCode;
  InputValidationCodes.Exclude(kCurvedBeamCheckCode);
  const QString message = GetRangeMessage();
  if (message.isEmpty()) return true;
  if (showError) ShowTimberError(owner, settings, message);
  RegisterInputWarning(kCurvedBeamCheckCode);
  return false;
}

bool CurvedBeamDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings, bool showError) {
  return ValidateAllData(owner, settings, showError);
}

// ---- copy and persistence ----

void CurvedBeamDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<CurvedBeamDataClass*>(target);
  if (!to || to == this) return;
  to->setCurvedBeamType(curvedBeamType());
  to->setRadius(radius());
  to->setTaperPitch(taperPitch());
  to->setDepthAtApex(depthAtApex());
  to->setNumberOfSegments(numberOfSegments());
  to->setUseStartHeight(useStartHeight());
  // As this span derives them: the target may lie in another member.
  to->setStartHeight(startHeight());
  to->setEndHeight(endHeight());
  to->setCurveLength(curveLength());
}

void CurvedBeamDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, curvedBeamData);
}

void CurvedBeamDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, curvedBeamData, "CurvedBeamDataClass");
}

void CurvedBeamDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  CurvedBeamDataSaveDataTypeFields().SaveAttributes(&curvedBeamData, attributes);
}

void CurvedBeamDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"CurvedBeamType")) {
    // A shape this program does not know is an error, not the default shape.
    const int shape = VeskFieldDetail::ReadEnumValue(value, VeskEnumNames(CurvedBeamTypeSet{}));
    if (shape < 0) throw EConvertError(QStringLiteral("'%1' is not a valid curved beam type").arg(value));
    curvedBeamData.CurvedBeamType = CurvedBeamTypeSet(shape);
    return;
  }
  if (!CurvedBeamDataSaveDataTypeFields().RestoreAttribute(&curvedBeamData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
