/*
 * Keeps one span's material, copes, haunches, crossing data and restraint rules, works out its
 * place along the member, and reads and writes it all. The material in force is the member's when
 * one applies to all spans, and its type picks which pair of copes counts. Most parts are made
 * when first asked for; the held and applied queries return null for a missing cope or haunch
 * instead, so checking and saving do not add them. Snapshots and XML bring the parts back through
 * RestoreObject(), and FixUp() then links them, after the end nodes.
 */
#include "VeskCompMemberSpan.h"

#include <cmath>
#include <utility>
#include <vector>

#include "CrossingData.h"
#include "MemberChildAdoption.h"
#include "SpanRestraintData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "VeskBaseModel.h"
#include "VeskClassRegistry.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskEvaluator.h"
#include "VeskFieldTable.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompMemberSpanClass, VeskSpanClass)
VESK_CLASS_IMPL(VeskCompMemberXSpanClass, VeskCompMemberSpanClass)
VESK_CLASS_IMPL(VeskCompMemberYSpanClass, VeskCompMemberSpanClass)

std::span<const char* const> VeskEnumNames(SpanAlignementTypeSet) {
  // The position of a name is its enum value: RestoreAttribute() casts the index found here
  // straight to the enum. The strings are also the text in saved files, so a changed spelling or
  // order would misread existing ones.
  static const char* const names[] = {"sat_TotToTop", "sat_CenterToCenter", "sat_BottomToBottom"};
  return names;
}

using member_core::MadeUnlessRead;

// The X and column restraint records are used below without a null test, in FixUp(), pasting and
// saving. A snapshot can be relied on to supply both, since SaveItObjects() writes them
// unconditionally.
VeskCompMemberSpanClass::VeskCompMemberSpanClass(VeskObjectClass* parent)
    : VeskSpanClass(parent),
      p_SpanXRestraintData(MadeUnlessRead<SpanXRestraintDataClass>(fillingFromSnapshot(), this)),
      p_ColumnRestraintData(MadeUnlessRead<SpanColumnRestraintDataClass>(fillingFromSnapshot(), this)) {}

VeskCompMemberSpanClass::~VeskCompMemberSpanClass() = default;

VeskCompMemberClass* VeskCompMemberSpanClass::member() const {
  // Climbs the whole parent chain, so objects may stand between span and member. A span outside a
  // member gets null, which callers have to allow for.
  for (VeskObjectClass* p = parent(); p; p = p->parent())
    if (auto* m = dynamic_cast<VeskCompMemberClass*>(p)) return m;
  return nullptr;
}

// ---- material ----

VeskCompMaterialDataClass* VeskCompMemberSpanClass::materialData() const {
  VeskCompMemberClass* m = member();
  // If the member should supply the material but has none yet, the span's own is used. FixUp()
  // relies on that state to hand a span's material up to the member.
  if (m && m->applyMaterialToAllSpans() && m->materialData()) return m->materialData();
  // Made under const on first use, so the getter can add a material; code that must not do so
  // tests p_MaterialData directly.
  if (!p_MaterialData) p_MaterialData = VeskCompMaterialDataClass::CreateMaterialData(const_cast<VeskCompMemberSpanClass*>(this));
  return p_MaterialData.get();
}

void VeskCompMemberSpanClass::CreateMaterialData() {
  if (!p_MaterialData) p_MaterialData = VeskCompMaterialDataClass::CreateMaterialData(this);
}

void VeskCompMemberSpanClass::PasteMaterialPropertiesTo(VeskCompMemberSpanClass* target) const {
  if (!target || target == this) return;
  // Both sides go through materialData(), so when the member's material applies to all spans, two
  // spans of that member give the same object and no material of their own is changed.
  materialData()->PastePropertiesTo(target->materialData(), true);
  target->SetToRedraw();
}

std::unique_ptr<VeskCompCopeClass>& VeskCompMemberSpanClass::CopeSlot(SpanMaterialTypeSet type, bool left) const {
  // Returns the slot itself and not the cope, so that MadeCope() can fill it. Any type other than
  // timber or steel uses the concrete pair.
  switch (type) {
    case smt_Timber: return left ? p_TimberCopeLeft : p_TimberCopeRight;
    case smt_Steel: return left ? p_SteelCopeLeft : p_SteelCopeRight;
    default: return left ? p_ConcreteCopeLeft : p_ConcreteCopeRight;
  }
}

std::array<std::unique_ptr<VeskCompCopeClass>*, 6> VeskCompMemberSpanClass::CopeSlots() const {
  // All six slots, whatever the material in force. A span keeps the copes of its other material
  // types, so switching from steel to timber and back finds the steel copes again.
  return {&p_TimberCopeLeft, &p_TimberCopeRight, &p_SteelCopeLeft, &p_SteelCopeRight, &p_ConcreteCopeLeft,
          &p_ConcreteCopeRight};
}

VeskCompCopeClass* VeskCompMemberSpanClass::MadeCope(SpanMaterialTypeSet type, bool left) const {
  std::unique_ptr<VeskCompCopeClass>& slot = CopeSlot(type, left);
  if (!slot) {
    auto* self = const_cast<VeskCompMemberSpanClass*>(this);
    switch (type) {
      case smt_Timber:
        // The two branches make different classes; naming the base pointer on the first gives the
        // conditional one common type.
        slot = left ? std::unique_ptr<VeskCompCopeClass>(std::make_unique<VeskCompTimberCopeLeftClass>(self))
                    : std::make_unique<VeskCompTimberCopeRightClass>(self);
        break;
      case smt_Steel:
        slot = left ? std::unique_ptr<VeskCompCopeClass>(std::make_unique<VeskCompSteelCopeLeftClass>(self))
                    : std::make_unique<VeskCompSteelCopeRightClass>(self);
        break;
      default:
        slot = left ? std::unique_ptr<VeskCompCopeClass>(std::make_unique<VeskCompConcreteCopeLeftClass>(self))
                    : std::make_unique<VeskCompConcreteCopeRightClass>(self);
        break;
    }
  }
  return slot.get();
}

VeskCompCopeClass* VeskCompMemberSpanClass::copeLeft() const {
  return MadeCope(materialData()->spanMaterialType(), true);
}

// Looks without making, so null means the cope was never touched and stands for a default one.
VeskCompCopeClass* VeskCompMemberSpanClass::heldCope(bool left) const {
  return CopeSlot(materialData()->spanMaterialType(), left).get();
}

const VeskCompCopeClass* VeskCompMemberSpanClass::appliedCope(bool left) const {
  const VeskCompCopeClass* c = heldCope(left);
  return c && c->apply() ? c : nullptr;
}

VeskCompCopeClass* VeskCompMemberSpanClass::copeRight() const {
  return MadeCope(materialData()->spanMaterialType(), false);
}

void VeskCompMemberSpanClass::FixUpMadePart(VeskObjectClass& part) const {
  // A part made before the span belongs to a model is left unlinked here, and the span's own
  // FixUp() links it later.
  VeskCompMemberClass* m = member();
  if (m && m->model()) part.FixUp();
}

CrossingDataClass* VeskCompMemberSpanClass::crossingData() const {
  if (!p_CrossingData) {
    p_CrossingData = std::make_unique<CrossingDataClass>(const_cast<VeskCompMemberSpanClass*>(this));
    FixUpMadePart(*p_CrossingData);
  }
  return p_CrossingData.get();
}

// For readers that only need the values: a span without a record reads one default shared by all
// such spans and stays without it. The reference is const because a change would show in each of
// them.
const CrossingDataClass& VeskCompMemberSpanClass::crossingDataInForce() const {
  if (p_CrossingData) return *p_CrossingData;
  // Kept to the end: an object's destructor reaches shared link tables.
  static const CrossingDataClass* const fallback = new CrossingDataClass(nullptr);
  return *fallback;
}

std::unique_ptr<VeskCompHaunchClass> VeskCompMemberSpanClass::NewHaunch(bool left) const {
  auto* self = const_cast<VeskCompMemberSpanClass*>(this);
  std::unique_ptr<VeskCompHaunchClass> h;
  if (left)
    h = std::make_unique<VeskCompHaunchOneClass>(self);
  else
    h = std::make_unique<VeskCompHaunchTwoClass>(self);
  // The default names go in before the haunch is handed out, so its first reader already sees
  // them.
  if (p_HaunchDefaults) h->setData = *p_HaunchDefaults;
  return h;
}

VeskCompHaunchOneClass* VeskCompMemberSpanClass::haunchLeft() const {
  if (!p_HaunchLeft) {
    // The downcast holds because NewHaunch(true) makes exactly this class; release() passes the
    // ownership on to the member pointer.
    p_HaunchLeft.reset(static_cast<VeskCompHaunchOneClass*>(NewHaunch(true).release()));
    FixUpMadePart(*p_HaunchLeft);
  }
  return p_HaunchLeft.get();
}

VeskCompHaunchTwoClass* VeskCompMemberSpanClass::haunchRight() const {
  if (!p_HaunchRight) {
    p_HaunchRight.reset(static_cast<VeskCompHaunchTwoClass*>(NewHaunch(false).release()));
    FixUpMadePart(*p_HaunchRight);
  }
  return p_HaunchRight.get();
}

VeskCompHaunchClass* VeskCompMemberSpanClass::heldHaunch(bool left) const {
  return left ? static_cast<VeskCompHaunchClass*>(p_HaunchLeft.get()) : p_HaunchRight.get();
}

void VeskCompMemberSpanClass::DropHaunch(bool left) {
  // The defaults it was made from stay, so one made again is the same.
  if (left)
    p_HaunchLeft.reset();
  else
    p_HaunchRight.reset();
}

const VeskCompHaunchClass* VeskCompMemberSpanClass::appliedHaunch(bool left) const {
  const VeskCompHaunchClass* h = heldHaunch(left);
  return h && h->apply() ? h : nullptr;
}

void VeskCompMemberSpanClass::FixUpCrossingData() {
  if (p_CrossingData) p_CrossingData->FixUp();
}

// ---- restraint rules ----

void VeskCompMemberSpanClass::CreateSpanYRestraintData() {
  // Does nothing if the record exists, so repeated calls keep the rules already entered.
  if (!p_SpanYRestraintData) p_SpanYRestraintData = std::make_unique<SpanYRestraintDataClass>(this);
}

SpanRestraintDataClass* VeskCompMemberSpanClass::GetSpanXYRestraintData(bool xSet) const {
  VeskCompMemberClass* m = member();
  // The Y rules count only while the member uses the same spans for both axes. Otherwise a request
  // for either axis gets the X record, and a Y record that exists is kept but not used.
  if (!xSet && m && m->applySameSpan() && p_SpanYRestraintData) return p_SpanYRestraintData.get();
  return p_SpanXRestraintData.get();
}

void VeskCompMemberSpanClass::PasteRestraintPropertiesTo(VeskCompMemberSpanClass* target) const {
  if (!target || target == this) return;
  p_SpanXRestraintData->PastePropertiesTo(target->p_SpanXRestraintData.get(), true);
  // Y rules are copied only where both spans have a record; a target without one is not given one
  // here.
  if (p_SpanYRestraintData && target->p_SpanYRestraintData)
    p_SpanYRestraintData->PastePropertiesTo(target->p_SpanYRestraintData.get(), true);
  p_ColumnRestraintData->PastePropertiesTo(target->p_ColumnRestraintData.get(), true);
}

// The member's design variables with the span length as the first one: the
// evaluator clamps to it and gives it for a text it cannot read.
double VeskCompMemberSpanClass::GetRestraintDistance(const QString& text) const {
  // The word means restrained along the full length and is returned as 0, so 0 is a setting here
  // and not a failed reading. Case and outer blanks do not matter: " full " gives 0 too.
  if (text.trimmed().toUpper() == QLatin1String("FULL")) return 0;
  VariablesArray values{};
  if (VeskCompMemberClass* m = member()) values = m->designVariables();
  values[0] = spanLength();
  return EvaluateSpacingExpression(text, values);
}

double VeskCompMemberSpanClass::GetWebbedBeamBlockingSpacing(const QString& text) const {
  // -1 keeps no blocking apart from the 0 that FULL gives; any other text is evaluated as a
  // restraint distance.
  if (text.trimmed().toUpper() == QLatin1String("NONE")) return -1;
  return GetRestraintDistance(text);
}

// ---- settings ----

void VeskCompMemberSpanClass::setVariableName(const QString& value) {
  if (variableName() == value) return;
  spanData2.VariableName = value;
  SetModified();
}

void VeskCompMemberSpanClass::setSpanAlignementType(SpanAlignementTypeSet value) {
  // Leaving early on an equal value keeps the model from being marked as modified and the offsets
  // from being worked out again for nothing.
  if (spanData2.SpanAlignementType == value) return;
  spanData2.SpanAlignementType = value;
  SetModified();
  SetToRedraw();
  // The offsets are not computed here; the flag asks the member to do it later. The value is
  // already stored by then, so that pass sees the new alignment.
  if (VeskCompMemberClass* m = member()) m->compData.UpdateSpanOffsets = true;
}

// ---- geometry ----

double VeskCompMemberSpanClass::baseLength() const {
  VeskCompMemberClass* m = member();
  // A column's span is measured by height alone: nodes at (0, 0) and (400, 3000) give 3000, not
  // the 3026.5 along the slope.
  if (m && m->isColumn() && INode() && JNode()) return std::fabs(JNode()->Y() - INode()->Y());
  return VeskCommonSpanClass::baseLength();
}

namespace {
// Distance in space from the member's start node, whole mm, halves to even.
double DistanceFromMemberStart(const VeskCompMemberClass* m, const VeskNodeClass* node) {
  // A missing node gives 0, the same as a node at the member's start. A node 1000 away in both X
  // and Y gives 1414, from 1414.2.
  if (!m || !node || !m->INode()) return 0;
  const TPoint3D a = m->INode()->point(), b = node->point();
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y, dz = double(b.Z) - a.Z;
  return std::nearbyint(std::sqrt(dx * dx + dy * dy + dz * dz));
}
}  // namespace

double VeskCompMemberSpanClass::IOnLength() const { return DistanceFromMemberStart(member(), INode()); }
double VeskCompMemberSpanClass::JOnLength() const { return DistanceFromMemberStart(member(), JNode()); }
double VeskCompMemberSpanClass::IOnLengthExt() const {
  // A positive plane offset lengthens the span at either end: with offsets of 50, a span from 4000
  // to 9000 reaches from 3950 to 9050.
  return IOnLength() - (ICuttingPlane() ? ICuttingPlane()->offset() : 0);
}
double VeskCompMemberSpanClass::JOnLengthExt() const {
  return JOnLength() + (JCuttingPlane() ? JCuttingPlane()->offset() : 0);
}

bool VeskCompMemberSpanClass::isCantileverLeft() const {
  VeskCompMemberClass* m = member();
  // Only the first span can overhang on the left, so a free support further along the member is
  // not considered; the right side tests the last span in the same way.
  if (!m || m->GetMemberSpan(1) != this) return false;
  VeskCompMemberSupportClass* s = m->FindMemberSupport(INode());
  return s && s->supportType() == mst_Free;
}

bool VeskCompMemberSpanClass::isCantileverRight() const {
  VeskCompMemberClass* m = member();
  if (!m || m->GetMemberSpan(m->numberOfMemberSpans()) != this) return false;
  VeskCompMemberSupportClass* s = m->FindMemberSupport(JNode());
  return s && s->supportType() == mst_Free;
}

bool VeskCompMemberSpanClass::isCantilever() const {
  VeskCompMemberClass* m = member();
  if (!m) return false;
  auto freeAt = [&](const VeskNodeClass* n) {
    VeskCompMemberSupportClass* s = m->FindMemberSupport(n);
    return s && s->isFree();
  };
  if (m->GetMemberSpan(1) == this) {
    if (freeAt(INode())) return true;
    // A member's only span is both first and last, so its far end has to be tested here; the
    // last-span test below is never reached for it.
    return m->numberOfMemberSpans() == 1 && freeAt(JNode());
  }
  if (m->GetMemberSpan(m->numberOfMemberSpans()) == this) return freeAt(JNode());
  // A span between two others is never a cantilever.
  return false;
}

QSet<int> VeskCompMemberSpanClass::GetEndSupportSet() const {
  QSet<int> set;
  VeskCompMemberClass* m = member();
  if (!m) return set;
  int count = 0;
  for (int i = 1; i <= m->numberOfMemberSupports(); ++i) {
    // Free ends get no number, so the set counts real supports only. With supports free, fixed,
    // fixed, span 1 gives {1} and span 2 gives {1, 2}.
    if (m->GetMemberSupport(i)->supportType() == mst_Free) continue;
    ++count;
    // Span n lies between supports n and n + 1 of the full list, so the position is compared with
    // i while count is what goes into the set. Numbers above 15 are left out.
    if ((i == number() || i == number() + 1) && count <= 15) set.insert(count);
  }
  return set;
}

// ---- persistence ----

void VeskCompMemberSpanClass::FixUpNodeReferences() {
  VeskCompMemberClass* m = member();
  for (int end = 1; end <= 2; ++end) {
    const std::int32_t n = end == 1 ? commonSpanData.INodeIndex : commonSpanData.JNodeIndex;
    // Node numbers start at 1. Zero, a number past the member's last node or a span without a
    // member gives a null link instead of a wrong node.
    VeskNodeClass* node = n > 0 && m && n <= m->numberOfNodes() ? m->GetNode(n) : nullptr;
    if (end == 1) setINode(node); else setJNode(node);
    if (node) node->AddReference(this);
  }
}

void VeskCompMemberSpanClass::FixUp() {
  VeskSpanClass::FixUp();  // links the end nodes
  VeskCompMemberClass* m = member();
  // Tests the pointer and not materialData(), which would make a material and hide that the file
  // had none.
  if (p_MaterialData) {
    p_MaterialData->FixUp();
    // A file that kept the material on the spans: the first span supplies it.
    if (m && m->applyMaterialToAllSpans() && !m->materialData()) {
      // Once the first span with a material has filled the member's, the test above fails for the
      // spans after it, so they cannot overwrite it.
      m->CreateMaterialData();
      p_MaterialData->PastePropertiesTo(m->materialData(), true);
    }
  }
  if (p_CrossingData) p_CrossingData->FixUp();
  for (bool left : {true, false})
    if (VeskCompHaunchClass* h = heldHaunch(left)) h->FixUp();
  for (auto* slot : CopeSlots())
    if (*slot) (*slot)->FixUp();
  p_SpanXRestraintData->FixUp();
  p_ColumnRestraintData->FixUp();
  // Made before the line below so that a new Y record is linked in the same pass.
  if (m && m->applySameSpan()) CreateSpanYRestraintData();
  if (p_SpanYRestraintData) p_SpanYRestraintData->FixUp();
}

void VeskCompMemberSpanClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSpanClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompMemberSpanClass*>(target);
  // A target of another class has received the common span properties by now and gets nothing
  // more.
  if (!t || t == this) return;
  if (p_MaterialData) {
    t->CreateMaterialData();
    // Copies the span's own material, not the one in force, so a member-wide material is neither
    // read nor changed by pasting a span.
    p_MaterialData->PastePropertiesTo(t->p_MaterialData.get(), true);
  }
  PasteRestraintPropertiesTo(t);
  PasteCrossingDataPropertiesTo(t);
  PasteHaunchPropertiesTo(t);
  // Two absent copes are two default ones: nothing to paste.
  for (SpanMaterialTypeSet type : {smt_Timber, smt_Steel, smt_Concrete})
    for (bool left : {true, false})
      if (CopeSlot(type, left) || t->CopeSlot(type, left))
        MadeCope(type, left)->PastePropertiesTo(t->MadeCope(type, left), true);
  // Goes through the setter, so a changed alignment also asks the target's member to renew its
  // offsets.
  t->setSpanAlignementType(spanAlignementType());
}

void VeskCompMemberSpanClass::SaveIt(VeskMemoryStream& stream) {
  // RestoreIt() reads in exactly this order: base data, spanData2, the flag, then the names if the
  // flag is 1. A field added on one side only would shift everything read after it.
  VeskSpanClass::SaveIt(stream);
  WriteSaveRecord(stream, spanData2);
  // The haunches' default names go with the span, for a haunch made after
  // an undo or in a copy.
  stream.WriteInt32(p_HaunchDefaults ? 1 : 0);
  if (p_HaunchDefaults) {
    VeskCommonMaterialSetSaveDataType names = *p_HaunchDefaults;
    WriteSaveRecord(stream, names);
  }
}

void VeskCompMemberSpanClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // The snapshot holds the parts the span had; the others were default.
  for (auto* slot : CopeSlots()) slot->reset();
  // Without these resets, undoing the step that added a haunch or crossing data would leave it on
  // the span, because the snapshot has nothing to replace it with.
  p_CrossingData.reset();
  p_HaunchLeft.reset();
  p_HaunchRight.reset();
  p_HaunchDefaults.reset();
  VeskSpanClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, spanData2, "VeskCompMemberSpanClass");
  if (stream.ReadInt32() != 0) {
    VeskCommonMaterialSetSaveDataType names;
    ReadSaveRecord(stream, names, "VeskCompMemberSpanClass");
    p_HaunchDefaults = SharedHaunchDefaults(names);
  }
}

void VeskCompMemberSpanClass::SaveItObjects(VeskMemoryStream& stream) {
  if (p_MaterialData) p_MaterialData->SaveIt(stream);
  if (p_CrossingData) p_CrossingData->SaveIt(stream);
  for (bool left : {true, false})
    if (VeskCompHaunchClass* h = heldHaunch(left)) h->SaveIt(stream);
  // Copes are saved whether or not they are applied or fit the present material, so an undo brings
  // them all back. The XML below is narrower and takes only the applied copes of the material in
  // force.
  for (auto* slot : CopeSlots())
    if (*slot) (*slot)->SaveIt(stream);
  p_SpanXRestraintData->SaveIt(stream);
  if (p_SpanYRestraintData) p_SpanYRestraintData->SaveIt(stream);
  p_ColumnRestraintData->SaveIt(stream);
  VeskSpanClass::SaveItObjects(stream);
}

void VeskCompMemberSpanClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSpanClass::SaveXMLAttributes(attributes);
  // Centre alignment is the default and is left out, so a file without this attribute means
  // centre.
  VeskFieldDetail::WriteEnumValue("SpanAlignementType", spanData2.SpanAlignementType, sat_CenterToCenter,
                 VeskEnumNames(SpanAlignementTypeSet{}), VeskWriteRule::IfChanged, attributes);
  if (!variableName().isEmpty()) attributes.AddText(QStringLiteral("VariableName"), variableName());
}

namespace {
// Files before model version 3004 kept the material on the span.
bool ReadingOldSpanMaterial(const VeskObjectClass* span) {
  // A span that is not under a model yet counts as current, so its attributes are not taken for
  // old ones.
  for (const VeskObjectClass* p = span ? span->parent() : nullptr; p; p = p->parent())
    if (const auto* model = dynamic_cast<const VeskBaseModelClass*>(p))
      return model->versionNumber() < ModelVersionTable::Entry(4);
  return false;
}

template <class Data>
Data* OldFamilyData(VeskCompMaterialDataClass& material, Data* (VeskCompMaterialDataClass::*get)() const) {
  // RestoreObject() takes over the new record, so it is fetched again through the getter instead
  // of being kept in a pointer here.
  if (!(material.*get)()) material.RestoreObject(std::make_unique<Data>(&material));
  return (material.*get)();
}
}  // namespace

void VeskCompMemberSpanClass::RestoreAttribute(const QString& name, const QString& value) {
  // The old names are tried first and only for old models; a name that is not among them falls
  // through to the ordinary attributes.
  if (ReadingOldSpanMaterial(this) && RestoreOldMaterialAttribute(name, value)) return;
  if (VeskSameText(name, u"SpanAlignementType")) {
    const int i = VeskFieldDetail::ReadEnumValue(value, VeskEnumNames(SpanAlignementTypeSet{}));
    // A name missing from the table gives a negative index and leaves the present alignment alone.
    if (i >= 0) spanData2.SpanAlignementType = SpanAlignementTypeSet(i);
  } else if (VeskSameText(name, u"VariableName")) {
    spanData2.VariableName = DecodeXMLText(value);
  } else {
    VeskSpanClass::RestoreAttribute(name, value);
  }
}

bool VeskCompMemberSpanClass::RestoreOldMaterialAttribute(const QString& name, const QString& value) {
  const bool known = VeskSameText(name, u"SpanMaterialType") || VeskSameText(name, u"NumberOf") ||
                     VeskSameText(name, u"XSectPath") || VeskSameText(name, u"XSectFName") ||
                     VeskSameText(name, u"LaminateHorizontally");
  // Returns before a material is made, so reading an unrelated attribute does not give the span
  // one.
  if (!known) return false;
  CreateMaterialData();
  VeskCompMaterialDataClass& m = *p_MaterialData;
  if (VeskSameText(name, u"SpanMaterialType")) {
    const int i = VeskFieldDetail::ReadEnumValue(value, VeskEnumNames(SpanMaterialTypeSet{}));
    if (i >= 0) m.setSpanMaterialType(SpanMaterialTypeSet(i));
  } else if (VeskSameText(name, u"NumberOf")) {
    const std::int32_t n = XMLTextToInteger(value);
    // The attribute does not say which family it belongs to, and the material type may still be
    // unread, so both families get the number.
    OldFamilyData(m, &VeskCompMaterialDataClass::timberData)->setNumberOf(n);
    OldFamilyData(m, &VeskCompMaterialDataClass::steelData)->setNumberOf(n);
  } else if (VeskSameText(name, u"XSectPath")) {
    m.setCrossSectionPath(DecodeXMLText(value));
  } else if (VeskSameText(name, u"XSectFName")) {
    m.setCrossSectionName(DecodeXMLText(value));
  } else {
    OldFamilyData(m, &VeskCompMaterialDataClass::timberData)->setLaminateHorizontally(XMLTextToBoolean(value));
  }
  return true;
}

void VeskCompMemberSpanClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  VeskCompMemberClass* m = member();
  // The span's own material stays out of the file while the member's applies to all spans, but a
  // snapshot still keeps it.
  if (p_MaterialData && !(m && m->applyMaterialToAllSpans())) p_MaterialData->SaveToXML(writer);
  // Every span writes its crossing data, a default one too.
  if (p_CrossingData)
    p_CrossingData->SaveToXML(writer);
  else
    CrossingDataClass(this).SaveToXML(writer);
  // A haunch that is held but not applied is not written, so it does not survive saving to a file
  // and loading it again.
  for (bool left : {true, false})
    if (const VeskCompHaunchClass* h = appliedHaunch(left)) const_cast<VeskCompHaunchClass*>(h)->SaveToXML(writer);
  for (bool left : {true, false})
    if (const VeskCompCopeClass* c = appliedCope(left)) const_cast<VeskCompCopeClass*>(c)->SaveToXML(writer);
  if (p_SpanXRestraintData->hasChanged()) p_SpanXRestraintData->SaveToXML(writer);
  // The Y rules are written only while they count, that is with the same spans for both axes, and
  // only when changed from the defaults.
  if (m && m->applySameSpan() && p_SpanYRestraintData && p_SpanYRestraintData->hasChanged())
    p_SpanYRestraintData->SaveToXML(writer);
  if (p_ColumnRestraintData->hasChanged()) p_ColumnRestraintData->SaveToXML(writer);
  VeskSpanClass::SaveXMLObjects(writer, progress);
}


namespace {
// Crossing data that writes as a new record does: a span read from a file
// or a snapshot need not hold it.
bool WritesAsDefault(CrossingDataClass& crossing) {
  // The attributes of a fresh record are collected once, on first use, and kept for later
  // comparisons. The comparison goes by written attributes, so a difference that is not written
  // there does not count.
  static const std::vector<std::pair<QString, QString>> fresh = [] {
    CrossingDataClass d(nullptr);
    VeskXMLAttributes attributes;
    d.SaveXMLAttributes(attributes);
    return attributes.items();
  }();
  VeskXMLAttributes attributes;
  crossing.SaveXMLAttributes(attributes);
  return attributes.items() == fresh;
}
}  // namespace

void VeskCompMemberSpanClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(CrossingDataClass::StaticClassInfo()) &&
      WritesAsDefault(static_cast<CrossingDataClass&>(*child))) {
    // Since each span writes crossing data, most files would otherwise give every span a record
    // that says nothing. Dropping it changes no value, as crossingDataInForce() answers with the
    // same defaults.
    p_CrossingData.reset();
    return;
  }
  // The family test first: looking for the model's version climbs the parents.
  if (child &&
      (child->IsA(MemberSpanTimberDataClass::StaticClassInfo()) ||
       child->IsA(MemberSpanSteelDataClass::StaticClassInfo())) &&
      ReadingOldSpanMaterial(this)) {
    CreateMaterialData();
    // Old files have the timber and steel data directly under the span; they are passed on to the
    // material, which owns them now.
    p_MaterialData->RestoreObject(std::move(child));
    return;
  }
  // The chain stops at the first class that takes the child, which then replaces the part held
  // before. A child that none of them takes goes on to the base class below.
  if (member_core::ReplaceOwnedBy<VeskCompMaterialDataClass>(child, p_MaterialData, this) ||
      member_core::ReplaceOwnedBy<CrossingDataClass>(child, p_CrossingData, this) ||
      member_core::ReplaceOwnedBy<SpanXRestraintDataClass>(child, p_SpanXRestraintData, this) ||
      member_core::ReplaceOwnedBy<SpanYRestraintDataClass>(child, p_SpanYRestraintData, this) ||
      member_core::ReplaceOwnedBy<SpanColumnRestraintDataClass>(child, p_ColumnRestraintData, this) ||
      member_core::ReplaceOwnedBy<VeskCompHaunchOneClass>(child, p_HaunchLeft, this) ||
      member_core::ReplaceOwnedBy<VeskCompHaunchTwoClass>(child, p_HaunchRight, this) ||
      member_core::ReplaceOwnedBy<VeskCompTimberCopeLeftClass>(child, p_TimberCopeLeft, this) ||
      member_core::ReplaceOwnedBy<VeskCompTimberCopeRightClass>(child, p_TimberCopeRight, this) ||
      member_core::ReplaceOwnedBy<VeskCompSteelCopeLeftClass>(child, p_SteelCopeLeft, this) ||
      member_core::ReplaceOwnedBy<VeskCompSteelCopeRightClass>(child, p_SteelCopeRight, this) ||
      member_core::ReplaceOwnedBy<VeskCompConcreteCopeLeftClass>(child, p_ConcreteCopeLeft, this) ||
      member_core::ReplaceOwnedBy<VeskCompConcreteCopeRightClass>(child, p_ConcreteCopeRight, this))
    return;
  VeskSpanClass::RestoreObject(std::move(child));
}
