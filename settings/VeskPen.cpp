#include "VeskPen.h"

#include "VeskColor.h"

#include <QColor>
#include <QPen>
#include <array>

#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskPenClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskHorizontalPenClass, VeskPenClass)
VESK_CLASS_IMPL(VeskVerticalPenClass, VeskPenClass)
VESK_CLASS_IMPL(VeskOutsidePenClass, VeskPenClass)
VESK_CLASS_IMPL(VeskHeaderPenClass, VeskPenClass)
VESK_CLASS_IMPL(VeskConstructionLinePenClass, VeskPenClass)
VESK_CLASS_IMPL(VeskPipePenClass, VeskPenClass)

namespace {
const std::array<QLatin1StringView, 9> kPenStyleNames{
    QLatin1StringView("psSolid"),       QLatin1StringView("psDash"),
    QLatin1StringView("psDot"),         QLatin1StringView("psDashDot"),
    QLatin1StringView("psDashDotDot"),  QLatin1StringView("psClear"),
    QLatin1StringView("psInsideFrame"), QLatin1StringView("psUserStyle"),
    QLatin1StringView("psAlternate")};

}  // namespace

VeskPenClass::VeskPenClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ApplyDefaultNameAndColor();
}

void VeskPenClass::setWidth(std::int32_t value) {
  if (value == penData.Width) return;
  penData.Width = value;
  SetModified();
}

void VeskPenClass::setStyle(TPenStyle value) {
  if (value == penData.Style) return;
  penData.Style = value;
  SetModified();
}

bool VeskPenClass::hasChanged() const {
  return color() != 0 || penData.Width != 1 || penData.Style != psSolid;
}

QString VeskPenClass::PenStyleName(TPenStyle s) {
  return s < kPenStyleNames.size() ? QString(kPenStyleNames[s]) : QString(kPenStyleNames[psSolid]);
}

TPenStyle VeskPenClass::PenStyleFromName(const QString& name) {
  for (std::size_t i = 0; i < kPenStyleNames.size(); ++i)
    if (VeskSameText(name, QString(kPenStyleNames[i]))) return TPenStyle(i);
  return psSolid;
}

void VeskPenClass::PasteDataTo(QPen& pen) const {
  pen.setColor(TColorToQColor(color()));
  pen.setWidth(penData.Width);
  switch (penData.Style) {
    case psDash: pen.setStyle(Qt::DashLine); break;
    case psDot: pen.setStyle(Qt::DotLine); break;
    case psDashDot: pen.setStyle(Qt::DashDotLine); break;
    case psDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
    case psClear: pen.setStyle(Qt::NoPen); break;
    // Every other pixel on, every other off.
    case psAlternate: pen.setDashPattern({1.0, 1.0}); break;
    // Inside-frame pens draw solid; a user style has no pattern stored.
    default: pen.setStyle(Qt::SolidLine); break;
  }
}

void VeskPenClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* pen = dynamic_cast<VeskPenClass*>(target);
  if (!pen) return;
  pen->setWidth(penData.Width);
  pen->setStyle(penData.Style);
}

void VeskPenClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, penData);
}

void VeskPenClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, penData, "VeskPenClass");
}

void VeskPenClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddIntegerIfNot(QStringLiteral("Width"), penData.Width, 1);
  if (penData.Style != psSolid) attributes.Add(QStringLiteral("Style"), PenStyleName(penData.Style));
  attributes.AddInteger(QStringLiteral("Color"), color());
}

void VeskPenClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Width"))
    penData.Width = XMLTextToInteger(value);
  else if (VeskSameText(name, u"Style"))
    penData.Style = PenStyleFromName(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}
