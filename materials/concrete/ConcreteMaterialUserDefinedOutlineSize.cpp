/*
 * Models a concrete section whose shape is a drawn outline with holes, owned through p_Outline.
 * Area and centroid are computed on request from the polygons, as the outline less its holes,
 * while the stored section properties come from a grid of cells built by AddOutlineCells. Both
 * routes, and the drawing code, place holes through FillHoleFace so that they agree on position.
 * Copying, saving, restoring and redrawing each handle the outline alongside the base class's
 * work.
 */
#include "ConcreteMaterialUserDefinedOutlineSize.h"

#include <QStringList>
#include <cmath>

#include "ConcreteOutlineCells.h"
#include "SteelShapeOutline.h"
#include "VeskBuilUpSection.h"
#include "VeskMaths.h"
#include "VeskSectionFace.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(ConcreteMaterialUserDefinedOutlineSizeClass, ConcreteMaterialSizeClass)

namespace {

// Area and first moments of the outline less its holes.
struct UdoNetArea {
  double area = 0, momentX = 0, momentY = 0;
  // Works on a copy in a section face, which supplies the area and centroid. A sign of -1 takes a
  // hole away: a 400 x 400 outline centred at x = 200 with a 100 x 100 hole at x = 300 leaves an
  // area of 150000 and a momentX of 29000000, so the net centroid is at x = 193.3.
  void Add(const VeskFaceClass& source, double sign) {
    VeskSectionFaceClass face(nullptr);
    // The cast is needed because PastePropertiesTo is not a const method.
    const_cast<VeskFaceClass&>(source).PastePropertiesTo(&face, false);
    face.RecalculateProperties();
    area += sign * face.CSA();
    momentX += sign * face.CSA() * face.Cax();
    momentY += sign * face.CSA() * face.Cay();
  }
};

UdoNetArea UdoNetAreaOf(const MaterialOutlineClass& outline) {
  UdoNetArea net;
  // Two nodes or fewer enclose nothing, so the sums stay zero and the holes are ignored.
  if (outline.numberOfNodes() <= 2) return net;
  VeskFaceClass face(nullptr);
  outline.UpdateFace(face);
  net.Add(face, 1);
  for (int i = 1; i <= outline.numberOfHoles(); ++i) {
    VeskFaceClass hole(nullptr);
    ConcreteMaterialUserDefinedOutlineSizeClass::FillHoleFace(*outline.GetHole(i), hole);
    net.Add(hole, -1);
  }
  return net;
}

}  // namespace

ConcreteMaterialUserDefinedOutlineSizeClass::ConcreteMaterialUserDefinedOutlineSizeClass(VeskObjectClass* parent)
    : ConcreteMaterialSizeClass(parent), p_Outline(std::make_unique<MaterialOutlineClass>(this)) {}

ConcreteMaterialUserDefinedOutlineSizeClass::~ConcreteMaterialUserDefinedOutlineSizeClass() = default;

void ConcreteMaterialUserDefinedOutlineSizeClass::FillHoleFace(const MaterialHoleOutlineClass& hole,
                                                               VeskFaceClass& face) {
  hole.UpdateFace(face);
  // Moves the hole's link point onto its origin point. With origin (300, 200) and link (50, 50)
  // the shift is (250, 150), which carries a hole point at (50, 50) to (300, 200).
  const QPoint shift = hole.originPoint() - hole.linkPoint();
  face.Translate(MakePoint3D(shift.x(), shift.y(), 0));
}

TColor ConcreteMaterialUserDefinedOutlineSizeClass::Get3DColor(const TVeskDrawSettings& settings) const {
  return settings.Materials.UDOConcreteColor;
}

double ConcreteMaterialUserDefinedOutlineSizeClass::GetsectionArea() const {
  return UdoNetAreaOf(*p_Outline).area;
}

TPoint3D ConcreteMaterialUserDefinedOutlineSizeClass::GetCentroidXY() const {
  const UdoNetArea net = UdoNetAreaOf(*p_Outline);
  // Prevents a division by zero for an outline without enough nodes, or one whose holes cancel its
  // area; the origin is returned instead.
  if (std::fabs(net.area) < 1e-6) return MakePoint3D(0, 0, 0);
  return MakePoint3D(net.momentX / net.area, net.momentY / net.area, 0);
}

bool ConcreteMaterialUserDefinedOutlineSizeClass::ValidateInput(QStringList* errorMessages) const {
  bool ok = ConcreteMaterialSizeClass::ValidateInput(errorMessages);
  // The outline is checked just for sizes of type ct_UDO. A base class failure does not stop this
  // check, so one call can report both problems, and a null errorMessages still gets the right
  // result.
  if (typeOfConcrete() == ct_UDO && !p_Outline->Validate(nullptr, nullptr, QString(), false)) {
    if (errorMessages) errorMessages->append(QStringLiteral("Material outline is not valid."));
    ok = false;
  }
  return ok;
}

// Turns the outline and its placed holes into faces, fills a temporary built-up section with cells
// and copies its results into this size. The stored area is therefore a sum of whole cells and can
// differ slightly from GetsectionArea, which measures the polygons.
bool ConcreteMaterialUserDefinedOutlineSizeClass::RecalculateProperties() {
  VeskFaceClass face(nullptr);
  p_Outline->UpdateFace(face);
  // This vector owns the hole faces while holeFaces lends plain pointers to AddOutlineCells.
  // Holding them by unique_ptr keeps those pointers valid when the vector grows.
  std::vector<std::unique_ptr<VeskFaceClass>> holes;
  std::vector<const VeskFaceClass*> holeFaces;
  for (int i = 1; i <= p_Outline->numberOfHoles(); ++i) {
    holes.push_back(std::make_unique<VeskFaceClass>(nullptr));
    FillHoleFace(*p_Outline->GetHole(i), *holes.back());
    holeFaces.push_back(holes.back().get());
  }
  // All cells share one modulus, so only their ratio (1) enters; a size
  // without its modulus yet must not turn that into 0/0.
  const double modulus = ymod() > 0 ? ymod() : 1.0;
  VeskBuilUpSectionClass section(nullptr);
  section.setYmod(modulus);
  // An outline with no cell inside would leave the section's empty-result
  // markers (a centroid of -1000) in the size.
  if (AddOutlineCells(face, p_Outline->boundingRect(), modulus, section, holeFaces) == 0) return false;
  section.RecalculateProperties();
  setIxx(section.Ixx());
  setZxx(section.Zxx());
  setSxx(section.Sxx());
  setRxx(section.Rxx());
  setCx(section.Cx());
  setIyy(section.Iyy());
  setZyy(section.Zyy());
  setSyy(section.Syy());
  setRyy(section.Ryy());
  setCy(section.Cy());
  setCsa(section.CSA());
  setMass(MassOfNetArea(section.CSA()));
  return true;
}

// ---------------------------------------------------------------------------
// Drawing

bool ConcreteMaterialUserDefinedOutlineSizeClass::UpdateDrawingPoints() {
  // The base class's result is returned even when the outline has too few nodes to draw.
  const bool result = ConcreteMaterialSizeClass::UpdateDrawingPoints();
  if (p_Outline->numberOfNodes() <= 2) return result;
  p_Outline->UpdateFace(*NewSteelFace(*this, fct_For2D, fmt_CUDO));
  for (int i = 1; i <= p_Outline->numberOfHoles(); ++i)
    FillHoleFace(*p_Outline->GetHole(i), *NewSteelFace(*this, fct_For2DHole, fmt_CUDO));
  // The 2D drawing keeps the holes as separate faces, but the solid is a single face, so each hole
  // is joined into its outline.
  VeskFaceClass* solid = NewSteelFace(*this, fct_For3D, fmt_CUDO);
  p_Outline->UpdateFace(*solid);
  for (int i = 1; i <= p_Outline->numberOfHoles(); ++i) {
    VeskFaceClass hole(nullptr);
    FillHoleFace(*p_Outline->GetHole(i), hole);
    // The hole's points are reversed and marked before the merge, while they can still be told
    // apart from the outline's own.
    hole.ReversePointsOrder();
    for (const auto& p : hole.points()) p->setIsHole(true);
    solid->MergeOnClosestPoints(hole);
  }
  return result;
}

TVeskRectF ConcreteMaterialUserDefinedOutlineSizeClass::boundingRect() const { return p_Outline->boundingRect(); }

void ConcreteMaterialUserDefinedOutlineSizeClass::SetToRedraw() {
  // Clearing the flag while the outline redraws makes a call back into this method return at once,
  // which prevents endless recursion between the size and its outline.
  if (!modifySelf()) return;
  ConcreteMaterialSizeClass::SetToRedraw();
  setModifySelf(false);
  p_Outline->SetToRedraw();
  setModifySelf(true);
}

// ---------------------------------------------------------------------------
// Copying and persistence

void ConcreteMaterialUserDefinedOutlineSizeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ConcreteMaterialSizeClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ConcreteMaterialUserDefinedOutlineSizeClass*>(target);
  // Another kind of size receives the base properties alone. Copying onto itself has to stop here,
  // since the loop below would delete the holes before they could be copied.
  if (!t || t == this) return;
  MaterialOutlineClass* to = t->outline();
  p_Outline->PastePropertiesTo(to, true);
  // The outline's own copy leaves the holes behind; a copied section keeps them.
  while (to->numberOfHoles() > 0) to->RemoveHole(to->GetHole(to->numberOfHoles()));
  for (int i = 1; i <= p_Outline->numberOfHoles(); ++i)
    p_Outline->GetHole(i)->PastePropertiesTo(to->CreateAndAddHole(), true);
}

void ConcreteMaterialUserDefinedOutlineSizeClass::SaveItObjects(VeskMemoryStream& stream) {
  // The outline is written ahead of the base class's objects; RestoreObject recognises it by
  // class.
  p_Outline->SaveIt(stream);
  ConcreteMaterialSizeClass::SaveItObjects(stream);
}

void ConcreteMaterialUserDefinedOutlineSizeClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_Outline->SaveToXML(writer);
  ConcreteMaterialSizeClass::SaveXMLObjects(writer, progress);
}

// Takes ownership of a restored outline, replacing the one made in the constructor; pointers
// obtained earlier from outline() are then dangling. A null child or one of another class goes to
// the base class.
void ConcreteMaterialUserDefinedOutlineSizeClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(MaterialOutlineClass::StaticClassInfo())) {
    child->setParent(this);
    p_Outline.reset(static_cast<MaterialOutlineClass*>(child.release()));
    SetToRedraw();
    return;
  }
  ConcreteMaterialSizeClass::RestoreObject(std::move(child));
}

void ConcreteMaterialUserDefinedOutlineSizeClass::RenumberComponents() {
  ConcreteMaterialSizeClass::RenumberComponents();
  p_Outline->RenumberComponents();
}

void ConcreteMaterialUserDefinedOutlineSizeClass::FixUp() {
  ConcreteMaterialSizeClass::FixUp();
  // Sizes calculated before the outline gave its mass kept 0 kg/m.
  if (sizeData.Mass == 0 && sizeData.csa > 0) {
    const double mass = MassOfNetArea(sizeData.csa);
    // A mass that is not finite is dropped, leaving the stored 0.
    if (std::isfinite(mass)) sizeData.Mass = mass;
  }
  p_Outline->FixUp();
}
