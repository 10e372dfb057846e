/*
 * Keeps a flat plate's position, size and modulus in flatData and draws it as a rectangle with
 * optional nodes. The setters compare, store and then call MarkChanged, which asks for a
 * calculation and, where the outline is affected, a redraw. Area and second moment are worked out
 * from breadth and thickness on reading. The outline stays at the plate's own origin for the span
 * to move into place, while the nodes already include the position.
 */
#include "MemberSpanMSFlatSteelData.h"

#include <cmath>

#include "BuiltUpSectionRecords.h"
#include "SpanScheduleDataRecord.h"
#include "VeskFace.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(MemberSpanMSFlatSteelDataClass, VeskCommonMaterialDataClass)

MemberSpanMSFlatSteelDataClass::MemberSpanMSFlatSteelDataClass(VeskObjectClass* parent)
    : VeskCommonMaterialDataClass(parent) {
  flatData.recordSize = sizeof(flatData);
}

void MemberSpanMSFlatSteelDataClass::MarkChanged(bool redraw) {
  SetModified();
  SetToCalculate();
  if (redraw) SetToRedraw();
}

// Builds a setter that ignores differences up to 1e-6. E passes false for redraw because the
// modulus does not alter the outline.
#define VESK_MS_FLAT_SETTER(setter, field, redraw)            \
  void MemberSpanMSFlatSteelDataClass::setter(double value) { \
    if (std::abs(flatData.field - value) <= 1e-6) return;     \
    flatData.field = value;                                   \
    MarkChanged(redraw);                                      \
  }
VESK_MS_FLAT_SETTER(setX, X, true)
VESK_MS_FLAT_SETTER(setY, Y, true)
VESK_MS_FLAT_SETTER(setB, B, true)
VESK_MS_FLAT_SETTER(setD, D, true)
VESK_MS_FLAT_SETTER(setE, E, false)
#undef VESK_MS_FLAT_SETTER

void MemberSpanMSFlatSteelDataClass::setCSA(double value) {
  // Compared with the computed B times D: on a 100 x 20 plate, 2000 counts as unchanged. Another
  // value goes into the stored field, which CSA() does not read.
  if (std::abs(CSA() - value) <= 1e-6) return;
  flatData.CSA = value;
  MarkChanged(false);
}

void MemberSpanMSFlatSteelDataClass::setIxx(double value) {
  // Compared in 10^6 mm^4 with the value from B and D; a 100 x 20 plate gives 20^3 * 100 / 12 /
  // 1e6, about 0.0667.
  if (std::abs(Ixx() - value) <= 1e-6) return;
  flatData.Ixx = value;
  MarkChanged(false);
}

QString MemberSpanMSFlatSteelDataClass::GetSizeString(const SpanScheduleDataRecord& record) const {
  QString text = XMLRealText(b()) + QStringLiteral("x") + XMLRealText(d()) + QStringLiteral(" ") + name();
  if (record.NumOf > 1) text = QString::number(record.NumOf) + QStringLiteral("/") + text;
  return text;
}

bool MemberSpanMSFlatSteelDataClass::HasSameMaterial(const MemberSpanMSFlatSteelDataClass& other) const {
  return built_up_piece_records::SamePlate(flatData, other.flatData);
}

bool MemberSpanMSFlatSteelDataClass::UpdateDrawingPoints() {
  const bool result = VeskCommonMaterialDataClass::UpdateDrawingPoints();
  const double B = b(), D = d();
  VeskFaceClass* face = CreateAndAddFace();
  face->setFaceMaterialType(fmt_MSF);
  // The first corner is repeated to close the outline. X and Y are left out because the span
  // translates its copies of this face by them; adding them here would move the plate twice.
  for (const auto& [px, py] : {std::pair{0.0, 0.0}, {0.0, D}, {B, D}, {B, 0.0}, {0.0, 0.0}})
    face->CreateAndAddFacePoint(TPoint3D{float(px), float(py), 0});
  if (drawNodes()) {
    ClearNodeList();
    // Corners and mid-sides, with X and Y included because the span copies these nodes as they
    // are. A 100 x 20 plate at (10, -20) has nodes from (10, -20) to (110, 0).
    for (const auto& [px, py] :
         {std::pair{0.0, 0.0}, {0.0, D / 2}, {0.0, D}, {B / 2, D}, {B, D}, {B, D / 2}, {B, 0.0}, {B / 2, 0.0}})
      CreateAndAddNode(TPoint3D{float(px + x()), float(py + y()), 0});
  }
  return result;
}

void MemberSpanMSFlatSteelDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonMaterialDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<MemberSpanMSFlatSteelDataClass*>(target);
  if (!t || t == this) return;
  t->setX(x());
  t->setY(y());
  t->setB(b());
  t->setD(d());
  t->setE(e());
  // B and D have to be pasted first, since the target compares these two with values computed from
  // its own B and D.
  t->setCSA(CSA());
  t->setIxx(Ixx());
}

void MemberSpanMSFlatSteelDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonMaterialDataClass::SaveIt(stream);
  WriteSaveRecord(stream, flatData);
}

void MemberSpanMSFlatSteelDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonMaterialDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, flatData, "MemberSpanMSFlatSteelDataClass");
}

void MemberSpanMSFlatSteelDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonMaterialDataClass::SaveXMLAttributes(attributes);
  const MemberSpanMSFlatSteelDataSaveDataType f = flatData;
  // A value equal to the default given here is left out, so these defaults have to agree with
  // those of the save record, which a restored flat starts from.
  attributes.AddRealIfNot(QStringLiteral("X"), f.X, 0);
  attributes.AddRealIfNot(QStringLiteral("Y"), f.Y, 0);
  attributes.AddRealIfNot(QStringLiteral("B"), f.B, 100);
  attributes.AddRealIfNot(QStringLiteral("D"), f.D, 20);
  attributes.AddRealIfNot(QStringLiteral("E"), f.E, 200000);
  attributes.AddRealIfNot(QStringLiteral("CSA"), f.CSA, 0);
  attributes.AddRealIfNot(QStringLiteral("Ixx"), f.Ixx, 0);
}

void MemberSpanMSFlatSteelDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!built_up_piece_records::RestorePlateAttribute(name, value, flatData))
    VeskCommonMaterialDataClass::RestoreAttribute(name, value);
}
