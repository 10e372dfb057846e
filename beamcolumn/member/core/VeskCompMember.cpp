// The member's life: construction, the parts it adds and clears.
#include "VeskCompMember.h"
#include "VeskClickResult.h"

#include <cmath>

#include "CrossingData.h"
#include "MemberChildAdoption.h"
#include "MemberRestraintData.h"
#include "Variable.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompDeflection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompNode.h"
#include "VeskCompWindData.h"
#include "VeskCoordinateSystem.h"
#include "VeskJobModelServices.h"
#include "VeskStream.h"

using member_core::MadeUnlessRead;

VESK_CLASS_IMPL(MemberDrawing3DDataClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCompMemberClass, VeskMemberClass)

VeskCompMemberClass::VeskCompMemberClass(VeskObjectClass* parent)
    : VeskMemberClass(parent),
      p_RestraintData(MadeUnlessRead<MemberRestraintDataClass>(fillingFromSnapshot(), this)),
      p_RestraintXData(MadeUnlessRead<MemberXRestraintDataClass>(fillingFromSnapshot(), this)),
      p_RestraintYData(MadeUnlessRead<MemberYRestraintDataClass>(fillingFromSnapshot(), this)),
      p_RestraintColumnData(MadeUnlessRead<MemberColumnRestraintDataClass>(fillingFromSnapshot(), this)),
      p_MemberLoadsX(MadeUnlessRead<VeskCompMemberLoadXCollectionClass>(fillingFromSnapshot(), this)),
      p_MemberLoadsY(MadeUnlessRead<VeskCompMemberLoadYCollectionClass>(fillingFromSnapshot(), this)),
      p_MemberSingleLoadsX(MadeUnlessRead<VeskCompMemberSingleLoadCollectionClass>(fillingFromSnapshot(), this)),
      p_Variables(MadeUnlessRead<VariableCollectionClass>(fillingFromSnapshot(), this)),
      p_WindData(std::make_unique<VeskCompWindDataClass>(this)),
      p_NaturalFrequencyFactors(MadeUnlessRead<VeskCompNaturalFrequencyFactorsClass>(fillingFromSnapshot(), this)),
      p_AppliedLCFactorsCollection(MadeUnlessRead<VeskCompAppliedLCFactorsCollectionClass>(fillingFromSnapshot(), this)),
      p_LCCollectionX(fillingFromSnapshot() ? nullptr
                                            : VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection<
                                                  VeskCompLoadCaseXCollectionClass>(this)),
      p_LCCollectionY(fillingFromSnapshot() ? nullptr
                                            : VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection<
                                                  VeskCompLoadCaseYCollectionClass>(this)),
      p_AxialMemberSupport(MadeUnlessRead<VeskCompAxialMemberSupportClass>(fillingFromSnapshot(), this)),
      p_CoordinateSystem(std::make_unique<VeskCoordinateSystemClass>(nullptr)),
      p_Drawing3DData(std::make_unique<MemberDrawing3DDataClass>(nullptr)) {
  // Stands before the snapshot exit, so new and restored members both pass through it.
  ApplyDefaultMemberType();
  // Restoring takes the parts above from the snapshot and makes the lists.
  if (fillingFromSnapshot()) return;
  // Changes to the applied factors then do not mark the member as modified. It has to follow the
  // exit above, since the pointer is null while a snapshot fills the member.
  p_AppliedLCFactorsCollection->setModifySelf(false);
  CreateLists();
}

// Made on first use, so a member that is never asked for it carries none. The result is not null.
// FixUp runs only if the member has a model at that moment; later calls return the same object
// without another FixUp.
CrossingDataClass* VeskCompMemberClass::crossingData() const {
  if (!p_CrossingData) {
    p_CrossingData = std::make_unique<CrossingDataClass>(const_cast<VeskCompMemberClass*>(this));
    if (model()) p_CrossingData->FixUp();
  }
  return p_CrossingData.get();
}

// Empties the parts by hand rather than leaving it to the order in which the fields are destroyed.
// The axial support hangs on a node too, so it also goes before the node list.
VeskCompMemberClass::~VeskCompMemberClass() {
  EmptyPartLists();
  p_AxialMemberSupport.reset();
}

// The parts go before the nodes they hang on.
void VeskCompMemberClass::EmptyPartLists() {
  p_XRestraints.Clear();
  p_YRestraints.Clear();
  p_XColumnRestraints.Clear();
  p_YColumnRestraints.Clear();
  p_HoleList.Clear();
  p_NotchList.Clear();
  // Reset first so that it cannot point to a grid element deleted by the next line.
  p_DrawGridElement = nullptr;
  p_GridList.Clear();
  p_XSupports.Clear();
  p_YSupports.Clear();
  p_XRigidData.Clear();
  p_YRigidData.Clear();
  // The current-span pointers are not reset here. CreateLists does that after the call, and a new
  // caller must do so too.
  p_XSpans.Clear();
  p_YSpans.Clear();
}

// Adds what the constructor leaves out: the material data, the UDL lists and the design method of
// the load cases. Use it for a new member; the constructor alone gives a less complete one.
std::unique_ptr<VeskCompMemberClass> VeskCompMemberClass::CreateMember(VeskObjectClass* parent) {
  auto m = std::make_unique<VeskCompMemberClass>(parent);
  m->CreateMaterialData();
  m->compData.TransferAxial = true;
  // The order gives the lists their numbers: "NONE" becomes 1, "UDL1" 2 and "UDL2" 3.
  m->CreateAndAddMemberUDLoad(QStringLiteral("NONE"), QStringLiteral("No UDL list"));
  m->CreateAndAddMemberUDLoad(QStringLiteral("UDL1"), QStringLiteral("UDL list 1"));
  m->CreateAndAddMemberUDLoad(QStringLiteral("UDL2"), QStringLiteral("UDL list 2"));
  // Both load case collections were made in the constructor, before this setting could be handed
  // to them.
  m->p_LCCollectionX->setMarkDesignMethod(m->compData.MarkDesignMethod);
  m->p_LCCollectionY->setMarkDesignMethod(m->compData.MarkDesignMethod);
  return m;
}

// Keeps material data that is already there, so a repeated call does no harm to it.
void VeskCompMemberClass::CreateMaterialData() {
  if (!p_MaterialData) p_MaterialData = VeskCompMaterialDataClass::CreateMaterialData(this);
}

// Brings the member back to empty lists, so it discards whatever they held. The parts go before
// p_NodeList is cleared, because they refer to its nodes.
void VeskCompMemberClass::CreateLists() {
  VeskMemberClass::CreateLists();
  EmptyPartLists();
  p_UDLoadList.Clear();
  p_TimberProfileList.Clear();
  p_CriticalStressFactorsList.Clear();
  p_NodeList.Clear();
  // These pointers do not own their objects, and the lists that do were emptied above.
  p_CurrentXSpan = p_CurrentYSpan = nullptr;
  p_CurrentTimberProfile = nullptr;
  p_ClickResults.reset();
  // Assigning also frees the calculation data of an earlier call. A member filled from a snapshot
  // has none until this method runs for it.
  p_CalculationDataX = VeskCompCalculationDataClass::CreateCalculationData<VeskCompCalculationDataXClass>(this);
  p_CalculationDataY = VeskCompCalculationDataClass::CreateCalculationData<VeskCompCalculationDataYClass>(this);
}

// ---- combination headings ----

namespace {
// -1 outside a job, else the job's material code.
int HeadingsCode(const VeskObjectClass* member) {
  const IVeskJobModelServices* job = FindJobModel(member);
  return job ? int(job->materialCodeType()) : -1;
}
}  // namespace

// Finds the default set once and remembers the code it was found for. Outside a job that code is
// -1 and the set without a code is taken. If the job changes later, the remembered set stays until
// ShareDefaultHeadings looks it up again.
const VeskCompLCFactorsCollectionClass& VeskCompMemberClass::SharedHeadings() const {
  if (!p_SharedHeadings) {
    p_SharedHeadingsCode = HeadingsCode(this);
    p_SharedHeadings = &VeskCompLCFactorsCollectionClass::SharedDefaults(
        p_SharedHeadingsCode < 0 ? std::nullopt : std::optional(MaterialCodeTypeSet(p_SharedHeadingsCode)));
  }
  return *p_SharedHeadings;
}

// The way to read headings without ending the sharing. The result may be a set that other members
// use too, so it must not be changed.
const VeskCompLCFactorsCollectionClass& VeskCompMemberClass::headings() const {
  if (p_LCFactorsCollection) return *p_LCFactorsCollection;
  // A member that reads the deflection table works with its own copy, even when the headings are
  // only read.
  if (VeskCompLoadCombinationFactorsClass::ReadsDeflectionTable(this)) return *LCFactorsCollection();
  return SharedHeadings();
}

// Gives the member its own headings, copied from the shared set on the first call. That call alone
// ends the sharing, even if nothing is changed afterwards; use headings() for plain reading.
VeskCompLCFactorsCollectionClass* VeskCompMemberClass::LCFactorsCollection() const {
  if (!p_LCFactorsCollection) {
    // A snapshot copy keeps every value and number the shared set holds.
    auto* self = const_cast<VeskCompMemberClass*>(this);
    auto& shared = const_cast<VeskCompLCFactorsCollectionClass&>(SharedHeadings());
    // The copy gets this member as its parent, which the shared set does not have.
    std::unique_ptr<VeskObjectClass> copy = shared.Duplicate(self, false);
    p_LCFactorsCollection = TakeAs<VeskCompLCFactorsCollectionClass>(copy);
  }
  return p_LCFactorsCollection.get();
}

// Returns null when the headings are unchanged and need not be written. A shared set is written
// directly, without making a copy just for saving.
VeskCompLCFactorsCollectionClass* VeskCompMemberClass::HeadingsToWrite() const {
  VeskCompLCFactorsCollectionClass* written = nullptr;
  // SharedHeadings() is called first for its side effect: it fills p_SharedHeadingsCode, which is
  // compared next. If the set was found outside a job (-1) and the member now has one, the codes
  // differ and the member takes its own copy, keeping the values it has shown so far.
  if (!p_LCFactorsCollection && (SharedHeadings(), p_SharedHeadingsCode == HeadingsCode(this)))
    // Writing them as a copy would: the job's K1 defaults are theirs. The
    // writer only clears flags that are clear already.
    written = const_cast<VeskCompLCFactorsCollectionClass*>(p_SharedHeadings);
  else
    written = LCFactorsCollection();
  return written->hasChanged() ? written : nullptr;
}

// The reverse of LCFactorsCollection(): drops the member's own copy when it equals the defaults.
void VeskCompMemberClass::ShareDefaultHeadings() {
  if (!p_LCFactorsCollection || VeskCompLoadCombinationFactorsClass::ReadsDeflectionTable(this)) return;
  // The job as it is now: the set found while reading may be another code's.
  p_SharedHeadings = nullptr;
  // The lookup uses the job's present code because the remembered set was just cleared. Pointers
  // obtained from LCFactorsCollection() before this are no longer valid once the copy is dropped.
  if (p_LCFactorsCollection->SameHeadingsAs(SharedHeadings())) p_LCFactorsCollection.reset();
}

// Two members that both share can simply share the same set. As soon as one of them has its own
// headings, or this one reads the deflection table, the values are pasted and the target ends up
// with its own copy.
void VeskCompMemberClass::PasteHeadingsTo(VeskCompMemberClass& target) const {
  if (&target == this) return;
  if (p_LCFactorsCollection || target.p_LCFactorsCollection ||
      VeskCompLoadCombinationFactorsClass::ReadsDeflectionTable(this)) {
    // Pasting only reads its source.
    const_cast<VeskCompLCFactorsCollectionClass&>(headings()).PastePropertiesTo(target.LCFactorsCollection(), true);
    return;
  }
  // The set and its code travel together, since HeadingsToWrite compares that code with the
  // target's job.
  target.p_SharedHeadings = &SharedHeadings();
  target.p_SharedHeadingsCode = p_SharedHeadingsCode;
  // No setter has run on this path, so the target is marked here.
  target.SetModified();
  target.SetToCalculate();
}

// ---- accessors ----

VeskCompMemberLoadCollectionClass* VeskCompMemberClass::memberLoadsX() const { return p_MemberLoadsX.get(); }
VeskCompMemberLoadCollectionClass* VeskCompMemberClass::memberLoadsY() const { return p_MemberLoadsY.get(); }
VeskCompLoadCaseCollectionClass* VeskCompMemberClass::LCCollectionX() const { return p_LCCollectionX.get(); }
VeskCompLoadCaseCollectionClass* VeskCompMemberClass::LCCollectionY() const { return p_LCCollectionY.get(); }
VeskCompCalculationDataClass* VeskCompMemberClass::calculationDataX() const { return p_CalculationDataX.get(); }
VeskCompCalculationDataClass* VeskCompMemberClass::calculationDataY() const { return p_CalculationDataY.get(); }

namespace {
// The lists count from 1. With three items, 1 to 3 give an item, while 0 and 4 give null, so the
// getters below accept an index out of range.
template <class List>
auto* ItemOrNone(const List& list, int i) {
  return i >= 1 && i <= list.count() ? list.GetItem(i) : nullptr;
}
}  // namespace

VeskCompMemberSpanClass* VeskCompMemberClass::GetMemberXYSpan(bool x, int i) const {
  return ItemOrNone(x ? p_XSpans : p_YSpans, i);
}
VeskCompMemberSupportClass* VeskCompMemberClass::GetMemberXYSupport(bool x, int i) const {
  return ItemOrNone(x ? p_XSupports : p_YSupports, i);
}
VeskCompMemberRigidDataClass* VeskCompMemberClass::GetMemberXYRigidData(bool x, int i) const {
  return ItemOrNone(x ? p_XRigidData : p_YRigidData, i);
}
VeskNodeClass* VeskCompMemberClass::GetNode(int i) const { return ItemOrNone(p_NodeList, i); }
VeskCompMemberHoleClass* VeskCompMemberClass::GetMemberHole(int i) const { return ItemOrNone(p_HoleList, i); }
VeskCompMemberNotchClass* VeskCompMemberClass::GetMemberNotch(int i) const { return ItemOrNone(p_NotchList, i); }
VeskCompMemberGridElementClass* VeskCompMemberClass::GetGridElement(int i) const { return ItemOrNone(p_GridList, i); }
VeskCompMemberUDLoadClass* VeskCompMemberClass::GetMemberUDLoad(int i) const { return ItemOrNone(p_UDLoadList, i); }
VeskCompTimberProfileClass* VeskCompMemberClass::GetTimberProfile(int i) const {
  return ItemOrNone(p_TimberProfileList, i);
}

// With 2 X spans and 3 Y spans this is 2 if the axes use the same spans and 3 otherwise; in the
// first case the Y list is not looked at.
int VeskCompMemberClass::maxNumberOfMemberSpans() const {
  if (compData.ApplySameSpan) return p_XSpans.count();
  return std::max(p_XSpans.count(), p_YSpans.count());
}

// Null while the list of the shown axis has no current span, for example after ClearSpans.
VeskCompMemberSpanClass* VeskCompMemberClass::currentMemberSpan() const {
  return usesXLists() ? p_CurrentXSpan : p_CurrentYSpan;
}

// Reuses the const version so that the index mapping stands in one place. Casting const away is
// valid because this object is not const here.
VeskCompMemberRestraintListClass& VeskCompMemberClass::RestraintList(int index) {
  return const_cast<VeskCompMemberRestraintListClass&>(std::as_const(*this).RestraintList(index));
}

const VeskCompMemberRestraintListClass& VeskCompMemberClass::RestraintList(int index) const {
  // Several indices lead to one list: 2, 6 and 26 to the Y restraints, 3 and 4 to the column
  // restraints. Whatever is not named here, 15 included, means the X restraints rather than an
  // error.
  switch (index) {
    case 2: case 6: case 26: return p_YRestraints;
    case 3: return p_XColumnRestraints;
    case 4: return p_YColumnRestraints;
    default: return p_XRestraints;
  }
}

int VeskCompMemberClass::GetNumberOfRestraints(int index) const { return RestraintList(index).count(); }
VeskCompMemberRestraintClass* VeskCompMemberClass::GetRestraint(int i, int index) const {
  return ItemOrNone(RestraintList(index), i);
}

// An alternative of a frame member has no frame model of its own and takes the pointer of its
// source, one step up. Other member types give null.
VeskObjectClass* VeskCompMemberClass::frameModel() const {
  if (memberType() == mt_CompFrame) return p_FrameModel;
  if (memberType() == mt_CompFrameAltGeo)
    if (auto* s = dynamic_cast<VeskCompMemberClass*>(sourceMember())) return s->p_FrameModel;
  return nullptr;
}

VeskCompMaterialDataClass* VeskCompMemberClass::materialData() const {
  const MemberTypeSet t = memberType();
  // An alternative geometry uses the material of its source, followed upwards until a member owns
  // its own. The test against this stops a member that is its own source from calling itself
  // endlessly. Without a source the member's own data is used.
  if (t == mt_CompAltGeo || t == mt_CompFrameAltGeo || t == mt_CompDraftAltGeo)
    if (auto* s = dynamic_cast<VeskCompMemberClass*>(sourceMember()); s && s != this) return s->materialData();
  return p_MaterialData.get();
}

// ---- adding parts ----

VeskCompNodeClass* VeskCompMemberClass::CreateAndAddNode(const TPoint3D& point) {
  // Adds a node without looking for an existing one at the point. Its number is its position in
  // the list, so the fourth node gets 4.
  auto* n = static_cast<VeskCompNodeClass*>(p_NodeList.Add(std::make_unique<VeskCompNodeClass>(this)));
  n->setPoint(point);
  n->setNumber(p_NodeList.count());
  n->setBase(point.X);
  return n;
}

// A new node's base is its distance from the start node times DCosPitch,
// so laying the nodes out again keeps it in place.
template <class T>
T* VeskCompMemberClass::AttachAt(T* element, const TPoint3D& point) {
  // The link is set on both sides: the element knows its node, and the node lists the element.
  // Before the element is deleted, ClearNodeReferences has to undo it.
  VeskNodeClass* n = NodeForElement(point);
  element->setNode(n);
  n->AddReference(element);
  return element;
}

VeskCompMemberSpanClass* VeskCompMemberClass::CreateAndAddMemberSpan(bool xSet, const TPoint3D& sp,
                                                                     const TPoint3D& ep) {
  auto& list = xSet ? p_XSpans : p_YSpans;
  std::unique_ptr<VeskCompMemberSpanClass> s;
  if (xSet) s = std::make_unique<VeskCompMemberXSpanClass>(this);
  else s = std::make_unique<VeskCompMemberYSpanClass>(this);
  // The list owns the span from here on; the local pointer is only for filling it in.
  VeskCompMemberSpanClass* span = list.Add(std::move(s));
  span->setName(GetNextMemberSpanName(xSet, QStringLiteral("Span")));
  span->setNumber(list.count());
  // The first span becomes the current one, as a reloaded member's does.
  VeskCompMemberSpanClass*& current = xSet ? p_CurrentXSpan : p_CurrentYSpan;
  if (!current) current = span;
  // When one set of spans serves both axes, the span also has to carry the restraint data about Y.
  if (compData.ApplySameSpan) span->CreateSpanYRestraintData();
  // Gives the span its start and end nodes, once its name, number and restraint data are set.
  UpdateSpanNodes(span, sp, ep);
  return span;
}

VeskCompMemberSupportClass* VeskCompMemberClass::CreateAndAddMemberSupport(bool xSet, const TPoint3D& np) {
  auto& list = xSet ? p_XSupports : p_YSupports;
  std::unique_ptr<VeskCompMemberSupportClass> s;
  if (xSet) s = std::make_unique<VeskCompMemberXSupportClass>(this);
  else s = std::make_unique<VeskCompMemberYSupportClass>(this);
  // Found before the support joins the list, so the new, still unnamed support is not among those
  // searched. CreateAndAddRestraint does the same.
  const QString name = GetNextMemberSupportName(xSet, QStringLiteral("Support"));
  VeskCompMemberSupportClass* support = list.Add(std::move(s));
  support->setName(name);
  support->setNumber(list.count());
  // The drawing angle is taken from the pitch the member has now.
  support->setRotationAngle(currentPitch());
  support->setUpdateDefaults(true);
  return AttachAt(support, np);
}

VeskCompMemberRigidDataClass* VeskCompMemberClass::CreateAndAddMemberRigidData(bool xSet, const TPoint3D& np) {
  auto& list = xSet ? p_XRigidData : p_YRigidData;
  VeskCompMemberRigidDataClass* r = list.Add(VeskCompMemberRigidDataClass::CreateMemberRigidData(
      xSet ? VeskCompMemberXRigidDataClass::StaticClassInfo() : VeskCompMemberYRigidDataClass::StaticClassInfo(),
      this));
  // Number and name both come from the count after adding, so the first one is 1 and "Rigid 1".
  r->setNumber(list.count());
  r->setName(QStringLiteral("Rigid %1").arg(list.count()));
  r->setRotationAngle(currentPitch());
  return AttachAt(r, np);
}

VeskCompMemberHoleClass* VeskCompMemberClass::CreateAndAddMemberHole(const TPoint3D& np) {
  VeskCompMemberHoleClass* h = p_HoleList.Add(VeskCompMemberHoleClass::CreateMemberHole(this));
  h->setNumber(p_HoleList.count());
  return AttachAt(h, np);
}

// A notch gets no number and no node here, which is why ClearNotches has no references to drop and
// removes no nodes.
VeskCompMemberNotchClass* VeskCompMemberClass::CreateAndAddMemberNotch() {
  return p_NotchList.Add(std::make_unique<VeskCompMemberNotchClass>(this));
}

VeskCompMemberGridElementClass* VeskCompMemberClass::CreateAndAddGridElement() {
  return p_GridList.Add(std::make_unique<VeskCompMemberGridElementClass>(this));
}

VeskCompMemberRestraintClass* VeskCompMemberClass::CreateAndAddRestraint(const TPoint3D& np, int listIndex) {
  std::unique_ptr<VeskCompMemberRestraintClass> r;
  switch (listIndex) {
    case 2: case 6: r = std::make_unique<VeskCompMemberYRestraintClass>(this); break;
    case 3: r = std::make_unique<VeskCompMemberXColumnRestraintClass>(this); break;
    case 4: r = std::make_unique<VeskCompMemberYColumnRestraintClass>(this); break;
    default: r = std::make_unique<VeskCompMemberXRestraintClass>(this); break;
  }
  // Column restraints added this way count as user defined; the other lists keep the source type
  // their constructor gives.
  if (listIndex == 3 || listIndex == 4) {
    MemberRestraintSourceSet set;
    set.include(mrst_UserDefined);
    r->setSourceType(set);
  }
  auto& list = RestraintList(listIndex);
  const QString name = GetNextRestraintName(QStringLiteral("Restraint "), listIndex);
  VeskCompMemberRestraintClass* restraint = list.Add(std::move(r));
  restraint->setNumber(list.count());
  restraint->setName(name);
  restraint->setRotationAngle(currentPitch());
  AttachAt(restraint, np);
  // The member is marked here, so callers need not ask for the calculation themselves.
  SetModified();
  SetToCalculate();
  return restraint;
}

VeskCompMemberUDLoadClass* VeskCompMemberClass::CreateAndAddMemberUDLoad(const QString& name,
                                                                         const QString& description) {
  VeskCompMemberUDLoadClass* u = p_UDLoadList.Add(VeskCompMemberUDLoadClass::CreateMemberUDLoad(this));
  u->setName(name);
  u->setDescription(description);
  u->setNumber(p_UDLoadList.count());
  return u;
}

VeskCompTimberProfileClass* VeskCompMemberClass::CreateAndTimberProfile() {
  return p_TimberProfileList.Add(std::make_unique<VeskCompTimberProfileClass>(this));
}

// The load goes into the X collection, for columns as well. The magnitude and angle are texts with
// names in them, not numbers.
VeskCompMemberLoadClass* VeskCompMemberClass::CreateDefaultLoad() {
  VeskCompMemberLoadClass* load = p_MemberLoadsX->CreateAndAddMemberLoad();
  if (compData.IsColumn) {
    // A column's weight is multiplied by spn and flagged as its self weight; other members use SW
    // alone and stay unflagged.
    load->setMagnitude(QStringLiteral("SW*spn 'Col Self Weight"));
    load->setIsColumnSW(true);
  } else {
    load->setMagnitude(QStringLiteral("SW 'self weight"));
  }
  load->setLoadAngleStr(QStringLiteral("pch"));
  load->setLoadHeightType(lht_Center);
  // Comes after the texts and the height type are set, so it works on the finished load.
  load->FixUp();
  return load;
}

// ---- clearing ----

namespace {
// AddReference left each node pointing to its element, so the references go first and the elements
// second. Clearing the list alone would leave the nodes with pointers to deleted objects.
template <class List>
void DropNodeReferences(List& list) {
  for (const auto& e : list) e->ClearNodeReferences();
  list.Clear();
}
}  // namespace

// Resets the current span of that axis before the spans are deleted. Unlike the other clear
// methods for parts on nodes, it leaves unused nodes in place; a caller that wants them gone must
// remove them.
void VeskCompMemberClass::ClearSpans(bool xSet) {
  auto& list = xSet ? p_XSpans : p_YSpans;
  if (p_CurrentXSpan && xSet) p_CurrentXSpan = nullptr;
  if (p_CurrentYSpan && !xSet) p_CurrentYSpan = nullptr;
  DropNodeReferences(list);
}

// A node that a span or another part still uses survives; the rest are removed and the remaining
// ones renumbered.
void VeskCompMemberClass::ClearSupports(bool xSet) {
  DropNodeReferences(xSet ? p_XSupports : p_YSupports);
  RemoveOrphanNodes();
}

void VeskCompMemberClass::ClearRigidData(bool xSet) {
  DropNodeReferences(xSet ? p_XRigidData : p_YRigidData);
  RemoveOrphanNodes();
}

void VeskCompMemberClass::ClearHoles() {
  DropNodeReferences(p_HoleList);
  RemoveOrphanNodes();
}

// Tests no references, so whatever hangs on the nodes has to be cleared before.
void VeskCompMemberClass::ClearNodes() { p_NodeList.Clear(); }
void VeskCompMemberClass::ClearNotches() { p_NotchList.Clear(); }
void VeskCompMemberClass::ClearGrids() {
  p_DrawGridElement = nullptr;
  p_GridList.Clear();
}

void VeskCompMemberClass::ClearRestraintList(int listIndex) {
  DropNodeReferences(RestraintList(listIndex));
  RemoveOrphanNodes();
}

// The load cases go back to their defaults only when the member uses that load structure;
// otherwise they are left as they are.
void VeskCompMemberClass::ClearLoads() {
  p_MemberLoadsX->ClearLoads();
  p_MemberLoadsY->ClearLoads();
  p_MemberSingleLoadsX->ClearLoads();
  if (compData.UseVeskDLDLoadStructure) {
    p_LCCollectionX->SetDefaultData();
    p_LCCollectionY->SetDefaultData();
  }
}

// The old support is replaced, not just removed, so the member still has an axial support
// afterwards. The new one hangs on no node yet, and its update flag is set.
void VeskCompMemberClass::ClearAxialSupports() {
  if (p_AxialMemberSupport) p_AxialMemberSupport->ClearNodeReferences();
  p_AxialMemberSupport = std::make_unique<VeskCompAxialMemberSupportClass>(this);
  p_AxialMemberSupport->setUpdateDefaults(true);
}

// What ClearLists and ClearAllLists both empty, parts before their nodes.
void VeskCompMemberClass::ClearMemberParts() {
  // RestraintList maps 15 to the X and 26 to the Y restraints, so these four indices cover the
  // four restraint lists.
  for (int index : {15, 26, 3, 4}) ClearRestraintList(index);
  ClearLoads();
  ClearSupports(true);
  ClearSupports(false);
  ClearAxialSupports();
  ClearRigidData(true);
  ClearRigidData(false);
  ClearHoles();
  ClearSpans(true);
  ClearSpans(false);
  // Has to stay last: the steps above still reach the nodes to drop their references.
  ClearNodes();
}

// Notches, grids, UDL lists and critical stress factors are not emptied here, in spite of the wide
// name.
void VeskCompMemberClass::ClearAllLists() {
  ClearMemberParts();
  p_TimberProfileList.Clear();
  p_CurrentXSpan = p_CurrentYSpan = nullptr;
  p_CurrentTimberProfile = nullptr;
}

// Asks the parts themselves, not the nodes' own references. A new kind of part that hangs on nodes
// has to be added here, or RemoveOrphanNodes deletes the nodes under it.
bool VeskCompMemberClass::NodeReferenced(const VeskNodeClass* node) const {
  auto on = [node](const auto& list) {
    for (const auto& e : list)
      if (e->node() == node) return true;
    return false;
  };
  // A span holds two nodes, one at each end, so it cannot go through the one-node test used for
  // the other parts.
  for (const auto* spans : {&p_XSpans, &p_YSpans})
    for (const auto& s : *spans)
      if (s->INode() == node || s->JNode() == node) return true;
  return on(p_XSupports) || on(p_YSupports) || on(p_XRigidData) || on(p_YRigidData) || on(p_HoleList) ||
         on(p_XRestraints) || on(p_YRestraints) || on(p_XColumnRestraints) || on(p_YColumnRestraints) ||
         (p_AxialMemberSupport && p_AxialMemberSupport->node() == node);
}

void VeskCompMemberClass::RemoveOrphanNodes() {
  // Runs from the end, so a deletion moves only nodes already checked. With 4 nodes and number 3
  // unused, node 4 slides to position 3 after its own turn.
  for (int i = p_NodeList.count(); i >= 1; --i)
    if (!NodeReferenced(p_NodeList.GetItem(i))) p_NodeList.Delete(i);
  // Deleting leaves gaps in the numbers, so they are closed before the new numbers are stored.
  RenumberComponents();
  StoreNodeNumbers();
}

void VeskCompMemberClass::ClearCriticalStressFactors() { p_CriticalStressFactorsList.Clear(); }

void VeskCompMemberClass::AdjustNumberOfLoadCombinations() {
  // Fills up the member's own headings alone; a shared set is not touched. The count after adding
  // is the new heading's number, so 12 headings get 13, 14 and 15. More than 15 are kept.
  while (p_LCFactorsCollection && p_LCFactorsCollection->numberOfLoadCombinationFactors() < 15) {
    VeskCompLoadCombinationFactorsClass* h = p_LCFactorsCollection->CreateAndAddLoadCombinationFactors();
    h->SetDefaultHeading(p_LCFactorsCollection->numberOfLoadCombinationFactors());
  }
  // The applied factors are emptied rather than adjusted; the load cases, loads and UDL lists
  // after them adjust themselves one by one.
  p_AppliedLCFactorsCollection->ClearLists();
  p_LCCollectionX->AdjustNumberOfLoadCombinations();
  p_LCCollectionY->AdjustNumberOfLoadCombinations();
  p_MemberLoadsX->AdjustNumberOfLoadCombinations();
  p_MemberLoadsY->AdjustNumberOfLoadCombinations();
  for (const auto& u : p_UDLoadList) u->AdjustNumberOfLoadCombinations();
}
