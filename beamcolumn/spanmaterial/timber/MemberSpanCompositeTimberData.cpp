/*
 * Keeps the placement of one further timber section of a built-up span on top of the full timber
 * choice it inherits. The setters write to one record and, on a real change, mark the piece
 * modified, to be calculated and to be redrawn. Comparing, pasting, saving and restoring handle
 * the inherited choice and then the placement, so both travel together.
 */
#include "MemberSpanCompositeTimberData.h"

#include <cmath>

#include "BuiltUpSectionRecords.h"
#include "VeskCompMaterialLookup.h"
#include "VeskDimensionsCollection.h"
#include "VeskMaterialLibraries.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(MemberSpanCompositeTimberDataClass, MemberSpanCommonTimberDataClass)

MemberSpanCompositeTimberDataClass::MemberSpanCompositeTimberDataClass(VeskObjectClass* parent)
    : MemberSpanCommonTimberDataClass(parent) {
  // With packing 4 and a one-byte bool the record takes 32 bytes; adding a field or changing the
  // packing changes this number.
  compositeData.recordSize = sizeof(compositeData);
}

// The caller owns the returned piece. Without a library, or with an empty one, it comes back with
// no material linked, but its lamination is still looked up.
std::unique_ptr<MemberSpanCompositeTimberDataClass> MemberSpanCompositeTimberDataClass::CreateCompositeTimberData(
    VeskObjectClass* parent) {
  auto piece = std::make_unique<MemberSpanCompositeTimberDataClass>(parent);
  IVeskTimberMaterialLibrary* library = TimberLibraryOf(piece->materialCollection());
  if (library && library->numberOfMaterials() > 0) {
    // Materials, depths and widths are counted from 1, so the count checks must come before each
    // of these reads.
    TimberMaterialClass* m = library->GetMaterial(1);
    piece->setMaterial(m);
    if (VeskDimensionsCollectionClass* sizes = m->dimensionsCollection()) {
      if (sizes->numberOfDepths() > 0) piece->setMaterialDepth(sizes->GetDepth(1));
      if (sizes->numberOfWidths() > 0) piece->setMaterialWidth(sizes->GetWidth(1));
    }
    piece->setMaterialGrade(m->defaultGrade());
  }
  piece->FixUpLamination();
  return piece;
}

void MemberSpanCompositeTimberDataClass::MarkPlacementChanged() {
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void MemberSpanCompositeTimberDataClass::setX(double value) {
  // Moves of up to 1e-6 mm count as no change, so writing back a rounded value such as 10.0000005
  // over 10 does not start a new calculation.
  if (std::abs(compositeData.X - value) <= 1e-6) return;
  compositeData.X = value;
  MarkPlacementChanged();
}

void MemberSpanCompositeTimberDataClass::setY(double value) {
  if (std::abs(compositeData.Y - value) <= 1e-6) return;
  compositeData.Y = value;
  MarkPlacementChanged();
}

void MemberSpanCompositeTimberDataClass::setFlip(bool value) {
  if (compositeData.Flip == value) return;
  compositeData.Flip = value;
  MarkPlacementChanged();
}

void MemberSpanCompositeTimberDataClass::setRotationAngle(double value) {
  // Angles are compared as plain numbers: 0 and 360 differ here, and going from one to the other
  // marks the piece changed.
  if (std::abs(compositeData.RotationAngle - value) <= 1e-6) return;
  compositeData.RotationAngle = value;
  MarkPlacementChanged();
}

bool MemberSpanCompositeTimberDataClass::HasSameMaterial(const TimberDataClass& other) const {
  if (!MemberSpanCommonTimberDataClass::HasSameMaterial(other)) return false;
  const auto* o = dynamic_cast<const MemberSpanCompositeTimberDataClass*>(&other);
  return o && built_up_piece_records::SamePlacement(compositeData, o->compositeData);
}

void MemberSpanCompositeTimberDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  MemberSpanCommonTimberDataClass::PastePropertiesTo(target, copyName);
  // A target of another class receives only the inherited choice. The setters below mark the
  // target only for values that differ.
  auto* t = dynamic_cast<MemberSpanCompositeTimberDataClass*>(target);
  if (!t || t == this) return;
  t->setX(x());
  t->setY(y());
  t->setFlip(flip());
  t->setRotationAngle(rotationAngle());
}

void MemberSpanCompositeTimberDataClass::SaveIt(VeskMemoryStream& stream) {
  MemberSpanCommonTimberDataClass::SaveIt(stream);
  WriteSaveRecord(stream, compositeData);
}

void MemberSpanCompositeTimberDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  MemberSpanCommonTimberDataClass::RestoreIt(parent, stream);
  // The placement must be read after the inherited part, the order in which SaveIt writes them.
  ReadSaveRecord(stream, compositeData, "MemberSpanCompositeTimberDataClass");
}

void MemberSpanCompositeTimberDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  MemberSpanCommonTimberDataClass::SaveXMLAttributes(attributes);
  built_up_piece_records::SavePlacementAttributes(attributes, compositeData);
}

void MemberSpanCompositeTimberDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Placement names are tried first and go straight into the record, without the setters and their
  // marking; other names pass to the base class.
  if (!built_up_piece_records::RestorePlacementAttribute(name, value, compositeData))
    MemberSpanCommonTimberDataClass::RestoreAttribute(name, value);
}
