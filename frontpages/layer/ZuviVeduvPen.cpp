/*
 * Keeps a pen in two forms: the saved side, made of a width and style record plus the inherited
 * colour, and a live QPen for painting. The setters change both together and mark the object
 * modified only when the value differs. Restoring from a stream or from XML fills the saved side
 * alone, so FixUp has to run afterwards to bring the QPen into line. Read and CreatePen work on
 * the QPen alone.
 */
#include "ZuviVeduvPen.h"

#include "VeskXMLWriter.h"
#include "VeskZEZStream.h"
#include "ZuviVeduvColor.h"

VESK_CLASS_IMPL(ZuviVeduvPenClass, VeskObjectClass)

namespace {
// RestoreAttribute turns the index of a name into a TPenStyle, so the order here must follow the
// enumeration and the last name must sit at index psAlternate.
constexpr const char* kPenStyleNames[] = {"psSolid",       "psDash",      "psDot",
                                          "psDashDot",     "psDashDotDot", "psClear",
                                          "psInsideFrame", "psUserStyle", "psAlternate"};
}

Qt::PenStyle PenStyleToDashStyle(TPenStyle style) {
  switch (style) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
  }
}

ZuviVeduvPenClass::ZuviVeduvPenClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ApplyDefaultNameAndColor();
  CreateObjects();
}

std::unique_ptr<ZuviVeduvPenClass> ZuviVeduvPenClass::CreatePen(VeskObjectClass* parent, TColor colour,
                                                                double width) {
  auto pen = std::make_unique<ZuviVeduvPenClass>(parent);
  pen->p_Pen.setColor(ColorToQColor(colour));
  pen->p_Pen.setWidthF(width);
  return pen;
}

void ZuviVeduvPenClass::CreateObjects() {
  // Transparent until FixUp or a setter gives it its colour.
  p_Pen = QPen(QColor::fromRgba(0), 1.0);
  // A cosmetic pen would keep its width on screen at any zoom; this one scales with the painter's
  // transform.
  p_Pen.setCosmetic(false);
}

void ZuviVeduvPenClass::setColor(TColor value) {
  if (value == color()) return;
  VeskObjectClass::setColor(value);
  p_Pen.setColor(ColorToQColor(value));
  SetModified();
}

void ZuviVeduvPenClass::setWidth(std::int32_t value) {
  if (value == penData.Width) return;
  penData.Width = value;
  p_Pen.setWidthF(value);
  SetModified();
}

void ZuviVeduvPenClass::setStyle(TPenStyle value) {
  if (value == penData.Style) return;
  penData.Style = value;
  p_Pen.setStyle(PenStyleToDashStyle(value));
  SetModified();
}

// Tests against the same defaults that SaveXMLAttributes leaves out, so a changed default has to
// be changed in both.
bool ZuviVeduvPenClass::hasChanged() const {
  return VeskObjectClass::hasChanged() || color() != 0 || penData.Width != 1 || penData.Style != psSolid;
}

void ZuviVeduvPenClass::Read(ZEZReader& reader) {
  // The width comes first in the stream, then the colour as one 32-bit value whose alpha is kept.
  // penData stays as it was, so a later FixUp puts the saved width and colour back.
  p_Pen.setWidthF(reader.ReadFloat());
  p_Pen.setColor(QColor::fromRgba(quint32(reader.ReadInteger())));
}

void ZuviVeduvPenClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, penData);
}

void ZuviVeduvPenClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, penData, "ZuviVeduvPenClass");
}

void ZuviVeduvPenClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // A value equal to its default is not written; on reading, the initial penData supplies it.
  attributes.AddIntegerIfNot(QStringLiteral("Width"), penData.Width, 1);
  if (penData.Style != psSolid) attributes.Add(QStringLiteral("Style"), PenStyleName(penData.Style));
  attributes.AddIntegerIfNot(QStringLiteral("Color"), color(), 0);
}

void ZuviVeduvPenClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Width")) {
    penData.Width = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"Style")) {
    // "psDot" matches at index 2 and becomes TPenStyle(2). An unknown name matches nothing and
    // leaves the style unchanged.
    for (int i = 0; i <= psAlternate; ++i)
      if (VeskSameText(value.trimmed(), QString::fromLatin1(kPenStyleNames[i]))) penData.Style = TPenStyle(i);
  } else {
    VeskObjectClass::RestoreAttribute(name, value);
  }
}

void ZuviVeduvPenClass::FixUp() {
  VeskObjectClass::FixUp();
  p_Pen.setColor(ColorToQColor(color()));
  p_Pen.setWidthF(penData.Width);
  p_Pen.setStyle(PenStyleToDashStyle(penData.Style));
}

void ZuviVeduvPenClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<ZuviVeduvPenClass*>(target)) {
    t->p_Pen.setColor(ColorToQColor(color()));
    // Going through setWidth updates the target's record and QPen together, and marks it modified
    // only if the width differs.
    t->setWidth(penData.Width);
  }
}
