/*
 * Runs the work of a section outline over the outline itself and the holes it owns: validating,
 * saving, restoring, renumbering, selecting and drawing. A hole's nodes stay in the hole's own
 * coordinates, so checking and drawing work on short-lived copies without a parent, moved into
 * place, and the stored hole is left as it is. Most overrides call the common outline first and
 * then go through the holes; the two that save child objects write the holes first.
 */
#include "MaterialOutline.h"

#include <vector>

#include "VeskFace.h"
#include "VeskPaintBox.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(MaterialHoleOutlineClass, CommonOutlineClass)
VESK_CLASS_IMPL(MaterialOutlineClass, CommonOutlineClass)

// ---- holes ----

MaterialHoleOutlineClass::MaterialHoleOutlineClass(VeskObjectClass* parent) : CommonOutlineClass(parent) {}

void MaterialHoleOutlineClass::setOriginPointX(std::int32_t value) {
  // Setting the value it already has neither marks the hole modified nor asks for a new
  // calculation or redraw.
  if (value == holeData.OriginPointX) return;
  holeData.OriginPointX = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void MaterialHoleOutlineClass::setOriginPointY(std::int32_t value) {
  if (value == holeData.OriginPointY) return;
  holeData.OriginPointY = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void MaterialHoleOutlineClass::SaveIt(VeskMemoryStream& stream) {
  CommonOutlineClass::SaveIt(stream);
  // The hole's record follows the common outline's data; RestoreIt has to read the two in this
  // same order.
  WriteSaveRecord(stream, holeData);
}

void MaterialHoleOutlineClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  CommonOutlineClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, holeData, "MaterialHoleOutlineClass");
}

void MaterialHoleOutlineClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  CommonOutlineClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("OriginPointX"), originPointX());
  attributes.AddInteger(QStringLiteral("OriginPointY"), originPointY());
}

void MaterialHoleOutlineClass::RestoreAttribute(const QString& name, const QString& value) {
  // The fields are written directly, not through the setters, so reading an origin does not mark
  // the hole modified. Names not known here go on to the common outline.
  if (VeskSameText(name, u"OriginPointX"))
    holeData.OriginPointX = XMLTextToInteger(value);
  else if (VeskSameText(name, u"OriginPointY"))
    holeData.OriginPointY = XMLTextToInteger(value);
  else
    CommonOutlineClass::RestoreAttribute(name, value);
}

void MaterialHoleOutlineClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  CommonOutlineClass::PastePropertiesTo(target, copyName);
  // A target that is not a hole takes the common properties only.
  if (auto* hole = dynamic_cast<MaterialHoleOutlineClass*>(target)) {
    hole->setOriginPointX(originPointX());
    hole->setOriginPointY(originPointY());
  }
}

// ---- the main outline ----

namespace {

// The hole as placed in the section, as a closed face.
void PlacedHoleFace(const MaterialHoleOutlineClass& hole, VeskFaceClass& face) {
  MaterialHoleOutlineClass copy(nullptr);
  const_cast<MaterialHoleOutlineClass&>(hole).PastePropertiesTo(&copy, true);
  // With the origin at (500, 300) and the link point at (100, 0) every point moves by (400, 300),
  // so a node lying on the link point lands on the origin.
  copy.Translate(hole.originPoint() - hole.linkPoint());
  copy.UpdateFace(face);
}

}  // namespace

MaterialOutlineClass::MaterialOutlineClass(VeskObjectClass* parent) : CommonOutlineClass(parent) {}

MaterialHoleOutlineClass* MaterialOutlineClass::CreateAndAddHole() {
  auto* hole = p_Holes.Add(std::make_unique<MaterialHoleOutlineClass>(this));
  // The hole is already in the list and counted, so the first one gets number 1. The list keeps
  // ownership; the caller only borrows the pointer.
  hole->setNumber(numberOfHoles());
  return hole;
}

void MaterialOutlineClass::RemoveHole(MaterialHoleOutlineClass* hole) {
  if (p_Holes.Remove(hole)) SetModified();
}

QString MaterialOutlineClass::GetNextHoleName(const QString& name) const {
  // The loop ends by itself, since n holes can take at most n of the candidates. With holes "hole
  // 1" and "Hole 3", the name "Hole" gives "Hole 2".
  for (int k = 1;; ++k) {
    const QString candidate = name + QLatin1Char(' ') + QString::number(k);
    if (!HoleNameAlreadyExists(candidate, nullptr)) return candidate;
  }
}

bool MaterialOutlineClass::HoleNameAlreadyExists(const QString& name, const MaterialHoleOutlineClass* except) const {
  for (int i = 1; i <= numberOfHoles(); ++i) {
    const MaterialHoleOutlineClass* hole = GetHole(i);
    // Passing the hole being renamed as except lets it keep its own name; with null every hole is
    // compared.
    if (hole != except && hole->name().compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool MaterialOutlineClass::Validate(QObject* owner, const VeskDimmerSettings* settings, const QString& prefix,
                                    bool showErrors) {
  // The checks stop at the first failure, so at most one message comes from the hole checks, and
  // they run only on an outline that has passed its own.
  if (!CommonOutlineClass::Validate(owner, settings, prefix, showErrors)) return false;
  if (numberOfHoles() == 0) return true;
  VeskFaceClass main(nullptr);
  UpdateFace(main);
  // The placed faces are kept for the overlap test, which starts only when every hole has been
  // found inside the main outline.
  std::vector<std::unique_ptr<VeskFaceClass>> holes;
  for (int i = 1; i <= numberOfHoles(); ++i) {
    auto face = std::make_unique<VeskFaceClass>(nullptr);
    PlacedHoleFace(*GetHole(i), *face);
    if (!main.FaceIsInside(*face)) {
      ShowValidationMessage(owner, settings, prefix + QStringLiteral("Some holes points are outside main outline."),
                            showErrors);
      return false;
    }
    holes.push_back(std::move(face));
  }
  // Starting j after i takes each pair once and never a hole with itself: three holes give 0-1,
  // 0-2 and 1-2.
  for (size_t i = 0; i < holes.size(); ++i)
    for (size_t j = i + 1; j < holes.size(); ++j)
      // Either way round: a hole lying wholly inside another overlaps it too.
      if (holes[i]->OverlappingFace(*holes[j]) || holes[j]->OverlappingFace(*holes[i])) {
        ShowValidationMessage(owner, settings, prefix + QStringLiteral("Some holes are overlapping."), showErrors);
        return false;
      }
  return true;
}

void MaterialOutlineClass::CreateLists() {
  CommonOutlineClass::CreateLists();
  p_Holes.Clear();
}

void MaterialOutlineClass::SaveItObjects(VeskMemoryStream& stream) {
  // Renumbering first makes the hole numbers in the stream run from 1 in list order.
  RenumberComponents();
  for (int i = 1; i <= numberOfHoles(); ++i) GetHole(i)->SaveIt(stream);
  CommonOutlineClass::SaveItObjects(stream);
}

void MaterialOutlineClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (int i = 1; i <= numberOfHoles(); ++i) GetHole(i)->SaveToXML(writer);
  CommonOutlineClass::SaveXMLObjects(writer, progress);
}

void MaterialOutlineClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The parent is set before the hole enters the list, and release hands it to the list's pointer
  // so that it has one owner throughout. Any other child, null included, goes to the common
  // outline.
  if (child && child->IsA(MaterialHoleOutlineClass::StaticClassInfo())) {
    child->setParent(this);
    p_Holes.Add(std::unique_ptr<MaterialHoleOutlineClass>(static_cast<MaterialHoleOutlineClass*>(child.release())));
  } else {
    CommonOutlineClass::RestoreObject(std::move(child));
  }
}

void MaterialOutlineClass::RenumberComponents() {
  CommonOutlineClass::RenumberComponents();
  for (int i = 1; i <= numberOfHoles(); ++i) {
    GetHole(i)->setNumber(i);
    GetHole(i)->RenumberComponents();
  }
}

void MaterialOutlineClass::FixUp() {
  CommonOutlineClass::FixUp();
  // Edges find their nodes by number in their own outline, so each hole needs its own pass.
  for (int i = 1; i <= numberOfHoles(); ++i) GetHole(i)->FixUp();
}

void MaterialOutlineClass::SetSelectedState(bool state) {
  CommonOutlineClass::SetSelectedState(state);
  for (int i = 1; i <= numberOfHoles(); ++i) {
    // The hole's own flag matters as well as its contents: drawing reads it to select the whole
    // placed copy.
    GetHole(i)->setSelected(state);
    GetHole(i)->SetSelectedState(state);
  }
}

// ---------------------------------------------------------------------------
// Drawing

void MaterialOutlineClass::DrawOutlineToPaintBox(TVeskPaintBox& pb, VeskObjectClass* selectedObject,
                                                 const TVeskDrawSettings& settings) {
  // The main outline goes first, so the holes are painted over it.
  CommonOutlineClass::DrawOutlineToPaintBox(pb, selectedObject, settings);
  // The settings are the caller's: the holes get a copy without the axes.
  TVeskDrawSettings holeSettings = settings;
  holeSettings.ShowCoordinateSystem = false;
  for (const auto& hole : p_Holes) {
    // No parent: moving the copy must not mark this outline modified.
    MaterialHoleOutlineClass placed(nullptr);
    hole->PastePropertiesTo(&placed, true);
    placed.Renumber(1);
    placed.SetSelectedState(hole->selected());
    placed.Translate(hole->originPoint() - hole->linkPoint());
    placed.DrawOutlineToPaintBox(pb, selectedObject, holeSettings);
  }
}
