// The member's nodes and where its parts hang on them: attaching parts,
// laying the nodes out for the pitch, sorting and numbering, the fastener
// holes of bolted bearings, the axial support and the coordinate system.
#include <cmath>

#include "VeskCompCalculationData.h"
#include "VeskCompFastener.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberWebStiffner.h"
#include "VeskCoordinateSystem.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskMaths.h"
#include "VeskTextUtils.h"

namespace {
double ExactDistance(const TPoint3D& a, const TPoint3D& b) {
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y, dz = double(b.Z) - a.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Moves an element onto a node: out of the old node's references, into the
// new one's.
void HangOn(VeskCompMemberElementClass* element, VeskNodeClass* node) {
  element->ClearNodeReferences();
  element->setNode(node);
  node->AddReference(element);
  element->setCalculated(false);
}
}  // namespace

// The node within 1e-6 of the point, else a new one whose base is its
// horizontal distance from the start node.
// Within 1e-6, exactly: nodes that only round together are distinct places.
VeskNodeClass* VeskCompMemberClass::NodeAt(const TPoint3D& point) const {
  for (const auto& n : p_NodeList)
    if (ExactDistance(n->point(), point) < 1e-6) return n.get();
  return nullptr;
}

VeskNodeClass* VeskCompMemberClass::NodeForElement(const TPoint3D& point) {
  if (VeskNodeClass* n = NodeAt(point)) return n;
  const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
  VeskCompNodeClass* n = CreateAndAddNode(point);
  n->setBase(ExactDistance(start, point) * DCosPitch());
  return n;
}

void VeskCompMemberClass::UpdateSupportNodes(VeskCompSupportClass* msp, const TPoint3D& np) {
  if (msp) HangOn(msp, NodeForElement(np));
}

void VeskCompMemberClass::UpdateHoleNodes(VeskCompMemberHoleClass* mh, const TPoint3D& np) {
  if (mh) HangOn(mh, NodeForElement(np));
}

void VeskCompMemberClass::UpdateRigidDataNodes(bool xSet, VeskCompMemberRigidDataClass* mrd, const TPoint3D& np,
                                               bool sort) {
  if (!mrd) return;
  const bool modify = modifySelf();
  setModifySelf(false);
  VeskNodeClass* n = NodeForElement(np);
  HangOn(mrd, n);
  for (VeskCompMemberElementClass* part : {static_cast<VeskCompMemberElementClass*>(mrd->bearingUp()),
                                           static_cast<VeskCompMemberElementClass*>(mrd->bearingDown()),
                                           static_cast<VeskCompMemberElementClass*>(mrd->webStiffner())})
    if (part) HangOn(part, n);
  if (sort) SortRigidData(xSet);
  setModifySelf(modify);
}

void VeskCompMemberClass::UpdateRestraintNodes(VeskCompMemberRestraintClass* mrs, const TPoint3D& np,
                                               int listIndex) {
  if (!mrs) return;
  HangOn(mrs, NodeForElement(np));
  SortRestraints(listIndex);
}

// A span's new nodes take their base from the origin.
void VeskCompMemberClass::UpdateSpanNodes(VeskCompMemberSpanClass* ms, const TPoint3D& sp, const TPoint3D& ep) {
  if (!ms) return;
  for (int end = 1; end <= 2; ++end) {
    const TPoint3D& p = end == 1 ? sp : ep;
    VeskNodeClass* n = NodeAt(p);
    if (!n) {
      n = CreateAndAddNode(p);
      n->setBase(ExactDistance(TPoint3D{}, p) * DCosPitch());
    }
    VeskNodeClass* old = end == 1 ? ms->INode() : ms->JNode();
    if (old == n) continue;
    if (old) old->RemoveReference(ms);
    if (end == 1) ms->setINode(n);
    else ms->setJNode(n);
    n->AddReference(ms);
  }
}

// ---- node layout ----

// A node's base is its distance times DCosPitch (not cos(Pitch), which
// would put every node of a vertical column on the origin).
void VeskCompMemberClass::UpdateNodesPositions() {
  const TPoint3D origin{};
  for (const auto& n : p_NodeList) {
    n->ResetToBasePosition();
    n->RotateZOriginConstX(origin, currentPitch());
    if (compData.IsColumn) n->RotateZOrigin(origin, -90);
  }
}

void VeskCompMemberClass::SortNodes() {
  const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
  p_NodeList.SortByKey([&](const VeskNodeClass* n) { return ExactDistance(start, n->point()); },
                       [](double a, double b) { return a < b; });
}

void VeskCompMemberClass::RenumberNodes() {
  SortNodes();
  for (int i = 1; i <= p_NodeList.count(); ++i) p_NodeList.GetItem(i)->setNumber(i);
  StoreNodeNumbers();
}

void VeskCompMemberClass::StoreNodeNumbers() {
  auto store = [](auto& list) {
    for (const auto& e : list) e->StoreSaveData();
  };
  store(p_XSpans);
  store(p_YSpans);
  store(p_XSupports);
  store(p_YSupports);
  store(p_XRigidData);
  store(p_YRigidData);
  store(p_HoleList);
  store(p_XRestraints);
  store(p_YRestraints);
  store(p_XColumnRestraints);
  store(p_YColumnRestraints);
  if (p_AxialMemberSupport) p_AxialMemberSupport->StoreSaveData();
}

void VeskCompMemberClass::TranslateNodes(const TPoint3D& p) {
  for (const auto& n : p_NodeList) n->Translate(p);
}

void VeskCompMemberClass::UpdateElementRotations() {
  for (int index = 1; index <= 4; ++index)
    for (const auto& r : RestraintList(index)) r->setRotationAngle(currentPitch());
  for (const auto* list : {&p_XRigidData, &p_YRigidData})
    for (const auto& r : *list) r->setRotationAngle(currentPitch());
  for (const auto& h : p_HoleList) h->setRotationAngle(currentPitch());
  for (const auto* list : {&p_XSupports, &p_YSupports})
    for (const auto& s : *list) s->setRotationAngle(supportPitch());
}

// ---- sorting ----

namespace {
template <class List>
void SortByDistance(List& list) {
  list.SortByKey([](const auto* e) { return e->distance(); }, [](double a, double b) { return a < b - 1e-6; });
}
}  // namespace

void VeskCompMemberClass::SortRestraints(int listIndex) { SortByDistance(RestraintList(listIndex)); }
void VeskCompMemberClass::SortRigidData(bool xSet) { SortByDistance(xSet ? p_XRigidData : p_YRigidData); }
void VeskCompMemberClass::SortSupports(bool xSet) { SortByDistance(xSet ? p_XSupports : p_YSupports); }

void VeskCompMemberClass::SortGridElements() {
  p_GridList.Sort([](const VeskCompMemberGridElementClass* a, const VeskCompMemberGridElementClass* b) {
    if (a->HAlignement() != b->HAlignement()) return a->HAlignement() < b->HAlignement();
    return a->distance() < b->distance();
  });
}

void VeskCompMemberClass::UpdateGridElements(int gridNumberOf, double gridSpacing) {
  if (gridNumberOf <= 0 || gridSpacing <= 0) return;
  for (int i = 1; i < gridNumberOf; ++i) CreateAndAddGridElement()->setDistance(i * gridSpacing);
}

void VeskCompMemberClass::UpdateRigidDataList(bool xSet) {
  auto& list = xSet ? p_XRigidData : p_YRigidData;
  for (int i = list.count(); i >= 1; --i)
    if (!list.GetItem(i)->selected()) {
      list.GetItem(i)->ClearNodeReferences();
      list.Delete(i);
    }
  RemoveOrphanNodes();
  for (const auto& r : list) r->setSelected(false);
}

// ---- holes ----

void VeskCompMemberClass::UpdateHolesPositions() {
  const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
  for (const auto& h : p_HoleList) {
    h->setRotationAngle(currentPitch());
    const TPoint3D target = AddPoint3D(start, LayoutOffset(h->actualPositionX()));
    HangOn(h.get(), NodeForElement(target));
  }
  RemoveOrphanNodes();
}

void VeskCompMemberClass::UpdateFastenersHoles() {
  for (const auto& h : p_HoleList) h->setSelected(h->holeData.SourceType != hst_Fastener);
  const double length = memberLength();
  const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
  for (const auto& rd : p_XRigidData) {
    auto boltedFastener = [](VeskCompMemberBearingClass* b) -> VeskCompFastenerClass* {
      return b && b->toApply() && b->bearingType() == bst_Fastener ? b->fastener() : nullptr;
    };
    VeskCompFastenerClass* f = boltedFastener(rd->bearingDown());
    if (!f) f = boltedFastener(rd->bearingUp());
    if (!f || (f->fastenerType() != cft_Bolt && f->fastenerType() != cft_CoachScrew)) continue;
    const double d = rd->distance();
    const int c = f->numberOfColumn();
    const double s = f->columnSpacing();
    double first;
    if (std::fabs(d) < 1e-6) first = d + f->endOffset();
    else if (std::fabs(d - length) < 1e-6) first = d - f->endOffset() - (c - 1) * s;
    else first = d - double(((c - 1) * f->columnSpacing()) / 2);
    for (int k = 0; k < c; ++k)
      for (int l = 0; l < f->numberOfRow(); ++l) {
        VeskCompMemberHoleClass* hole = nullptr;
        for (const auto& h : p_HoleList)
          if (h->holeData.SourceType == hst_Fastener && !h->selected()) {
            hole = h.get();
            break;
          }
        if (!hole) hole = CreateAndAddMemberHole(start);
        hole->setName(GetNextMemberHoleName(QStringLiteral("Fastener hole")));
        hole->setHoleType(ht_AlongZ);
        hole->setShapeType(est_Circle);
        hole->setSourceType(hst_Fastener);
        hole->setDepth(f->shankDiameter());
        hole->setPositionX(first + k * s);
        hole->setPositionY(l * f->rowSpacing() + f->edgeOffset());
        hole->setSelected(true);
      }
  }
  for (int i = p_HoleList.count(); i >= 1; --i)
    if (!p_HoleList.GetItem(i)->selected()) {
      p_HoleList.GetItem(i)->ClearNodeReferences();
      p_HoleList.Delete(i);
    }
  for (const auto& h : p_HoleList) h->setSelected(false);
  UpdateHolesPositions();
}

// ---- axial support and coordinate system ----

void VeskCompMemberClass::UpdateAxialSupport() {
  if (!p_AxialMemberSupport) return;
  p_AxialMemberSupport->ClearNodeReferences();
  p_AxialMemberSupport->setNode(nullptr);
  p_AxialMemberSupport->setSupportType(mst_Free);
  VeskNodeClass* end = compData.IsColumn && currentPitch() > 0 ? INode() : JNode();
  if (VeskNodeClass* n = end ? NodeAt(end->point()) : nullptr) {
    HangOn(p_AxialMemberSupport.get(), n);
    p_AxialMemberSupport->setSupportType(mst_Pin);
    p_AxialMemberSupport->setRotationAngle(compData.IsColumn ? 0 : currentPitch() + 90);
  }
  RemoveOrphanNodes();
}

void VeskCompMemberClass::UpdateCoordinateSystem() {
  if (!p_CoordinateSystem || !INode() || !JNode()) return;
  const TPoint3D d = SubtractPoint3D(JNode()->point(), INode()->point());
  const TPoint3D reference = std::fabs(d.X) < 1e-6 && std::fabs(d.Z) < 1e-6 ? TPoint3D{-1, 0, 0} : TPoint3D{0, 1, 0};
  const TPoint3D normal = NormalizePoint3D(CrossProduct3D(d, reference));
  p_CoordinateSystem->setOrigin(INode()->point());
  p_CoordinateSystem->setNormal(normal);
  p_CoordinateSystem->setYAxisAlignment(NormalizePoint3D(CrossProduct3D(normal, d)));
}

// ---- distributed-load lists ----

VeskCompMemberUDLoadClass* VeskCompMemberClass::GetMemberUDLoadByNumber(int n) const {
  for (const auto& u : p_UDLoadList)
    if (u->number() == n) return u.get();
  return nullptr;
}

void VeskCompMemberClass::SortMemberUDLoads(int index) {
  if (p_UDLoadList.count() < 2) return;
  if (index == 0) {
    p_UDLoadList.Sort([](const VeskCompMemberUDLoadClass* a, const VeskCompMemberUDLoadClass* b) {
      return a->number() < b->number();
    });
    return;
  }
  p_UDLoadList.Sort([](const VeskCompMemberUDLoadClass* a, const VeskCompMemberUDLoadClass* b) {
    if (a->isImported() != b->isImported()) return !a->isImported();
    return NaturalTextLess(a->name().toUpper(), b->name().toUpper());
  });
}

// The three standard lists by number, then the model's lists in place of
// the imported ones it no longer has.
void VeskCompMemberClass::UpdateMemberUDLoadList() {
  const bool modify = modifySelf();
  setModifySelf(false);
  const std::pair<const char*, const char*> standard[] = {
      {"NONE", "No UDL list"}, {"UDL1", "UDL list 1"}, {"UDL2", "UDL list 2"}};
  for (int n = 1; n <= 3; ++n)
    if (!GetMemberUDLoadByNumber(n))
      CreateAndAddMemberUDLoad(QString::fromLatin1(standard[n - 1].first), QString::fromLatin1(standard[n - 1].second))
          ->setNumber(n);
  SortMemberUDLoads(0);
  if (const auto* model = FindCompAncestor<IVeskCompModelUDLoads>(this)) {
    for (const auto& u : p_UDLoadList) u->setSelected(!u->isImported());
    for (int i = 1; i <= model->numberOfModelUDLoads(); ++i) {
      VeskCompMemberUDLoadClass* source = model->GetModelUDLoad(i);
      if (!source) continue;
      VeskCompMemberUDLoadClass* own = GetMemberUDLoadByName(source->name());
      if (!own) own = CreateAndAddMemberUDLoad(source->name(), source->description());
      source->PastePropertiesTo(own, true);
      own->setSelected(true);
    }
    for (int i = p_UDLoadList.count(); i >= 1; --i)
      if (!p_UDLoadList.GetItem(i)->selected()) p_UDLoadList.Delete(i);
    for (const auto& u : p_UDLoadList) u->setSelected(false);
  }
  for (int i = 1; i <= p_UDLoadList.count(); ++i) {
    p_UDLoadList.GetItem(i)->setNumber(i);
    p_UDLoadList.GetItem(i)->FixUp();
  }
  setModifySelf(modify);
}

// ---- queries ----

// The web depth the applied holes through the web take at the distance:
// a hole not applied, a duct along the member or a hole down through the
// section takes none of it.
double VeskCompMemberClass::TotalHoleDepthOnDistance(double distance) const {
  double total = 0;
  for (const auto& h : p_HoleList)
    if (h->toApply() && h->holeType() == ht_AlongZ && h->IsHoleOnDistance(distance)) total += h->depth();
  return total;
}

void VeskCompMemberClass::SmoothCalculationData(const VeskSystemDataClass* /*systemData*/) {
  if (p_CalculationDataX) p_CalculationDataX->SmoothEnvelope();
  if (p_CalculationDataY) p_CalculationDataY->SmoothEnvelope();
}
