/*
 * Holds the frame as owning lists of nodes, spans, sections and load combinations, and edits,
 * copies, saves and restores them. Spans point to nodes and nodes count the spans that use them,
 * so spans are cleared before nodes, and a node is dropped only when nothing refers to it. The
 * selection lists, the extreme nodes and the current combination are plain pointers into the
 * owning lists and are reset before their targets go. On loading, attributes and child objects
 * arrive first and FixUp is passed on to the spans afterwards. Changes that affect the design
 * travel through SetToCalculate to the members taken from this frame.
 */
#include "VeskCompFrameModel.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "VeskCommonBaseModel.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskExceptions.h"
#include "VeskReportSelection.h"
#include "CompModelListItem.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompFrameModelClass, VeskObjectClass)

std::span<const char* const> VeskEnumNames(FrameModelTypeSet) {
  // The order must follow FrameModelTypeSet: saving indexes this table by the enumerator, and
  // reading casts the index found back to the enumerator. Static storage keeps the returned span
  // valid after the call.
  static const char* const names[] = {"fmt_MultiFrame", "fmt_SpaceGass", "fmt_MicroStran", "fmt_None"};
  return names;
}

namespace {

constexpr int kFrameCombinationCount = 15;
// The attribute names of the view flags, in the order of the record.
constexpr const char* kFrameViewNames[fvf_Count] = {
    "ShowDrawing",         "ShowNodeData",         "ShowMaterialData",      "ShowAppliedLoads",
    "ShowJointLoads",      "ShowNodeActionsL",     "ShowNodeActionsNL",     "ShowAxialAtNode",
    "ShowShearAtNode",     "ShowMomentAtNode",     "MarkMinMaxresults",     "ShowNodeReactionL",
    "ShowNodeReactionNL",  "ShowNodeDeflectionL",  "ShowNodeDeflectionNL",  "ShowNodeLCReactions",
    "ShowNodeLCDeflections", "ShowNodeResultsX",   "ShowNodeResultsY",      "ShowNodeResultsZ"};
// The order the file writes them in: the node actions first.
constexpr FrameViewFlag kFrameViewWriteOrder[fvf_Count] = {
    fvf_ShowNodeActionsL,    fvf_ShowNodeActionsNL,   fvf_ShowAxialAtNode,   fvf_ShowShearAtNode,
    fvf_ShowMomentAtNode,    fvf_MarkMinMaxresults,   fvf_ShowDrawing,       fvf_ShowNodeData,
    fvf_ShowMaterialData,    fvf_ShowAppliedLoads,    fvf_ShowJointLoads,    fvf_ShowNodeReactionL,
    fvf_ShowNodeReactionNL,  fvf_ShowNodeDeflectionL, fvf_ShowNodeDeflectionNL, fvf_ShowNodeLCReactions,
    fvf_ShowNodeLCDeflections, fvf_ShowNodeResultsX,  fvf_ShowNodeResultsY,  fvf_ShowNodeResultsZ};

double FramePointDistance(const TPoint3D& a, const TPoint3D& b) {
  const double dx = double(a.X) - b.X, dy = double(a.Y) - b.Y, dz = double(a.Z) - b.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// Both collections exist from construction on, so the methods here use them without a null test;
// RestoreObject replaces them but never empties them.
VeskCompFrameModelClass::VeskCompFrameModelClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_LCFactorsCollection(std::make_unique<VeskCompLCFactorsCollectionClass>(this)),
      p_STDSelection(std::make_unique<VeskReportSTDSelectionCollectionClass>(this)) {}

VeskCompFrameModelClass::~VeskCompFrameModelClass() = default;

// The headings are reset first because combination i takes its name from heading i. Combinations
// already present are dropped, and the new ones start without frame loads.
void VeskCompFrameModelClass::CreateModel() {
  p_LCFactorsCollection->SetDefaultsLC();
  p_LoadCombinationList.Clear();
  for (int i = 1; i <= kFrameCombinationCount; ++i)
    CreateAndAddLoadCombination()->setName(p_LCFactorsCollection->GetLoadCombinationFactors(i)->name());
}

// ---- nodes, spans, sections ----

VeskCompFrameNodeClass* VeskCompFrameModelClass::CreateAndAddNode(const TPoint3D& p) {
  auto* n = static_cast<VeskCompFrameNodeClass*>(p_NodeList.Add(std::make_unique<VeskCompFrameNodeClass>(this)));
  n->setPoint(p);
  // The number is the count after the add, so the first node gets 1. Removing nodes leaves gaps
  // until RenumberComponents runs.
  n->setNumber(p_NodeList.count());
  n->setBase(p.X);
  return n;
}

VeskCompFrameMemberSpanClass* VeskCompFrameModelClass::CreateAndAddMemberSpan(const TPoint3D& sp,
                                                                              const TPoint3D& ep) {
  auto* s = p_MemberSpanList.Add(std::make_unique<VeskCompFrameMemberSpanClass>(this));
  s->setNumber(p_MemberSpanList.count());
  UpdateSpanNodes(s, sp, ep);
  return s;
}

// Takes the nodes as given instead of searching by position, so two nodes that FindNode would
// treat as one stay apart. Neither node may be null, since both are told of the new span at once.
VeskCompFrameMemberSpanClass* VeskCompFrameModelClass::CreateAndAddMemberSpanBetween(VeskCompFrameNodeClass* i,
                                                                                     VeskCompFrameNodeClass* j) {
  auto* s = p_MemberSpanList.Add(std::make_unique<VeskCompFrameMemberSpanClass>(this));
  s->setNumber(p_MemberSpanList.count());
  s->setINode(i);
  i->AddReference(s);
  s->setJNode(j);
  j->AddReference(s);
  return s;
}

// Each end takes an existing node at that position or gets a new one. The start is settled first,
// so a node made for it can be found again for the end: with the two points 0.3 mm apart, both
// ends can land on the same node.
void VeskCompFrameModelClass::UpdateSpanNodes(VeskCompFrameMemberSpanClass* ms, const TPoint3D& sp,
                                              const TPoint3D& ep) {
  if (!ms) return;
  for (int end = 0; end < 2; ++end) {
    const TPoint3D& p = end == 0 ? sp : ep;
    VeskCompFrameNodeClass* n = FindNode(p, 1e-6);
    if (!n) n = CreateAndAddNode(p);
    if (end == 0) ms->setINode(n);
    else ms->setJNode(n);
    n->AddReference(ms);
  }
}

// The rounded distance is a whole number, so a tolerance of 1e-6 accepts exactly what 1.0 accepts:
// a rounded distance of 0. With several nodes in reach the earliest in the list wins, not the
// nearest.
VeskCompFrameNodeClass* VeskCompFrameModelClass::FindNode(const TPoint3D& point, double tolerance) const {
  // nearbyint rounds halves to even: 0.5 mm apart rounds to 0, 0.6 to 1.
  for (const auto& n : p_NodeList)
    if (std::nearbyint(FramePointDistance(n->point(), point)) < tolerance)
      return static_cast<VeskCompFrameNodeClass*>(n.get());
  return nullptr;
}

VeskCompFrameSectionClass* VeskCompFrameModelClass::CreateAndAddSection() {
  auto* s = p_SectionList.Add(std::make_unique<VeskCompFrameSectionClass>(this));
  s->setNumber(p_SectionList.count());
  return s;
}

// Unlike nodes, spans and sections, a combination gets no number here; RenumberComponents gives it
// one.
VeskCompFrameLoadCombinationClass* VeskCompFrameModelClass::CreateAndAddLoadCombination() {
  auto* c = p_LoadCombinationList.Add(std::make_unique<VeskCompFrameLoadCombinationClass>(this));
  SetModified();
  return c;
}

VeskCompFrameNodeClass* VeskCompFrameModelClass::GetNode(int i) const {
  // The cast holds because CreateAndAddNode and RestoreObject put only frame nodes into the list.
  return static_cast<VeskCompFrameNodeClass*>(CompModelListItem(p_NodeList, i));
}
VeskCompFrameMemberSpanClass* VeskCompFrameModelClass::GetMemberSpan(int i) const {
  return CompModelListItem(p_MemberSpanList, i);
}
VeskCompFrameSectionClass* VeskCompFrameModelClass::GetSection(int i) const {
  return CompModelListItem(p_SectionList, i);
}
VeskCompFrameLoadCombinationClass* VeskCompFrameModelClass::GetLoadCombination(int i) const {
  return CompModelListItem(p_LoadCombinationList, i);
}

VeskCompFrameNodeClass* VeskCompFrameModelClass::GetNodeByName(const QString& name) const {
  for (const auto& n : p_NodeList)
    if (VeskSameText(n->name(), name)) return static_cast<VeskCompFrameNodeClass*>(n.get());
  return nullptr;
}

VeskCompFrameMemberSpanClass* VeskCompFrameModelClass::GetMemberSpanByName(const QString& name) const {
  for (const auto& s : p_MemberSpanList)
    if (VeskSameText(s->name(), name)) return s.get();
  return nullptr;
}

// Spans are not told that their nodes go, so ClearSpans belongs before this. The selection and the
// extreme nodes are emptied first because they point into the list.
void VeskCompFrameModelClass::ClearNodes() {
  p_SelectedNodeList.clear();
  p_NodeMax = {};
  p_NodeMin = {};
  p_NodeList.Clear();
}

void VeskCompFrameModelClass::ClearSpans() {
  p_SelectedSpanList.clear();
  // The nodes outlive the spans here, so each span withdraws its references while it still exists.
  // Afterwards RemoveUnreferencedNodes can tell which nodes are no longer used.
  for (const auto& s : p_MemberSpanList) s->ClearNodeReferences();
  p_MemberSpanList.Clear();
}

void VeskCompFrameModelClass::ClearAllLoadCombinations() {
  // The current combination points into the list about to be emptied; once it is null,
  // currentLoadCombination falls back to combination 1.
  p_CurrentLoadCombination = nullptr;
  p_LoadCombinationList.Clear();
}

// Clears the selection and extreme-node entries for the node before the list lets go of it. Spans
// that still end at the node are not touched, so it suits only nodes without references.
void VeskCompFrameModelClass::RemoveNode(VeskCompFrameNodeClass* node) {
  std::erase(p_SelectedNodeList, node);
  for (auto* list : {&p_NodeMax, &p_NodeMin})
    for (auto& n : *list)
      if (n == node) n = nullptr;
  p_NodeList.Remove(node);
}

void VeskCompFrameModelClass::RemoveUnreferencedNodes() {
  // The index moves on only when a node stays, because a removal shifts the next node into the
  // same place. With nodes A, B, C and only B unreferenced, C moves to position 2 and is tested
  // there next.
  for (int i = 1; i <= p_NodeList.count();) {
    auto* n = GetNode(i);
    if (n->numberOfReferences() == 0) RemoveNode(n);
    else ++i;
  }
}

// Empties the ordered selection lists but leaves the selected flags on the nodes and spans. The
// flags and the lists are separate: SetNodesSelected and SetSpansSelected change flags only, and
// the counts below read flags, while hasSelectedSpans reads the list.
void VeskCompFrameModelClass::ClearSelectedItems() {
  p_SelectedNodeList.clear();
  p_SelectedSpanList.clear();
}

void VeskCompFrameModelClass::SetNodesSelected(bool state) {
  for (const auto& n : p_NodeList) n->setSelected(state);
}

void VeskCompFrameModelClass::SetSpansSelected(bool state) {
  for (const auto& s : p_MemberSpanList) s->setSelected(state);
}

int VeskCompFrameModelClass::numberOfSelectedNodes() const {
  return int(std::count_if(p_NodeList.begin(), p_NodeList.end(), [](const auto& n) { return n->selected(); }));
}

int VeskCompFrameModelClass::numberOfSelectedMemberSpans() const {
  return int(std::count_if(p_MemberSpanList.begin(), p_MemberSpanList.end(),
                           [](const auto& s) { return s->selected(); }));
}

int VeskCompFrameModelClass::numberOfDesignedNodes() const {
  int n = 0;
  // Goes through GetNode because isDesigned is asked of the frame node type, while the list hands
  // out its own element type. Each true adds 1.
  for (int i = 1; i <= numberOfNodes(); ++i) n += GetNode(i)->isDesigned();
  return n;
}

int VeskCompFrameModelClass::numberOfDesignedSpans() const {
  return int(std::count_if(p_MemberSpanList.begin(), p_MemberSpanList.end(),
                           [](const auto& s) { return s->isDesigned(); }));
}

// Reads the flags, so it returns the first flagged span in model order, which need not be the
// first in the sorted selection.
VeskCompFrameMemberSpanClass* VeskCompFrameModelClass::selectedMemberSpan() const {
  for (const auto& s : p_MemberSpanList)
    if (s->selected()) return s.get();
  return nullptr;
}

// ---- load combinations ----

void VeskCompFrameModelClass::ClearLoadCombinationSelections() {
  // Only the apply mark is taken off; the frame loads stay in their combinations.
  for (const auto& c : p_LoadCombinationList)
    for (int j = 1; j <= c->numberOfFrameLoads(); ++j) c->GetFrameLoad(j)->setApply(false);
}

bool VeskCompFrameModelClass::LoadIsSet(const QString& loadName) const {
  for (const auto& c : p_LoadCombinationList)
    for (int j = 1; j <= c->numberOfFrameLoads(); ++j)
      if (VeskCompFrameLoadClass* l = c->GetFrameLoad(j); l->name() == loadName && l->isSet()) return true;
  return false;
}

bool VeskCompFrameModelClass::anyLCIsSet() const {
  for (const auto& c : p_LoadCombinationList)
    if (c->isSet()) return true;
  return false;
}

// Headings are topped up before combinations, since a new combination i is named after heading i.
// A model with 12 combinations gets numbers 13 to 15; one with 15 or more is left as it is.
void VeskCompFrameModelClass::AdjustNumberOfLoadCombinations() {
  VeskCompLCFactorsCollectionClass& headings = *p_LCFactorsCollection;
  while (headings.numberOfLoadCombinationFactors() < kFrameCombinationCount) {
    VeskCompLoadCombinationFactorsClass* h = headings.CreateAndAddLoadCombinationFactors();
    const int n = headings.numberOfLoadCombinationFactors();
    h->SetDefaultHeading(n == 1 ? 1 : n);
    h->setNumber(n);
  }
  // Fetched before the loop, as the pattern for the added combinations. If the model had none it
  // is null, and the new combinations get names but no frame loads.
  VeskCompFrameLoadCombinationClass* first = GetLoadCombination(1);
  while (p_LoadCombinationList.count() < kFrameCombinationCount) {
    VeskCompFrameLoadCombinationClass* c = CreateAndAddLoadCombination();
    const int i = p_LoadCombinationList.count();
    c->setName(headings.GetLoadCombinationFactors(i)->name());
    if (!first || first == c) continue;
    for (int j = 1; j <= first->numberOfFrameLoads(); ++j) {
      VeskCompFrameLoadClass* source = first->GetFrameLoad(j);
      VeskCompFrameLoadClass* copy = c->CreateAndAddFrameLoad();
      source->PastePropertiesTo(copy, true);
      // The paste copies the source's settings, so the mark is taken off afterwards; otherwise an
      // added combination would start with the loads of combination 1 applied.
      copy->setApply(false);
    }
  }
}

template <class F>
void VeskCompFrameModelClass::ForEachFrameMember(F f) const {
  // Without a beam/column model as parent there are no members to visit and the call does nothing.
  // The frame model is compared by address, so members that stand for another copy of the same
  // frame are passed over.
  auto* model = GetParent<VeskCommonBaseModelClass>();
  if (!model) return;
  for (const auto* list : {&model->memberList(), &model->deletedMemberList()})
    for (const auto& m : *list)
      if (auto* cm = dynamic_cast<VeskCompMemberClass*>(m.get());
          cm && cm->memberType() == mt_CompFrame && cm->frameModel() == this)
        f(*cm);
}

// Pushes this model's headings outwards: first into each member that has a collection of its own,
// then into the names of the combinations. A combination with no heading of its number keeps its
// name.
void VeskCompFrameModelClass::UpdateLoadCombinationFactors() {
  ForEachFrameMember([this](VeskCompMemberClass& m) {
    if (m.LCFactorsCollection()) p_LCFactorsCollection->PastePropertiesTo(m.LCFactorsCollection(), true);
  });
  for (int i = 1; i <= numberOfLoadCombinations(); ++i)
    if (VeskCompLoadCombinationFactorsClass* h = p_LCFactorsCollection->GetLoadCombinationFactors(i))
      GetLoadCombination(i)->setName(h->name());
}

VeskCompFrameLoadCombinationClass* VeskCompFrameModelClass::currentLoadCombination() const {
  // Still null when nothing was chosen and the model has no combinations, so callers must allow
  // for that.
  return p_CurrentLoadCombination ? p_CurrentLoadCombination : GetLoadCombination(1);
}

// ---- source file ----

bool VeskCompFrameModelClass::GetCalculationRefreshQuery() {
  // A missing file returns at once and leaves SourceFileChanged as it was, since there is no time
  // to compare.
  const QFileInfo info(sourceFile());
  if (sourceFile().isEmpty() || !info.exists()) {
    frameData.SourceFileMissing = true;
    return true;
  }
  // The file time is brought to local time, so dateEdited must hold local time as well. The
  // difference is in days: a file written 5 s later differs by about 0.00006 and counts as
  // unchanged, one written 10 s later by about 0.00012 and counts as changed.
  const TDateTime written = QDateTimeToDateTime(info.lastModified().toLocalTime());
  const bool changed = std::fabs(written - dateEdited()) > 1e-4;
  frameData.SourceFileChanged = changed;
  return changed;
}

// Compares the stored paths as text; the files themselves are not opened. A null model never
// matches.
bool VeskCompFrameModelClass::HasSameSource(const VeskCompFrameModelClass* fm) const {
  if (fm == this) return true;
  return fm && VeskSameText(sourceFile(), fm->sourceFile());
}

void VeskCompFrameModelClass::setDateEdited(TDateTime value) {
  // The margin is in days, about 0.09 s, so storing the same time again does not mark the job as
  // modified.
  if (std::fabs(frameData.DateEdited - value) <= 1e-6) return;
  frameData.DateEdited = value;
  SetModified();
}

// Beyond marking the change, this sends the members of the frame back to calculation, which
// setDateEdited does not do. An equal value returns early and so costs no recalculation.
void VeskCompFrameModelClass::setFrameCreepFactor(double value) {
  if (std::fabs(frameData.FrameCreepFactor - value) <= 1e-6) return;
  frameData.FrameCreepFactor = value;
  SetModified();
  SetToCalculate();
}

// ---- drawing and change propagation ----

TVeskVolumeF VeskCompFrameModelClass::boundingVolume() const {
  // Node coordinates are divided by 1000 for the view, so a node at X = 6000 widens the box to
  // 6.0. Without nodes the box stays as InitBoundingVolume gives it.
  TVeskVolumeF v = InitBoundingVolume();
  for (const auto& n : p_NodeList) {
    const TPoint3D p = n->point();
    v.Left = std::min(v.Left, float(p.X / 1000.0));
    v.Right = std::max(v.Right, float(p.X / 1000.0));
    v.Bottom = std::min(v.Bottom, float(p.Y / 1000.0));
    v.Top = std::max(v.Top, float(p.Y / 1000.0));
    v.Back = std::min(v.Back, float(p.Z / 1000.0));
    v.Front = std::max(v.Front, float(p.Z / 1000.0));
  }
  return v;
}

void VeskCompFrameModelClass::ResetOpenGL() {
  for (const auto& n : p_NodeList) n->ResetOpenGL();
  for (const auto& s : p_MemberSpanList) s->ResetOpenGL();
}

// With modifySelf off, neither the model nor its members are marked.
void VeskCompFrameModelClass::SetToCalculate() {
  if (!modifySelf()) return;
  VeskObjectClass::SetToCalculate();
  ForEachFrameMember([](VeskCompMemberClass& m) { m.SetToCalculate(); });
}

void VeskCompFrameModelClass::SetToRedraw() {
  if (!modifySelf()) return;
  // Switched off during the loops so that a redraw request coming back from a node or span stops
  // at the test above instead of starting the loops again.
  setModifySelf(false);
  for (const auto& n : p_NodeList) n->SetToRedraw();
  for (const auto& s : p_MemberSpanList) s->SetToRedraw();
  setModifySelf(true);
}

void VeskCompFrameModelClass::SetSelectedState(bool state) {
  VeskObjectClass::SetSelectedState(state);
  for (const auto& n : p_NodeList) n->SetSelectedState(state);
  for (const auto& s : p_MemberSpanList) s->SetSelectedState(state);
}

// ---- persistence ----

void VeskCompFrameModelClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // Every plain pointer into the lists is dropped before the lists are emptied, and spans go
  // before the nodes they point to.
  ClearSelectedItems();
  p_CurrentLoadCombination = nullptr;
  p_NodeMax = {};
  p_NodeMin = {};
  p_MemberSpanList.Clear();
  p_NodeList.Clear();
  p_SectionList.Clear();
  p_LoadCombinationList.Clear();
}

void VeskCompFrameModelClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  // The record is written whole, run-time marks such as Expanded and SourceFileMissing included,
  // which the XML attributes leave out. Its field order and packing are therefore part of the
  // stored form, and RestoreIt reads the same record.
  WriteSaveRecord(stream, frameData);
}

void VeskCompFrameModelClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, frameData, "VeskCompFrameModelClass");
}

void VeskCompFrameModelClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& n : p_NodeList) n->SaveIt(stream);
  for (const auto& s : p_MemberSpanList) s->SaveIt(stream);
  for (const auto& s : p_SectionList) s->SaveIt(stream);
  p_LCFactorsCollection->SaveIt(stream);
  p_STDSelection->SaveIt(stream);
  for (const auto& c : p_LoadCombinationList) c->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

// Values are written only where they differ from the defaults of VeskCompFrameModelSaveDataType,
// so a missing attribute means the default. Changing a default there changes what existing files
// mean.
void VeskCompFrameModelClass::SaveXMLAttributes(VeskXMLAttributes& a) {
  VeskObjectClass::SaveXMLAttributes(a);
  const auto& d = frameData;
  if (!sourceFile().isEmpty()) a.AddText(QStringLiteral("SourceFile"), sourceFile());
  if (!imageFile().isEmpty()) a.AddText(QStringLiteral("ImageFile"), imageFile());
  if (d.DateEdited > 0) a.Add(QStringLiteral("DateEdited"), DateTimeToText(d.DateEdited));
  if (!d.PrintToComps) a.AddBoolean(QStringLiteral("PrintToComps"), false);
  if (!d.PrintDesignedMembersOnly) a.AddBoolean(QStringLiteral("PrintDesignedMembersOnly"), false);
  if (!d.UseMemberLoads) a.AddBoolean(QStringLiteral("UseMemberLoads"), false);
  if (!d.UseAdditionalLoads) a.AddBoolean(QStringLiteral("UseAdditionalLoads"), false);
  if (d.ModelType != fmt_None)
    a.Add(QStringLiteral("ModelType"), QString::fromLatin1(VeskEnumNames(FrameModelTypeSet{})[d.ModelType]));
  a.AddRealIfNot(QStringLiteral("FrameCreepFactor"), d.FrameCreepFactor, 1.0);
  if (!frameDescription().isEmpty()) a.AddText(QStringLiteral("FrameDescription"), frameDescription());
  // Only flags that are off are written. The name is looked up by flag, so this order affects the
  // look of the file but not how it is read.
  for (FrameViewFlag f : kFrameViewWriteOrder)
    if (!d.View[f]) a.AddBoolean(QString::fromLatin1(kFrameViewNames[f]), false);
}

// Writes straight into the record instead of using the setters, so loading neither marks the model
// as modified nor sets members to calculate. Texts are cut to 255 characters, the size of their
// fields.
void VeskCompFrameModelClass::RestoreAttribute(const QString& name, const QString& value) {
  auto& d = frameData;
  auto is = [&](const char16_t* n) { return VeskSameText(name, n); };
  if (is(u"SourceFile")) d.SourceFile.Assign(DecodeXMLText(value).left(255));
  else if (is(u"ImageFile")) d.ImageFile.Assign(DecodeXMLText(value).left(255));
  else if (is(u"FrameDescription")) d.FrameDescription.Assign(DecodeXMLText(value).left(255));
  else if (is(u"DateEdited")) d.DateEdited = TextToDateTime(value);
  else if (is(u"PrintToComps")) d.PrintToComps = XMLTextToBoolean(value);
  else if (is(u"PrintDesignedMembersOnly")) d.PrintDesignedMembersOnly = XMLTextToBoolean(value);
  else if (is(u"UseMemberLoads")) d.UseMemberLoads = XMLTextToBoolean(value);
  else if (is(u"UseAdditionalLoads")) d.UseAdditionalLoads = XMLTextToBoolean(value);
  else if (is(u"FrameCreepFactor")) d.FrameCreepFactor = XMLTextToReal(value);
  else if (is(u"ModelType")) {
    // A kind no reader exists for is refused like any bad enumerator.
    const auto names = VeskEnumNames(FrameModelTypeSet{});
    for (std::size_t i = 0; i < names.size(); ++i)
      if (VeskSameText(value, QString::fromLatin1(names[i]))) {
        d.ModelType = FrameModelTypeSet(i);
        return;
      }
    throw EConvertError(QStringLiteral("'%1' is not a frame model type").arg(value));
  } else {
    // Any other name is tried against the view flags, and only when none matches does it go to the
    // base class.
    for (int f = 0; f < fvf_Count; ++f)
      if (VeskSameText(name, QString::fromLatin1(kFrameViewNames[f]))) {
        d.View[f] = XMLTextToBoolean(value);
        return;
      }
    VeskObjectClass::RestoreAttribute(name, value);
  }
}

void VeskCompFrameModelClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& n : p_NodeList) n->SaveToXML(writer);
  for (const auto& s : p_MemberSpanList) s->SaveToXML(writer);
  for (const auto& s : p_SectionList) s->SaveToXML(writer);
  // Headings are left out while unchanged; on reading, the collection the model already holds then
  // stays in place.
  if (p_LCFactorsCollection->hasChanged()) p_LCFactorsCollection->SaveToXML(writer);
  p_STDSelection->SaveToXML(writer);
  for (const auto& c : p_LoadCombinationList) c->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskCompFrameModelClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  // The parent is set before the child is sorted into its list. Lists grow in the order of
  // arrival, while a collection replaces the one held so far and frees it, so pointers taken from
  // LCFactorsCollection or STDSelection earlier no longer hold.
  child->setParent(this);
  if (child->IsA(VeskCompFrameMemberSpanClass::StaticClassInfo())) {
    p_MemberSpanList.Add(TakeAs<VeskCompFrameMemberSpanClass>(child));
  } else if (child->IsA(VeskCompFrameNodeClass::StaticClassInfo())) {
    p_NodeList.Add(TakeAs<VeskCompFrameNodeClass>(child));
  } else if (child->IsA(VeskCompFrameSectionClass::StaticClassInfo())) {
    p_SectionList.Add(TakeAs<VeskCompFrameSectionClass>(child));
  } else if (child->IsA(VeskCompLCFactorsCollectionClass::StaticClassInfo())) {
    p_LCFactorsCollection = TakeAs<VeskCompLCFactorsCollectionClass>(child);
  } else if (child->IsA(VeskReportSTDSelectionCollectionClass::StaticClassInfo())) {
    p_STDSelection = TakeAs<VeskReportSTDSelectionCollectionClass>(child);
  } else if (child->IsA(VeskCompFrameLoadCombinationClass::StaticClassInfo())) {
    p_LoadCombinationList.Add(TakeAs<VeskCompFrameLoadCombinationClass>(child));
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

// Numbers follow list positions from 1. The nodes must have their new numbers before the spans
// store their save data, because a span records its ends by node number.
void VeskCompFrameModelClass::RenumberComponents() {
  VeskObjectClass::RenumberComponents();
  int i = 0;
  for (const auto& s : p_MemberSpanList) s->setNumber(++i);
  i = 0;
  for (const auto& n : p_NodeList) n->setNumber(++i);
  // A span read but not yet fixed up has no node links so far: it keeps
  // the node numbers it was stored with.
  for (const auto& s : p_MemberSpanList)
    if (s->INode() || s->JNode()) s->StoreSaveData();
  i = 0;
  for (const auto& s : p_SectionList) s->setNumber(++i);
  i = 0;
  for (const auto& c : p_LoadCombinationList) {
    c->setNumber(++i);
    c->RenumberComponents();
  }
}

void VeskCompFrameModelClass::FixUp() {
  VeskObjectClass::FixUp();
  p_LCFactorsCollection->FixUp();
  // Comes after all children are read, since a span finds its end nodes only once the node list is
  // complete.
  for (const auto& s : p_MemberSpanList) s->FixUp();
}

// Copies into another frame model; for any other target, or for itself, only the base class part
// runs. The source is changed too: it is renumbered and loses its unreferenced nodes. Nodes, spans
// and sections are added to those the target has, so it should be empty of them.
void VeskCompFrameModelClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  auto* t = dynamic_cast<VeskCompFrameModelClass*>(target);
  if (!t || t == this) {
    VeskObjectClass::PastePropertiesTo(target, copyName);
    return;
  }
  RenumberComponents();
  VeskObjectClass::PastePropertiesTo(target, copyName);
  RemoveUnreferencedNodes();
  // Nodes are copied before spans so that CreateAndAddMemberSpan finds them by position and links
  // to them, rather than making bare nodes without the copied properties.
  for (const auto& n : p_NodeList) n->PastePropertiesTo(t->CreateAndAddNode(n->point()), true);
  for (const auto& s : p_MemberSpanList) {
    // A span lacking either end has no position to rebuild it from and is left out of the copy.
    if (!s->INode() || !s->JNode()) continue;
    s->PastePropertiesTo(t->CreateAndAddMemberSpan(s->INode()->point(), s->JNode()->point()), true);
  }
  for (const auto& s : p_SectionList) s->PastePropertiesTo(t->CreateAndAddSection(), true);
  p_LCFactorsCollection->PastePropertiesTo(t->p_LCFactorsCollection.get(), true);
  // Clearing also resets the target's current combination, which would otherwise point at a freed
  // one.
  t->ClearAllLoadCombinations();
  for (const auto& c : p_LoadCombinationList) c->PastePropertiesTo(t->CreateAndAddLoadCombination(), true);
  t->setSourceFile(sourceFile());
  t->setImageFile(imageFile());
  t->setDateEdited(dateEdited());
  t->setModelType(modelType());
  t->setPrintToComps(printToComps());
  t->setPrintDesignedMembersOnly(printDesignedMembersOnly());
  t->setUseMemberLoads(useMemberLoads());
  t->setUseAdditionalLoads(useAdditionalLoads());
  p_STDSelection->PastePropertiesTo(t->p_STDSelection.get(), true);
  // If the factor differs, this also sets the target's members to calculate.
  t->setFrameCreepFactor(frameCreepFactor());
  t->setFrameDescription(frameDescription());
  for (int f = 0; f < fvf_Count; ++f) t->setViewFlag(FrameViewFlag(f), viewFlag(FrameViewFlag(f)));
  // Gives the target's spans, nodes, sections and combinations numbers by position, and its linked
  // spans matching node numbers, now that everything is in place.
  t->RenumberComponents();
}
