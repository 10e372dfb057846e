/*
 * Keeps a member's rigid point together with its up bearing, down bearing and web stiffener, and
 * lets these parts be swapped for compact snapshots while nobody needs them. Each part has a slot,
 * 0 up, 1 down, 2 stiffener, that holds a live object, a parked snapshot or nothing. ParkParts and
 * ParkPartsAsRead fill the snapshots, and Unpark turns one back into a live part on the remembered
 * node. Code that changes or draws parts calls parts() first and may then use the pointers
 * directly. Saving goes through WithPart, which leaves parked parts parked. Equal snapshots share
 * one process-wide copy behind a mutex.
 */
#include "VeskCompMemberRigidData.h"

#include <QSet>
#include <mutex>

#include "VeskMaterialSystemData.h"
#include "VeskSystemData.h"

#include "FeatureXML.h"
#include "TBeamDetails.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompMemberWebStiffner.h"
#include "VeskMessageDialogs.h"
#include "VeskNode.h"
#include "VeskOpenGLInterface.h"
#include "VeskStream.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompMemberRigidDataClass, VeskCompMemberElementClass)
VESK_CLASS_IMPL(VeskCompMemberXRigidDataClass, VeskCompMemberRigidDataClass)
VESK_CLASS_IMPL(VeskCompMemberYRigidDataClass, VeskCompMemberRigidDataClass)

VeskCompMemberRigidDataClass::VeskCompMemberRigidDataClass(VeskObjectClass* parent)
    : VeskCompMemberElementClass(parent) {
  // Takes the starting values from the field table, which gives mrd_Support, smt_Timber and zero
  // for both integers. The three part pointers stay null here.
  VeskCompMemberRigidDataSaveDataTypeFields().ResetToDefaults(&rigidData);
}

// Defined here because the header just forward-declares the bearing and stiffener classes, while
// destroying their unique_ptr members needs the complete types.
VeskCompMemberRigidDataClass::~VeskCompMemberRigidDataClass() = default;

std::unique_ptr<VeskCompMemberRigidDataClass> VeskCompMemberRigidDataClass::CreateMemberRigidData(
    const VeskClassInfo& kind, VeskObjectClass* parent) {
  // CreateInstance may return null or an object of an unrelated class. In both cases a plain rigid
  // data is made instead, so the caller never gets null.
  std::unique_ptr<VeskObjectClass> made = VeskObjectClass::CreateInstance(kind, parent);
  std::unique_ptr<VeskCompMemberRigidDataClass> rigid;
  if (made && made->IsA(VeskCompMemberRigidDataClass::StaticClassInfo()))
    rigid = TakeAs<VeskCompMemberRigidDataClass>(made);
  else
    rigid = std::make_unique<VeskCompMemberRigidDataClass>(parent);
  // The parts take the rigid data itself as their parent, not the parent passed in. The raw
  // pointer stays valid when the unique_ptr is moved out to the caller.
  VeskCompMemberRigidDataClass* r = rigid.get();
  r->p_BearingUp = std::make_unique<VeskCompMemberBearingUpClass>(r);
  r->p_BearingDown = std::make_unique<VeskCompMemberBearingDownClass>(r);
  r->p_WebStiffner = std::make_unique<VeskCompMemberWebStiffnerClass>(r);
  return rigid;
}

// The order of this array is the slot number k used for the snapshots and reference flags, so the
// three must stay in step. The pointers are still owned by the rigid data and dangle once a part
// is parked or replaced.
std::array<VeskCompMemberElementClass*, 3> VeskCompMemberRigidDataClass::madeParts() const {
  return {p_BearingUp.get(), p_BearingDown.get(), p_WebStiffner.get()};
}

// Called in many places just for its effect: after it no slot is parked, so p_BearingUp,
// p_BearingDown and p_WebStiffner can be read directly. A null pointer then means that the part is
// missing.
std::array<VeskCompMemberElementClass*, 3> VeskCompMemberRigidDataClass::parts() const {
  for (size_t k = 0; k < 3; ++k) Unpark(k);
  return madeParts();
}

VeskCompMemberBearingClass* VeskCompMemberRigidDataClass::bearingUp() const {
  Unpark(0);
  return p_BearingUp.get();
}
VeskCompMemberBearingClass* VeskCompMemberRigidDataClass::bearingDown() const {
  Unpark(1);
  return p_BearingDown.get();
}
VeskCompMemberWebStiffnerClass* VeskCompMemberRigidDataClass::webStiffner() const {
  Unpark(2);
  return p_WebStiffner.get();
}

// ---- parked parts ----

namespace {

QByteArray SnapshotOf(VeskObjectClass& object) {
  VeskMemoryStream stream;
  object.SaveIt(stream);
  return stream.data();
}

// One copy of each parked snapshot in the process: the parts of a job's
// points are mostly alike. A snapshot is kept only once a part made again
// from it gave it back (remakes), so one already kept needs no second try.
// Copies no part holds any more go when the table has grown.
template <class Remakes>
QByteArray SharedSnapshot(const QByteArray& bytes, Remakes remakes) {
  static std::mutex lock;
  static QSet<QByteArray> held;
  static qsizetype pruneAt = 1024;
  {
    const std::lock_guard<std::mutex> guard(lock);
    // The returned QByteArray shares the stored data, and the copy is taken while the lock is
    // held. Its reference count therefore keeps a prune in another thread from dropping the entry.
    if (const auto it = held.constFind(bytes); it != held.cend()) return *it;
  }
  // Runs without the lock, since it restores and saves a whole part and would hold up other
  // threads. Two threads may try the same bytes at once; insert then hands the second one the
  // entry already there. An empty array tells the caller that the part cannot be parked.
  if (!remakes()) return QByteArray();
  const std::lock_guard<std::mutex> guard(lock);
  if (held.size() >= pruneAt) {
    // A detached array is one that nothing outside the table shares, so erasing it frees its
    // memory. Setting the next limit to twice the survivors keeps full scans rare: with 900 left
    // it becomes 1800, with 300 left it stays at 1024.
    for (auto it = held.begin(); it != held.end();) it = it->isDetached() ? held.erase(it) : std::next(it);
    pruneAt = std::max<qsizetype>(1024, 2 * held.size());
  }
  return *held.insert(bytes);
}

}  // namespace

// The const_cast lets const getters make a part whose parent is this rigid data. Returns null when
// the stream gives no object or one that is not a member element.
std::unique_ptr<VeskCompMemberElementClass> VeskCompMemberRigidDataClass::PartFrom(const QByteArray& snapshot,
                                                                                   bool referenced) const {
  VeskMemoryStream stream(snapshot);
  std::unique_ptr<VeskObjectClass> made =
      VeskObjectClass::RestoreFromStream(stream, const_cast<VeskCompMemberRigidDataClass*>(this), true);
  if (!made || !made->IsA(VeskCompMemberElementClass::StaticClassInfo())) return nullptr;
  std::unique_ptr<VeskCompMemberElementClass> part = TakeAs<VeskCompMemberElementClass>(made);
  // References the restored part may hold are dropped before it is put on the parked node. It
  // enters that node's reference list just when the caller asks, so temporary copies leave no
  // trace there.
  part->ClearNodeReferences();
  VeskNodeClass* n = p_ParkedNode.get();
  part->setNode(n);
  if (n && referenced) n->AddReference(part.get());
  return part;
}

void VeskCompMemberRigidDataClass::Unpark(size_t k) const {
  if (p_Parked[k].isEmpty()) return;
  // The part has to be made before the snapshot and the node link are cleared, because PartFrom
  // reads both. The link goes once the last parked slot is emptied.
  std::unique_ptr<VeskCompMemberElementClass> part = PartFrom(p_Parked[k], p_ParkedReferenced[k]);
  p_Parked[k] = QByteArray();
  if (!hasParkedParts()) p_ParkedNode = nullptr;
  if (!part) return;
  // The static casts rely on slot k having been filled from a part of that same class, which
  // ParkPart ensures by using one k for both the snapshot and the pointer.
  if (k == 0)
    p_BearingUp.reset(static_cast<VeskCompMemberBearingUpClass*>(part.release()));
  else if (k == 1)
    p_BearingDown.reset(static_cast<VeskCompMemberBearingDownClass*>(part.release()));
  else
    p_WebStiffner.reset(static_cast<VeskCompMemberWebStiffnerClass*>(part.release()));
}

template <class F>
void VeskCompMemberRigidDataClass::WithPart(size_t k, F f) const {
  // A held part is passed on directly. Otherwise a temporary one is made, given to f and destroyed
  // on return, so f must not keep its address. The slot stays parked and the node's references are
  // untouched, which lets a save run without bringing all parts back to life.
  if (VeskCompMemberElementClass* made = madeParts()[k]) return f(*made);
  if (p_Parked[k].isEmpty()) return;
  if (std::unique_ptr<VeskCompMemberElementClass> part = PartFrom(p_Parked[k], false)) f(*part);
}

bool VeskCompMemberRigidDataClass::hasParkedParts() const {
  return std::any_of(p_Parked.begin(), p_Parked.end(), [](const QByteArray& b) { return !b.isEmpty(); });
}

bool VeskCompMemberRigidDataClass::ParkPart(size_t k, VeskCompMemberElementClass& part, bool referenced) {
  const QByteArray bytes = SnapshotOf(part);
  // Parking must lose nothing, so a trial part is made from the bytes and saved again. Unless both
  // byte sequences are equal, the part stays as it is. The trial is made unreferenced so that it
  // never enters the node's list.
  QByteArray shared = SharedSnapshot(bytes, [&] {
    std::unique_ptr<VeskCompMemberElementClass> again = PartFrom(bytes, false);
    return again && SnapshotOf(*again) == bytes;
  });
  if (shared.isEmpty()) return false;
  p_ParkedReferenced[k] = referenced;
  // The node must let go of the part before reset frees it. Callers work out the referenced flag
  // beforehand, since afterwards the node can no longer tell. The part argument is the object
  // being freed and must not be used after this call.
  part.ClearNodeReferences();
  p_Parked[k] = std::move(shared);
  if (k == 0)
    p_BearingUp.reset();
  else if (k == 1)
    p_BearingDown.reset();
  else
    p_WebStiffner.reset();
  return true;
}

void VeskCompMemberRigidDataClass::ParkParts() {
  // The parts parked together hang on one node.
  VeskNodeClass* n = node();
  // One link serves all three slots, so parts cannot be parked on a second node while others still
  // hang on the first. With a current bearing set nothing is parked, as an editor holds its raw
  // pointer.
  if (!n || p_CurrentBearing || (hasParkedParts() && p_ParkedNode.get() != n)) return;
  const std::array<VeskCompMemberElementClass*, 3> made = madeParts();
  for (size_t k = 0; k < 3; ++k) {
    VeskCompMemberElementClass* part = made[k];
    // A part that others refer to stays held, because their pointers would dangle once it is
    // freed.
    if (!part || part->node() != n || part->numberOfReferences() > 0) continue;
    // Set before ParkPart, whose trial part is placed on this node. If no part could be parked,
    // the link is cleared again at the end.
    p_ParkedNode = n;
    ParkPart(k, *part, n->HasAsReference(part));
  }
  if (!hasParkedParts()) p_ParkedNode = nullptr;
}

void VeskCompMemberRigidDataClass::ParkPartsAsRead() {
  const std::int32_t index = nodeIndex();
  // Works by node number because the node pointers are set later, in FixUp, which also fills
  // p_ParkedNode. Numbers below 1 count as no node.
  if (index < 1 || p_CurrentBearing || hasParkedParts()) return;
  const std::array<VeskCompMemberElementClass*, 3> made = madeParts();
  for (size_t k = 0; k < 3; ++k) {
    VeskCompMemberElementClass* part = made[k];
    // The point's fix-up sets a read part's node but puts it in none of the
    // node's references.
    if (part && part->nodeIndex() == index && part->numberOfReferences() == 0) ParkPart(k, *part, false);
  }
}

void VeskCompMemberRigidDataClass::setRigidDataType(MemberRigidDataTypeSet value) {
  // An unchanged value returns early, so setting the same type again neither marks the job
  // modified nor asks for a new calculation.
  if (value == rigidData.RigidDataType) return;
  rigidData.RigidDataType = value;
  SetModified();
  SetToCalculate();
}

void VeskCompMemberRigidDataClass::setSpanMaterialType(SpanMaterialTypeSet value) {
  if (value == rigidData.SpanMaterialType) return;
  rigidData.SpanMaterialType = value;
  SetModified();
  SetToCalculate();
}

void VeskCompMemberRigidDataClass::UpdateDefaultData(bool xAxis, const VeskSystemDataClass* settings) {
  parts();
  if (p_BearingUp) p_BearingUp->UpdateDefaultData(xAxis, settings);
  if (p_BearingDown) p_BearingDown->UpdateDefaultData(xAxis, settings);
  if (p_WebStiffner) p_WebStiffner->UpdateDefaultData(xAxis, settings);
}

void VeskCompMemberRigidDataClass::UpdateModelVersion55() {
  // Parked parts are made again first, for two reasons: the up bearing must be live to be copied,
  // and a snapshot left in the down slot would later replace the new bearing.
  parts();
  p_BearingDown = std::make_unique<VeskCompMemberBearingDownClass>(this);
  if (p_BearingUp) p_BearingUp->PastePropertiesTo(p_BearingDown.get(), true);
}

void VeskCompMemberRigidDataClass::SetPropertiesFromRecord(const TBeamDetails& record, bool firstOrLast) {
  parts();
  if (!p_BearingUp || !p_BearingDown || !p_WebStiffner) return;
  const QStringList items = record.Bearing.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  double length = 0;
  // With the text "90 140", the first and last points get length 90 and the others 140. With just
  // "90" the others find no second item and get 0, as does an item that is not a whole number,
  // such as "45.5".
  const int at = firstOrLast ? 0 : 1;
  bool isInteger = false;
  if (at < items.size()) {
    const int v = items[at].toInt(&isInteger);
    if (isInteger) length = v;
  }
  p_BearingUp->setLength(length);
  // The down bearing is copied after the length is set, so both bearings end up with the same
  // length.
  p_BearingUp->PastePropertiesTo(p_BearingDown.get(), true);
  if (record.SteelRecord.AlwaysUseWebStiffners) {
    p_WebStiffner->setToApply(true);
    p_WebStiffner->setWidth(record.SteelRecord.WebDepth);
    p_WebStiffner->setLength(record.SteelRecord.WebThick);
  } else {
    p_WebStiffner->setWidth(0);
    p_WebStiffner->setLength(0);
  }
}

// Checks run in a fixed order and stop at the first failure, so this method shows at most one
// message of its own. The distance checks apply to user-defined points with a member above them,
// and a spring skips the checks of its single bearings.
bool VeskCompMemberRigidDataClass::Validate(const VeskObjectClass* owner, const VeskSystemDataClass* settings,
                                            bool showMessages, const QString& prefix) const {
  const IVeskCompMemberParts* member = FindCompAncestor<IVeskCompMemberParts>(this);
  if (rigidData.RigidDataType == mrd_UserDefined && member) {
    if (baseDistance() > member->base()) {
      if (showMessages)
        ShowMessageNoDimmer(QStringLiteral("The value for Distance must be less than ") +
                            QString::number(member->base(), 'g', 15) + QStringLiteral("."));
      return false;
    }
    if (member->FindRigidDataOnBaseDistance(baseDistance(), onXAxis(), this)) {
      if (showMessages)
        ShowMessageNoDimmer(QStringLiteral("There is multiple data at location ") +
                            QString::number(distance(), 'g', 15) + QStringLiteral(" mm."));
      return false;
    }
  }
  const QString n = QString::number(number());
  parts();
  if (rigidData.RigidDataType != mrd_Spring) {
    // The number goes into the text that the bearing puts before its messages. For point 3 and an
    // empty prefix that is "Rigid data 3 (up) - ".
    if (p_BearingUp &&
        !p_BearingUp->Validate(owner, settings, showMessages, prefix + QStringLiteral("Rigid data ") + n + QStringLiteral(" (up) - ")))
      return false;
    if (p_BearingDown &&
        !p_BearingDown->Validate(owner, settings, showMessages,
                                 prefix + QStringLiteral("Rigid data ") + n + QStringLiteral(" (down) - ")))
      return false;
  }
  // Fasteners are compared just when both bearings apply and both are of the fastener type.
  // Springs are not exempt from this check.
  if (p_BearingUp && p_BearingDown && p_BearingUp->toApply() && p_BearingDown->toApply() &&
      p_BearingUp->bearingType() == bst_Fastener && p_BearingDown->bearingType() == bst_Fastener &&
      !p_BearingUp->fastener()->HasSameData(*p_BearingDown->fastener())) {
    if (showMessages)
      ShowMessageNoDimmer(QStringLiteral("Rigid data ") + n +
                          QStringLiteral(" - Fastener data for Down and Up must be same."));
    return false;
  }
  return true;
}

// ---- the parts follow the rigid data ----

void VeskCompMemberRigidDataClass::ClearNodeReferences() {
  VeskCompMemberElementClass::ClearNodeReferences();
  // Held parts are enough here, as a parked one gave up its node references when it was parked.
  for (VeskCompMemberElementClass* part : madeParts())
    if (part) part->ClearNodeReferences();
}

void VeskCompMemberRigidDataClass::UpdateSaveData() {
  VeskCompMemberElementClass::UpdateSaveData();
  for (VeskCompMemberElementClass* part : madeParts())
    if (part) part->UpdateSaveData();
}

void VeskCompMemberRigidDataClass::setRotationAngle(double value) {
  VeskCompMemberElementClass::setRotationAngle(value);
  // Uses parts() rather than madeParts(), since a snapshot cannot take the new angle. Parked parts
  // are made again and stay held afterwards.
  for (VeskCompMemberElementClass* part : parts())
    if (part) part->setRotationAngle(value);
}

void VeskCompMemberRigidDataClass::setDrawTransparent(bool value) {
  VeskCompMemberElementClass::setDrawTransparent(value);
  for (VeskCompMemberElementClass* part : parts())
    if (part) part->setDrawTransparent(value);
}

void VeskCompMemberRigidDataClass::SetToRedraw() {
  // The flag also guards against recursion: it is off while the parts redraw, so a request that
  // comes back to this object ends here.
  if (!modifySelf()) return;
  VeskCompMemberElementClass::SetToRedraw();
  // The parts redraw without passing the request back up.
  setModifySelf(false);
  for (VeskCompMemberElementClass* part : madeParts())
    if (part) {
      // Switched off just around the part's own redraw and on again before the next part is
      // handled.
      part->setModifyParent(false);
      part->SetToRedraw();
      part->setModifyParent(true);
    }
  setModifySelf(true);
}

void VeskCompMemberRigidDataClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                          VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  parts();
  for (VeskCompMemberBearingClass* b : {bearingUp(), bearingDown()})
    if (b && b->toApply() && b->bearingType() != bst_Fastener) b->DrawTo(pb, settings, selectedObject, cadData);
  const IVeskCompMemberGeometry* geometry = memberGeometry();
  // The stiffener is drawn in the view of the X axis alone, and needs to be active, applied and
  // set. Bearings of the fastener type are left out of this drawing.
  if (p_WebStiffner && geometry && geometry->currentAxisIsX() && p_WebStiffner->isActive() &&
      p_WebStiffner->toApply() && p_WebStiffner->isSet())
    p_WebStiffner->DrawTo(pb, settings, selectedObject, cadData);
}

void VeskCompMemberRigidDataClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  VeskCompMemberElementClass::BuildOpenGL(gl, settings);
  parts();
  const IVeskCompMemberGeometry* geometry = memberGeometry();
  const VeskNodeClass* n = node();
  for (VeskCompMemberBearingClass* b : {bearingUp(), bearingDown()}) {
    if (!b || !b->toApply() || b->bearingType() == bst_Fastener) continue;
    // Every bearing starts from the same matrix, so the shift of one does not carry over to the
    // next. The skip above comes before the push, which keeps pushes and pops paired.
    gl.PushMatrix();
    const TPoint3D p = n ? n->point() : TPoint3D{0, 0, 0};
    if (onXAxis()) {
      // On the X axis just the up bearing is shifted, while both are turned. With a depth of 20
      // and a top edge distance of 100 the shift is (20 + 2 * 100) * 0.001 = 0.22.
      if (b->isUp() && geometry) gl.Translate(0, (b->depth() + 2 * geometry->TopEdgeOnDistance(p)) * 0.001, 0);
      gl.Rotate(-90, 1, 0, 0);
    } else if (geometry) {
      // On the Y axis both bearings share the shift e, and the third coordinate sets them on
      // opposite sides. For a down bearing 20 deep with a front edge distance of 45 it is (20 -
      // 45) * 0.001 = -0.025.
      const double e =
          -(geometry->currentAxisIsX() ? geometry->BottomEdgeOnDistance(p) : geometry->FrontEdgeOnDistance(p));
      if (b->isUp())
        gl.Translate(0, e * 0.001, -geometry->BackEdgeOnDistance(p) * 0.001);
      else
        gl.Translate(0, e * 0.001, (b->depth() - geometry->FrontEdgeOnDistance(p)) * 0.001);
    }
    b->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
  // The stiffener stands across the web at the node, turned with the section.
  if (p_WebStiffner && p_WebStiffner->toApply() && p_WebStiffner->isActive() && p_WebStiffner->isSet()) {
    const TVeskRectF r = p_WebStiffner->boundingRect();
    const auto* member = FindCompAncestor<IVeskCompMember>(this);
    gl.PushMatrix();
    // Half the length centres the stiffener along the first axis before the end shift is added. A
    // length of 10 with no shift gives 10 / 2 * 0.001 = 0.005.
    gl.Translate((p_WebStiffner->length() / 2 + p_WebStiffner->WebStiffnerEndShift()) * 0.001,
                 (r.Top - r.Bottom) / 2 * 0.001, -1 * 0.001);
    gl.Rotate(90, 0, 1, 0);
    gl.Rotate(member ? member->memberRotation() : 0, 0, 0, 1);
    p_WebStiffner->BuildOpenGL(gl, settings);
    gl.PopMatrix();
  }
}

// ---- persistence ----

void VeskCompMemberRigidDataClass::FixUp() {
  // The base class goes first, and node() is read after it for the held parts and for the parked
  // link alike.
  VeskCompMemberElementClass::FixUp();
  for (VeskCompMemberElementClass* part : madeParts())
    if (part) part->setNode(node());
  // Parked parts follow the point as held ones do.
  if (hasParkedParts()) p_ParkedNode = node();
}

void VeskCompMemberRigidDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCompMemberElementClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompMemberRigidDataClass*>(target);
  // The base class has already copied its share by now. A target of another class gets no more
  // than that, and pasting onto itself stops here.
  if (!t || t == this) return;
  PasteElementDataFrom(t);
  parts();
  // The target's parts must be live too. A parked one would look missing and be skipped, and its
  // old values would come back when it is next asked for.
  t->parts();
  t->setRigidDataType(rigidDataType());
  t->setSpanMaterialType(spanMaterialType());
  if (p_BearingUp && t->p_BearingUp) p_BearingUp->PastePropertiesTo(t->p_BearingUp.get(), copyName);
  if (p_BearingDown && t->p_BearingDown) p_BearingDown->PastePropertiesTo(t->p_BearingDown.get(), copyName);
  if (p_WebStiffner && t->p_WebStiffner) p_WebStiffner->PastePropertiesTo(t->p_WebStiffner.get(), copyName);
}

void VeskCompMemberRigidDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskCompMemberElementClass::SaveIt(stream);
  WriteSaveRecord(stream, rigidData);
}

void VeskCompMemberRigidDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCompMemberElementClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, rigidData, "VeskCompMemberRigidDataClass");
}

void VeskCompMemberRigidDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // Parts are written in slot order, ahead of the base class's objects. Missing parts write
  // nothing.
  for (size_t k = 0; k < 3; ++k) WithPart(k, [&stream](VeskCompMemberElementClass& part) { part.SaveIt(stream); });
  VeskCompMemberElementClass::SaveItObjects(stream);
}

void VeskCompMemberRigidDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCompMemberElementClass::SaveXMLAttributes(attributes);
  VeskCompMemberRigidDataSaveDataTypeFields().SaveAttributes(&rigidData, attributes);
  // The field table gives this value no XML name, so it is written by hand, and RestoreAttribute
  // likewise looks for it before asking the table. Zero is left out, which reads back as the
  // default.
  if (rigidData.InputIndex > 0) attributes.AddInteger(QStringLiteral("InputIndex"), rigidData.InputIndex);
}

void VeskCompMemberRigidDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"InputIndex"))
    rigidData.InputIndex = XMLTextToInteger(value);
  else if (!VeskCompMemberRigidDataSaveDataTypeFields().RestoreAttribute(&rigidData, name, value))
    VeskCompMemberElementClass::RestoreAttribute(name, value);
}

void VeskCompMemberRigidDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (size_t k = 0; k < 3; ++k) WithPart(k, [&writer](VeskCompMemberElementClass& part) { part.SaveToXML(writer); });
  VeskCompMemberElementClass::SaveXMLObjects(writer, progress);
}

void VeskCompMemberRigidDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // A part read takes the place of one parked.
  if (child && child->IsA(VeskCompMemberBearingUpClass::StaticClassInfo())) p_Parked[0] = QByteArray();
  if (child && child->IsA(VeskCompMemberBearingDownClass::StaticClassInfo())) p_Parked[1] = QByteArray();
  if (child && child->IsA(VeskCompMemberWebStiffnerClass::StaticClassInfo())) p_Parked[2] = QByteArray();
  if (feature_xml::TakeRestored(child, p_BearingUp, this)) return;
  if (feature_xml::TakeRestored(child, p_BearingDown, this)) return;
  if (feature_xml::TakeRestored(child, p_WebStiffner, this)) return;
  VeskCompMemberElementClass::RestoreObject(std::move(child));
}

VeskCompMemberXRigidDataClass::VeskCompMemberXRigidDataClass(VeskObjectClass* parent)
    : VeskCompMemberRigidDataClass(parent) {}

VeskCompMemberYRigidDataClass::VeskCompMemberYRigidDataClass(VeskObjectClass* parent)
    : VeskCompMemberRigidDataClass(parent) {}

// Falls back to one shared default record when the settings or their material data are null.
// Otherwise the reference points into the settings and must not be kept longer than they live.
const VeskMaterialSystemDataSaveDataType& RigidPartSettings(const VeskSystemDataClass* settings) {
  static const VeskMaterialSystemDataSaveDataType defaults{};
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  return m ? m->materialData : defaults;
}
