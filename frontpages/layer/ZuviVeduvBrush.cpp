/*
 * Implements a brush whose stored colour belongs to the base class, while the solid brush adds a
 * QBrush for painting. setColor updates both, and FixUp rebuilds the QBrush from the stored colour
 * after a restore.
 */
#include "ZuviVeduvBrush.h"

#include "VeskXMLWriter.h"
#include "VeskZEZStream.h"
#include "ZuviVeduvColor.h"

VESK_ABSTRACT_CLASS_IMPL(ZuviVeduvBrushClass, VeskObjectClass)
VESK_CLASS_IMPL(ZuviVeduvSolidBrushClass, ZuviVeduvBrushClass)

ZuviVeduvBrushClass::ZuviVeduvBrushClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ApplyDefaultNameAndColor();
}

ZuviVeduvSolidBrushClass::ZuviVeduvSolidBrushClass(VeskObjectClass* parent) : ZuviVeduvBrushClass(parent) {
  CreateObjects();
}

std::unique_ptr<ZuviVeduvSolidBrushClass> ZuviVeduvSolidBrushClass::CreateSolidBrush(VeskObjectClass* parent,
                                                                                  TColor colour) {
  auto brush = std::make_unique<ZuviVeduvSolidBrushClass>(parent);
  brush->p_Brush = QBrush(ColorToQColor(colour));
  return brush;
}

// Starts fully transparent, with all four channels 0.
void ZuviVeduvSolidBrushClass::CreateObjects() { p_Brush = QBrush(QColor::fromRgba(0)); }

void ZuviVeduvSolidBrushClass::setColor(TColor value) {
  // An unchanged colour returns early, so it does not mark the brush as modified.
  if (value == color()) return;
  ZuviVeduvBrushClass::setColor(value);
  p_Brush = QBrush(ColorToQColor(value));
  SetModified();
}

void ZuviVeduvSolidBrushClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  ZuviVeduvBrushClass::SaveXMLAttributes(attributes);
  attributes.AddIntegerIfNot(QStringLiteral("Color"), color(), 0);
}

void ZuviVeduvSolidBrushClass::FixUp() {
  ZuviVeduvBrushClass::FixUp();
  // Restoring attributes does not touch the QBrush, so without this step it would keep its earlier
  // colour.
  p_Brush = QBrush(ColorToQColor(color()));
}

void ZuviVeduvSolidBrushClass::Read(ZEZReader& reader) {
  p_Brush = QBrush(QColor::fromRgba(quint32(reader.ReadInteger())));
}
