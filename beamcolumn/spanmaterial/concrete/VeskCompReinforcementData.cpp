/*
 * Owns the bars on one face of a bar group and creates, names, draws, saves and restores them.
 * NewBar is the point where faces differ: each builds its own bar class, and all shared code
 * creates bars through it. The enclosing reinforcement keeps plain pointers to these bars, so the
 * paths that remove bars end in BarsRemoved. Adding a bar does not refresh those pointers, which
 * leaves UpdateBarList to be called once the adding is done.
 */
#include "VeskCompReinforcementData.h"

#include "LongitudinalBarGroup.h"
#include "MemberSpanConcreteData.h"
#include "VeskClassRegistry.h"
#include "VeskCompMaterialLookup.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompReinforcement.h"
#include "VeskCompReinforcementNames.h"
#include "VeskOpenGLInterface.h"
#include "VeskProgress.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompReinforcementDataClass, VeskReinforcementDataClass)
VESK_ABSTRACT_CLASS_IMPL(VeskCompTopBottomReinforcementDataClass, VeskCompReinforcementDataClass)
VESK_CLASS_IMPL(VeskCompTopReinforcementDataClass, VeskCompTopBottomReinforcementDataClass)
VESK_CLASS_IMPL(VeskCompBottomReinforcementDataClass, VeskCompTopBottomReinforcementDataClass)
VESK_ABSTRACT_CLASS_IMPL(VeskCompLeftRightReinforcementDataClass, VeskCompReinforcementDataClass)
VESK_CLASS_IMPL(VeskCompLeftReinforcementDataClass, VeskCompLeftRightReinforcementDataClass)
VESK_CLASS_IMPL(VeskCompRightReinforcementDataClass, VeskCompLeftRightReinforcementDataClass)
VESK_CLASS_IMPL(VeskCompUserReinforcementDataClass, VeskCompReinforcementDataClass)

VeskCompReinforcementDataClass::VeskCompReinforcementDataClass(VeskObjectClass* parent)
    : VeskReinforcementDataClass(parent) {}

VeskCompReinforcementDataClass::~VeskCompReinforcementDataClass() = default;

// ---- bars ----

std::unique_ptr<LongitudinalBarClass> VeskCompReinforcementDataClass::NewBar() {
  // The kind used where a face does not override this. The parent passed in is the face, which the
  // bar later reads to find its group and orientation.
  return std::make_unique<UserLongitudinalBarClass>(this);
}

LongitudinalBarClass* VeskCompReinforcementDataClass::CreateAndAddLongitudinalBar() {
  // NewBar is virtual, so the bar's class follows the face it is added to. The list owns the bar
  // and the caller only borrows the pointer.
  LongitudinalBarClass* bar = p_BarList.Add(NewBar());
  bar->setNumber(p_BarList.count());
  SetModified();
  return bar;
}

void VeskCompReinforcementDataClass::BarsRemoved() {
  // Rebuilds the flat list for all groups, not just this face. A face that has no reinforcement
  // above it has no such list to refresh.
  if (VeskCompReinforcementClass* reinforcement = GetParent<VeskCompReinforcementClass>())
    reinforcement->UpdateBarList();
}

void VeskCompReinforcementDataClass::RemoveLongitudinalBar(LongitudinalBarClass* bar) {
  // A bar that is not on this face changes nothing. After a successful removal the bar is freed,
  // so the caller's pointer must not be used again.
  if (!p_BarList.Remove(bar)) return;
  SetModified();
  BarsRemoved();
}

void VeskCompReinforcementDataClass::RemoveUnselectedBars() {
  // Surplus bars are gathered first because removing from the list while iterating over it would
  // break the loop. The flat list is then rebuilt once: with two of five bars selected, three go
  // and one rebuild follows.
  QList<const LongitudinalBarClass*> surplus;
  for (const auto& bar : p_BarList)
    if (!bar->selected()) surplus.append(bar.get());
  if (surplus.isEmpty()) return;
  for (const LongitudinalBarClass* bar : surplus) p_BarList.Remove(bar);
  SetModified();
  BarsRemoved();
}

void VeskCompReinforcementDataClass::ClearBars() {
  // An already empty face skips the rebuild of the flat list.
  if (p_BarList.isEmpty()) return;
  p_BarList.Clear();
  BarsRemoved();
}

// Looks at this face only, so bars on different faces may share a name. The skipped bar can keep
// its own name during a rename.
bool VeskCompReinforcementDataClass::LongitudinalBarNameAlreadyExists(const QString& name,
                                                                      const LongitudinalBarClass* skip) const {
  for (const auto& bar : p_BarList)
    if (bar.get() != skip && VeskSameText(bar->name(), name)) return true;
  return false;
}

QString VeskCompReinforcementDataClass::GetNextLongitudinalBarName(const QString& base) const {
  // One more candidate than there are bars is always free.
  for (int i = 1;; ++i) {
    // Counts up from 1 and takes the first free number: with B_1 and B_2 present the base B gives
    // B_3, and once B_1 is removed it gives B_1 again.
    const QString candidate = base + QLatin1Char('_') + QString::number(i);
    if (!LongitudinalBarNameAlreadyExists(candidate, nullptr)) return candidate;
  }
}

void VeskCompReinforcementDataClass::SetBarsSelected(bool state) {
  for (const auto& bar : p_BarList) bar->setSelected(state);
}

// Reaches the bars of this face only; the unit length stored in the reinforcement is not changed
// from here.
void VeskCompReinforcementDataClass::SetBarsUnitLength(std::int32_t value) {
  for (const auto& bar : p_BarList) bar->setBarUnitLength(value);
}

// ---- relations ----

LongitudinalBarGroupClass* VeskCompReinforcementDataClass::group() const {
  return GetParent<LongitudinalBarGroupClass>();
}

MemberSpanConcreteDataClass* VeskCompReinforcementDataClass::spanConcreteData() const {
  return GetParent<MemberSpanConcreteDataClass>();
}

// Adds bend data for each pairing of a bar with a bent end that has none yet. Four bars with both
// ends bent and nothing recorded get eight entries. Existing entries are kept as they are, and
// none are deleted here when an end is no longer bent.
void VeskCompReinforcementDataClass::RecalculateBarBendData() {
  LongitudinalBarGroupClass* g = group();
  if (!g) return;
  BarGroupEndConditionsClass* ends[] = {g->leftEndConditions(), g->rightEndConditions()};
  for (const auto& bar : p_BarList)
    for (BarGroupEndConditionsClass* end : ends)
      if (end && end->isBent() && !g->FindBarBendData(end, bar.get())) g->CreateAndAddBarBendData(end, bar.get());
}

bool VeskCompReinforcementDataClass::GetHasMissingBarData() const {
  // A face without bars reports nothing missing. The names held by the face itself are not looked
  // at.
  for (const auto& bar : p_BarList)
    if (bar->hasMissingData()) return true;
  return false;
}

// ---- library data ----

double VeskCompReinforcementDataClass::memberRotation() const {
  const IVeskCompMember* member = FindCompAncestor<IVeskCompMember>(this);
  // Outside a member the rotation counts as 0.
  return member ? member->memberRotation() : 0;
}

IVeskMaterialLibraries* VeskCompReinforcementDataClass::materialCollection() const {
  // Same preference as for a bar: the model's libraries first, the base class when there are none.
  if (IVeskMaterialLibraries* libraries = FindModelMaterialCollection(this)) return libraries;
  return VeskReinforcementDataClass::materialCollection();
}

void VeskCompReinforcementDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                             DefaultMaterialDataRecord& record) const {
  VeskReinforcementDataClass::GetDefaultMaterialNames(settings, record);
  DefaultReinforcementNames(settings, record);
}

void VeskCompReinforcementDataClass::UpdateMissingMaterialData(const MaterialDataSetClass& currentSet,
                                                               const MaterialDataSetClass& missingSet,
                                                               const MaterialDataSetClass& newSet) {
  // Concerns the names held by the face itself; its bars are handled separately by
  // UpdateMissingBarMaterialData.
  UpdateMissingReinforcementData(*this, currentSet, missingSet, newSet);
}

void VeskCompReinforcementDataClass::UpdateMissingBarMaterialData(const MaterialDataSetClass& currentSet,
                                                                  const MaterialDataSetClass& missingSet,
                                                                  const MaterialDataSetClass& newSet) {
  for (const auto& bar : p_BarList) bar->UpdateMissingMaterialData(currentSet, missingSet, newSet);
}

// ---- drawing ----

void VeskCompReinforcementDataClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                            VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  for (const auto& bar : p_BarList) bar->DrawTo(pb, settings, selectedObject, cadData);
}

void VeskCompReinforcementDataClass::DrawCrossSection(TVeskCanvas& canvas, const TVeskRect& rect,
                                                      VeskCADDataClass* cadData, double rotation, double ratio,
                                                      const TVeskRectF& sectionRect) {
  for (const auto& bar : p_BarList) bar->DrawCrossSection(canvas, rect, cadData, rotation, ratio, sectionRect);
}

void VeskCompReinforcementDataClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  const MemberSpanConcreteDataClass* span = spanConcreteData();
  // The section's size is needed to place the bars, so without a concrete span none are built.
  if (!span) return;
  const TVeskRectF r = span->boundingRect();
  for (const auto& bar : p_BarList) {
    // A bar runs along x from the face's start offset before the group's
    // start; across the section it stands at its place from the bottom-left
    // corner, the section centred on the axis and its width towards -z.
    const TPoint at = bar->referencePoint();
    // Each bar gets its own matrix level, so its shift does not add to that of the next bar. Bends
    // drawn inside the bar's own BuildOpenGL start from this shifted origin.
    gl.PushMatrix();
    // Example with a rectangle 300 wide and 500 high and a bar at X 50, Y 40: y is (40 - 250) *
    // 0.001 = -0.21 and z is (150 - 50) * 0.001 = 0.1. With a start offset of 200 and no unit
    // length x is -0.2, while a bar with its own length starts at 0.
    gl.Translate(bar->barUnitLength() < 1 ? -startOffset() * 0.001 : 0,
                 (at.Y - (double(r.Top) - r.Bottom) / 2) * 0.001, ((double(r.Right) - r.Left) / 2 - at.X) * 0.001);
    bar->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
}

void VeskCompReinforcementDataClass::SetToRedraw() {
  if (!modifySelf()) return;
  VeskReinforcementDataClass::SetToRedraw();
  // Stops a redraw request that returns from a bar from running through all bars again. The base
  // has done its part before the flag drops.
  setModifySelf(false);
  for (const auto& bar : p_BarList) bar->SetToRedraw();
  setModifySelf(true);
}

void VeskCompReinforcementDataClass::ResetOpenGL() {
  VeskReinforcementDataClass::ResetOpenGL();
  for (const auto& bar : p_BarList) bar->ResetOpenGL();
}

// ---- persistence ----

void VeskCompReinforcementDataClass::CreateLists() {
  VeskReinforcementDataClass::CreateLists();
  p_BarList.Clear();
}

void VeskCompReinforcementDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // Bars go out in list order ahead of the base's objects; RestoreObject appends them in the order
  // they come in.
  for (const auto& bar : p_BarList) bar->SaveIt(stream);
  VeskReinforcementDataClass::SaveItObjects(stream);
}

void VeskCompReinforcementDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  StartProgress(progress, QStringLiteral("Saving longitudinal bars data"), 0, p_BarList.count());
  for (const auto& bar : p_BarList) {
    bar->SaveToXML(writer);
    StepProgress(progress);
  }
  // Progress was sized by the number of bars, so the base class runs without it.
  VeskReinforcementDataClass::SaveXMLObjects(writer, nullptr);
}

void VeskCompReinforcementDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The test is against the common bar class, so bars of any face pass. A restored bar keeps the
  // class it was loaded as; NewBar plays no part here.
  if (child && child->IsA(LongitudinalBarClass::StaticClassInfo())) {
    child->setParent(this);
    p_BarList.Add(TakeAs<LongitudinalBarClass>(child));
    return;
  }
  VeskReinforcementDataClass::RestoreObject(std::move(child));
}

void VeskCompReinforcementDataClass::RenumberComponents() {
  VeskReinforcementDataClass::RenumberComponents();
  // Numbers restart at 1 on each face, so they identify a bar only together with its face.
  int i = 0;
  for (const auto& bar : p_BarList) bar->setNumber(++i);
}

void VeskCompReinforcementDataClass::FixUp() {
  VeskReinforcementDataClass::FixUp();
  for (const auto& bar : p_BarList) bar->FixUp();
}

void VeskCompReinforcementDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskReinforcementDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompReinforcementDataClass*>(target);
  // Without the test for itself, the loop would append to the list it is reading.
  if (!to || to == this) return;
  // The target creates the copies, so pasting a top face onto a bottom face yields bottom bars.
  // The flat list is not rebuilt here; when whole groups are pasted, the reinforcement does it
  // once at the end.
  for (const auto& bar : p_BarList) bar->PastePropertiesTo(to->CreateAndAddLongitudinalBar(), copyName);
}

// ---- faces ----

VeskCompTopReinforcementDataClass::VeskCompTopReinforcementDataClass(VeskObjectClass* parent)
    : VeskCompTopBottomReinforcementDataClass(parent) {}
// Top bars report click list 11, which is how a click on the drawing is traced back to this face.
std::unique_ptr<LongitudinalBarClass> VeskCompTopReinforcementDataClass::NewBar() {
  return std::make_unique<TopLongitudinalBarClass>(this);
}

VeskCompBottomReinforcementDataClass::VeskCompBottomReinforcementDataClass(VeskObjectClass* parent)
    : VeskCompTopBottomReinforcementDataClass(parent) {}
// A bar made here reports click list 13, and its bends are turned by 180 degrees because its
// parent is the bottom face.
std::unique_ptr<LongitudinalBarClass> VeskCompBottomReinforcementDataClass::NewBar() {
  return std::make_unique<BottomLongitudinalBarClass>(this);
}

VeskCompLeftReinforcementDataClass::VeskCompLeftReinforcementDataClass(VeskObjectClass* parent)
    : VeskCompLeftRightReinforcementDataClass(parent) {}
// Left bars report click list 12.
std::unique_ptr<LongitudinalBarClass> VeskCompLeftReinforcementDataClass::NewBar() {
  return std::make_unique<LeftLongitudinalBarClass>(this);
}

VeskCompRightReinforcementDataClass::VeskCompRightReinforcementDataClass(VeskObjectClass* parent)
    : VeskCompLeftRightReinforcementDataClass(parent) {}
// Right bars report click list 14.
std::unique_ptr<LongitudinalBarClass> VeskCompRightReinforcementDataClass::NewBar() {
  return std::make_unique<RightLongitudinalBarClass>(this);
}

// Has no NewBar of its own here, so its bars are of the user class from the base, with click list
// 15 and no turn for their bends outside a circular group.
VeskCompUserReinforcementDataClass::VeskCompUserReinforcementDataClass(VeskObjectClass* parent)
    : VeskCompReinforcementDataClass(parent) {}
