#include "TimberZorIredCode.h"

#include <cmath>

#include "VeskTimberSetters.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(TimberZorIredResultsClass, VeskObjectClass)
VESK_CLASS_IMPL(TimberZorIredWorkingStressResultsClass, TimberZorIredResultsClass)
VESK_CLASS_IMPL(TimberZorIredLimitStateResultsClass, TimberZorIredResultsClass)
VESK_CLASS_IMPL(TimberZorIredCodeClass, CommonManufacturedCodeClass)

void TimberZorIredResultsClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, resultsData);
}

void TimberZorIredResultsClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, resultsData, "TimberZorIredResultsClass");
}

namespace {
const char* const kShapeNames[] = {"est_Circle", "est_Square", "est_Rectangle", "est_Oval", "est_Strip"};
}  // namespace

TimberZorIredCodeClass::TimberZorIredCodeClass(VeskObjectClass* parent)
    : CommonManufacturedCodeClass(parent),
      p_WorkingStressResults(std::make_unique<TimberZorIredWorkingStressResultsClass>(this)),
      p_LimitStateResults(std::make_unique<TimberZorIredLimitStateResultsClass>(this)) {}

#define CALC \
  SetModified();  \
  SetToCalculate()
VESK_VALUE_SETTER(TimberZorIredCodeClass, setHoleApply, bool, zorIredData, HoleApply, CALC)
VESK_VALUE_SETTER(TimberZorIredCodeClass, setHoleShapeType, ElementShapeTypeSet, zorIredData, HoleShapeType, CALC)
VESK_VALUE_SETTER(TimberZorIredCodeClass, setHoleEndOffset, std::int32_t, zorIredData, HoleEndOffset, CALC)
VESK_VALUE_SETTER(TimberZorIredCodeClass, setHoleSpacing, std::int32_t, zorIredData, HoleSpacing, CALC)
VESK_VALUE_SETTER(TimberZorIredCodeClass, setHoleDepth, std::int32_t, zorIredData, HoleDepth, CALC)
VESK_VALUE_SETTER(TimberZorIredCodeClass, setHoleWidth, std::int32_t, zorIredData, HoleWidth, CALC)

std::int32_t TimberZorIredCodeClass::holeWidth() const {
  const ElementShapeTypeSet shape = zorIredData.HoleShapeType;
  return shape == est_Circle || shape == est_Square ? zorIredData.HoleDepth : zorIredData.HoleWidth;
}

std::int32_t TimberZorIredCodeClass::holeDepthMax() const {
  return std::int32_t(std::trunc(codeData.Depth - commonData.FlangeDepthTop / 2.0 - commonData.FlangeDepthBottom / 2.0));
}

std::int32_t TimberZorIredCodeClass::holeSpacingMin() const {
  return std::max<std::int32_t>(200, std::int32_t(std::nearbyint(1.5 * holeWidth())));
}

QString TimberZorIredCodeClass::GetHolePositionString(bool endCut, double length) const {
  if (!zorIredData.HoleApply) return QString();
  const std::int64_t whole = std::int64_t(std::nearbyint(length));
  const std::int64_t available = whole - (endCut ? 20 : 2 * std::int64_t(zorIredData.HoleEndOffset));
  const std::int64_t spacing = zorIredData.HoleSpacing;
  const std::int64_t width = holeWidth();
  if (!(width < available && spacing > 0)) return QString();
  const std::int64_t n = (available - width) / spacing;
  std::int64_t position = std::int64_t(std::nearbyint(length / 2 - double(n * spacing) / 2));
  QStringList positions;
  for (std::int64_t i = 0; i <= n; ++i, position += spacing) positions << QString::number(position);
  return positions.join(QLatin1Char(' '));
}

void TimberZorIredCodeClass::CalculateProperties(const LoadMaterialCollectionRecord*, DesignMethodTypeSet method,
                                                 double length, TimberZorIredResultsClass& results) const {
  const double t = commonData.WebThick;
  double k = 0;
  if (std::fabs(t - 0.8) < 1e-12)
    k = 17.6;
  else if (std::fabs(t - 1.0) < 1e-12)
    k = 22;
  else if (std::fabs(t - 1.2) < 1e-12)
    k = 26.6;
  if (k == 0) {
    results.setMomentMax(method == dmt_LimitState ? limitStateData().MomentMax : workingStressData().MomentMax);
    return;
  }
  const double lever = codeData.Depth - (commonData.FlangeDepthTop + commonData.FlangeDepthBottom) / 2.0;
  results.setMomentMax(k * length * lever * 1e-6);
  results.setDesignLength(length);
}

void TimberZorIredCodeClass::RecalculateProperties(const LoadMaterialCollectionRecord* record) {
  if (!Validate(nullptr, nullptr, false)) return;
  CalculateProperties(record, dmt_PermissibleStress, commonData.BaseLength, *p_WorkingStressResults);
  CalculateProperties(record, dmt_LimitState, commonData.BaseLength, *p_LimitStateResults);
}

QString TimberZorIredCodeClass::CheckPositiveValues() const {
  if (commonData.BaseLength <= 0) return QStringLiteral("The value for unit length must be greater than 0.");
  QString message = CommonManufacturedCodeClass::CheckPositiveValues();
  if (!message.isEmpty() || !zorIredData.HoleApply) return message;
  auto range = [](const char* what, std::int32_t value, std::int32_t low, std::int32_t high, QString& m) {
    if (value >= low && value <= high) return false;
    m = QStringLiteral("The value for %1 must be between %2 and %3.").arg(QString::fromLatin1(what)).arg(low).arg(high);
    return true;
  };
  if (range("hole end offset", zorIredData.HoleEndOffset, 100, 1000, message)) return message;
  if (range("hole spacing", zorIredData.HoleSpacing, holeSpacingMin(), 1000, message)) return message;
  if (range("hole depth", zorIredData.HoleDepth, 10, holeDepthMax(), message)) return message;
  return QString();
}

void TimberZorIredCodeClass::SaveItObjects(VeskMemoryStream& stream) {
  p_WorkingStressResults->SaveIt(stream);
  p_LimitStateResults->SaveIt(stream);
  CommonManufacturedCodeClass::SaveItObjects(stream);
}

void TimberZorIredCodeClass::SaveIt(VeskMemoryStream& stream) {
  CommonManufacturedCodeClass::SaveIt(stream);
  WriteSaveRecord(stream, zorIredData);
}

void TimberZorIredCodeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  CommonManufacturedCodeClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, zorIredData, "TimberZorIredCodeClass");
}

void TimberZorIredCodeClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(TimberZorIredWorkingStressResultsClass::StaticClassInfo())) {
    child->setParent(this);
    p_WorkingStressResults.reset(static_cast<TimberZorIredResultsClass*>(child.release()));
  } else if (child && child->IsA(TimberZorIredLimitStateResultsClass::StaticClassInfo())) {
    child->setParent(this);
    p_LimitStateResults.reset(static_cast<TimberZorIredResultsClass*>(child.release()));
  } else {
    CommonManufacturedCodeClass::RestoreObject(std::move(child));
  }
}

void TimberZorIredCodeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  CommonManufacturedCodeClass::SaveXMLAttributes(attributes);
  const TimberZorIredCodeSaveDataType& z = zorIredData;
  attributes.AddBooleanIfNot(QStringLiteral("HoleApply"), z.HoleApply, true);
  attributes.AddIntegerIfNot(QStringLiteral("HoleEndOffset"), z.HoleEndOffset, 0);
  attributes.AddIntegerIfNot(QStringLiteral("HoleSpacing"), z.HoleSpacing, 0);
  attributes.AddIntegerIfNot(QStringLiteral("HoleDepth"), z.HoleDepth, 0);
  attributes.AddIntegerIfNot(QStringLiteral("HoleWidth"), z.HoleWidth, 0);
  const ElementShapeTypeSet shape = zorIredData.HoleShapeType;
  if (shape != est_Circle && shape <= est_Strip)
    attributes.Add(QStringLiteral("HoleShapeType"), QString::fromLatin1(kShapeNames[shape]));
}

void TimberZorIredCodeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"HoleShapeType")) {
    for (std::size_t i = 0; i < std::size(kShapeNames); ++i)
      if (VeskSameText(value.trimmed(), QString::fromLatin1(kShapeNames[i])))
        zorIredData.HoleShapeType = ElementShapeTypeSet(i);
  } else if (VeskSameText(name, u"HoleApply")) {
    zorIredData.HoleApply = XMLTextToBoolean(value);
  } else if (VeskSameText(name, u"HoleEndOffset")) {
    zorIredData.HoleEndOffset = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"HoleSpacing")) {
    zorIredData.HoleSpacing = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"HoleDepth")) {
    zorIredData.HoleDepth = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"HoleWidth")) {
    zorIredData.HoleWidth = XMLTextToInteger(value);
  } else {
    CommonManufacturedCodeClass::RestoreAttribute(name, value);
  }
}

void TimberZorIredCodeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  CommonManufacturedCodeClass::PastePropertiesTo(target, copyName);
  auto* code = dynamic_cast<TimberZorIredCodeClass*>(target);
  if (!code || code == this) return;
  code->setHoleApply(holeApply());
  code->setHoleEndOffset(holeEndOffset());
  code->setHoleSpacing(holeSpacing());
  code->setHoleDepth(holeDepth());
  code->setHoleWidth(holeWidth());
  code->setHoleShapeType(holeShapeType());
}
