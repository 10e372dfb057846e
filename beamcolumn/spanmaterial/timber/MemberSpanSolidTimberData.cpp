/*
 * Holds a rectangular piece described by its own numbers, with no link to a timber library.
 * Setters ignore differences up to 1e-6 and otherwise mark the piece modified and to be
 * calculated, and also to be redrawn when its outline moves. The owning span reads position,
 * breadth and depth from here when it builds its cross-section faces.
 */
#include "MemberSpanSolidTimberData.h"

#include <cmath>

#include "BuiltUpSectionRecords.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(MemberSpanSolidTimberDataClass, VeskCommonMaterialDataClass)

MemberSpanSolidTimberDataClass::MemberSpanSolidTimberDataClass(VeskObjectClass* parent)
    : VeskCommonMaterialDataClass(parent) {
  // One 4-byte integer and seven doubles at packing 4 make 60 bytes.
  solidData.recordSize = sizeof(solidData);
}

void MemberSpanSolidTimberDataClass::MarkChanged(bool redraw) {
  SetModified();
  SetToCalculate();
  if (redraw) SetToRedraw();
}

void MemberSpanSolidTimberDataClass::SetToRedraw() {
  VeskCommonMaterialDataClass::SetToRedraw();
  // The piece's face is built by the span, so the request has to reach the parent; a piece without
  // a parent marks only itself.
  if (parent()) parent()->SetToRedraw();
}

#define VESK_SOLID_TIMBER_SETTER(setter, field, redraw)       \
  void MemberSpanSolidTimberDataClass::setter(double value) { \
    if (std::abs(solidData.field - value) <= 1e-6) return;    \
    solidData.field = value;                                  \
    MarkChanged(redraw);                                      \
  }
// Position, breadth and depth shape the drawn rectangle and ask for a redraw; the modulus affects
// only the calculation.
VESK_SOLID_TIMBER_SETTER(setX, X, true)
VESK_SOLID_TIMBER_SETTER(setY, Y, true)
VESK_SOLID_TIMBER_SETTER(setB, B, true)
VESK_SOLID_TIMBER_SETTER(setD, D, true)
VESK_SOLID_TIMBER_SETTER(setE, E, false)
#undef VESK_SOLID_TIMBER_SETTER

void MemberSpanSolidTimberDataClass::setCSA(double value) {
  // The value is compared with B times D, not with the stored field: at B 100 and D 20, passing
  // 2000 changes nothing.
  if (std::abs(CSA() - value) <= 1e-6) return;
  solidData.CSA = value;
  MarkChanged(false);
}

void MemberSpanSolidTimberDataClass::setIxx(double value) {
  // Compared with the computed value in 10^6 mm^4, so the tolerance amounts to 1 mm^4. At B 100
  // and D 20 the computed value is 20^3 * 100 / 12 / 10^6, about 0.0667.
  if (std::abs(Ixx() - value) <= 1e-6) return;
  solidData.Ixx = value;
  MarkChanged(false);
}

bool MemberSpanSolidTimberDataClass::HasSameMaterial(const MemberSpanSolidTimberDataClass& other) const {
  // Only the two records are compared, so pieces with different names can still match.
  return built_up_piece_records::SamePlate(solidData, other.solidData);
}

void MemberSpanSolidTimberDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonMaterialDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<MemberSpanSolidTimberDataClass*>(target);
  if (!t || t == this) return;
  t->setX(x());
  t->setY(y());
  t->setB(b());
  t->setD(d());
  t->setE(e());
  t->setCSA(CSA());
  t->setIxx(Ixx());
}

void MemberSpanSolidTimberDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonMaterialDataClass::SaveIt(stream);
  WriteSaveRecord(stream, solidData);
}

void MemberSpanSolidTimberDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonMaterialDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, solidData, "MemberSpanSolidTimberDataClass");
}

void MemberSpanSolidTimberDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonMaterialDataClass::SaveXMLAttributes(attributes);
  const MemberSpanSolidTimberDataSaveDataType s = solidData;
  attributes.AddRealIfNot(QStringLiteral("X"), s.X, 0);
  attributes.AddRealIfNot(QStringLiteral("Y"), s.Y, 0);
  attributes.AddRealIfNot(QStringLiteral("CSA"), s.CSA, 0);
  attributes.AddRealIfNot(QStringLiteral("Ixx"), s.Ixx, 0);
  // The last argument must stay equal to the field's initial value in the record, here 100, 20 and
  // 200000: an attribute left out of the file leaves a restored piece at that initial value.
  attributes.AddRealIfNot(QStringLiteral("B"), s.B, 100);
  attributes.AddRealIfNot(QStringLiteral("D"), s.D, 20);
  attributes.AddRealIfNot(QStringLiteral("E"), s.E, 200000);
}

void MemberSpanSolidTimberDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // A name handled as a plate attribute does not reach the base class.
  if (!built_up_piece_records::RestorePlateAttribute(name, value, solidData))
    VeskCommonMaterialDataClass::RestoreAttribute(name, value);
}
