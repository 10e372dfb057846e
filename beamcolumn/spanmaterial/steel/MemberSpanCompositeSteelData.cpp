/*
 * Places one further steel section in the plane of a built-up span. The steel choice itself is
 * handled by the base class, while compositeData adds position, mirror and turn, and each setter
 * that changes it ends in MarkPlacementChanged. Faces and nodes both come from the chosen size and
 * go through the same steps, mirror, then turn, then move. In the stream the inherited data comes
 * before the placement record.
 */
#include "MemberSpanCompositeSteelData.h"

#include <cmath>

#include "BuiltUpSectionRecords.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "TBeamDetails.h"
#include "VeskFace.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(MemberSpanCompositeSteelDataClass, MemberSpanCommonSteelDataClass)

MemberSpanCompositeSteelDataClass::MemberSpanCompositeSteelDataClass(VeskObjectClass* parent)
    : MemberSpanCommonSteelDataClass(parent) {
  compositeData.recordSize = sizeof(compositeData);
}

std::unique_ptr<MemberSpanCompositeSteelDataClass> MemberSpanCompositeSteelDataClass::CreateCompositeSteelData(
    VeskObjectClass* parent) {
  // The links are made from the top down, since the sizes belong to the material and the grades to
  // the size just linked. These library lists count from 1. Without a default material the piece
  // is still returned, with nothing linked.
  auto piece = std::make_unique<MemberSpanCompositeSteelDataClass>(parent);
  if (SteelMaterialClass* m = piece->GetDefaultMaterial()) {
    piece->setMaterial(m);
    if (m->numberOfSizes() > 0) piece->setMaterialSize(m->GetSize(1));
    if (SteelMaterialSizeClass* s = piece->materialSize(); s && s->numberOfGrades() > 0)
      piece->setMaterialGrade(s->GetGrade(1));
  }
  return piece;
}

void MemberSpanCompositeSteelDataClass::MarkPlacementChanged() {
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void MemberSpanCompositeSteelDataClass::setX(double value) {
  // Differences up to 1e-6 count as no change, so writing back a value read from the piece sets
  // off no calculation or redraw.
  if (std::abs(compositeData.X - value) <= 1e-6) return;
  compositeData.X = value;
  MarkPlacementChanged();
}

void MemberSpanCompositeSteelDataClass::setY(double value) {
  if (std::abs(compositeData.Y - value) <= 1e-6) return;
  compositeData.Y = value;
  MarkPlacementChanged();
}

void MemberSpanCompositeSteelDataClass::setFlip(bool value) {
  if (compositeData.Flip == value) return;
  compositeData.Flip = value;
  MarkPlacementChanged();
}

void MemberSpanCompositeSteelDataClass::setRotationAngle(double value) {
  if (std::abs(compositeData.RotationAngle - value) <= 1e-6) return;
  compositeData.RotationAngle = value;
  MarkPlacementChanged();
}

void MemberSpanCompositeSteelDataClass::SetCompositePropertiesFromRecord(const SteelSect& entry) {
  SetNamesFromRecord(entry.SectionName, entry.SectSize, entry.SectGrade);
  setX(entry.X);
  setY(entry.Y);
  // With RotateXAxis set, -270 and 90 degrees are the same turn, so the two cases differ in the
  // mirror: point (10, 0) ends at (0, 10) unflipped and at (0, -10) flipped.
  if (!entry.RotateXAxis) {
    setFlip(entry.Flip == 1);
    setRotationAngle(0);
  } else if (entry.Flip == 1) {
    setFlip(true);
    setRotationAngle(-270);
  } else {
    setFlip(false);
    setRotationAngle(90);
  }
}

void MemberSpanCompositeSteelDataClass::Place(VeskFaceClass& face) const {
  built_up_piece_records::PlacePieceFace(*this, face);
}

void MemberSpanCompositeSteelDataClass::PlaceAll(VeskFaceListClass& own, VeskFaceListClass& faces) const {
  // The face is placed while own still holds it. Extract then takes it out of own, so item 1 is
  // the next face until the list is empty.
  while (own.count() > 0) {
    Place(*own.GetItem(1));
    faces.Add(own.Extract(1));
  }
}

void MemberSpanCompositeSteelDataClass::PlacedFaces(VeskFaceListClass& faces) const {
  SteelMaterialSizeClass* size = materialSize();
  if (!size) return;
  VeskFaceListClass own;
  size->CopyFaceList(own);
  PlaceAll(own, faces);
}

void MemberSpanCompositeSteelDataClass::PlacedOutlineFaces(VeskFaceListClass& faces) const {
  SteelMaterialSizeClass* size = materialSize();
  if (!size) return;
  VeskFaceListClass own;
  size->UpdateFaceListWithCut(own, 0, true);
  PlaceAll(own, faces);
}

bool MemberSpanCompositeSteelDataClass::UpdateDrawingPoints() {
  const bool result = MemberSpanCommonSteelDataClass::UpdateDrawingPoints();
  SteelMaterialSizeClass* size = materialSize();
  if (drawNodes() && size) {
    // The piece keeps its own placed copies: the library's size is shared.
    ClearNodeList();
    size->SetdrawNodes(true);
    size->UpdateDrawingPoints();
    const double a = rotationAngle() * M_PI / 180;
    for (int i = 1; i <= size->numberOfNodes(); ++i) {
      TPoint3D p = size->GetNode(i)->point();
      // The mirror has to come before the turn, or a turned piece would land elsewhere. With flip,
      // 90 degrees and a position of (50, 20), node (10, 0) becomes (-10, 0), then (0, -10), and
      // is stored at (50, 10).
      if (flip()) p.X = -p.X;
      const double px = p.X * std::cos(a) - p.Y * std::sin(a), py = p.X * std::sin(a) + p.Y * std::cos(a);
      CreateAndAddNode(TPoint3D{float(px + x()), float(py + y()), p.Z});
    }
  }
  return result;
}

bool MemberSpanCompositeSteelDataClass::HasSameMaterial(const SteelDataClass& other) const {
  if (!MemberSpanCommonSteelDataClass::HasSameMaterial(other)) return false;
  // A steel choice without a placement fails the cast and so does not match, even with the same
  // section.
  const auto* o = dynamic_cast<const MemberSpanCompositeSteelDataClass*>(&other);
  return o && built_up_piece_records::SamePlacement(compositeData, o->compositeData);
}

void MemberSpanCompositeSteelDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  MemberSpanCommonSteelDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<MemberSpanCompositeSteelDataClass*>(target);
  if (!t || t == this) return;
  // The setters mark the target as changed where a value really differs.
  t->setX(x());
  t->setY(y());
  t->setFlip(flip());
  t->setRotationAngle(rotationAngle());
}

void MemberSpanCompositeSteelDataClass::SaveIt(VeskMemoryStream& stream) {
  MemberSpanCommonSteelDataClass::SaveIt(stream);
  WriteSaveRecord(stream, compositeData);
}

void MemberSpanCompositeSteelDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // Reads in the order SaveIt writes; a record added to one has to take the same place in the
  // other.
  MemberSpanCommonSteelDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, compositeData, "MemberSpanCompositeSteelDataClass");
}

void MemberSpanCompositeSteelDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  MemberSpanCommonSteelDataClass::SaveXMLAttributes(attributes);
  built_up_piece_records::SavePlacementAttributes(attributes, compositeData);
}

void MemberSpanCompositeSteelDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Placement values go straight into compositeData without the marking the setters do; other
  // names are left to the inherited class.
  if (!built_up_piece_records::RestorePlacementAttribute(name, value, compositeData))
    MemberSpanCommonSteelDataClass::RestoreAttribute(name, value);
}
