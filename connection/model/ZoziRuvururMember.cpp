/*
 * Holds a member's column, its joints and its links to beam/column members, and runs their checks,
 * design, drawing and saving. A link can put its own section in place of the column's, so code
 * that needs the section asks for the data in force. A calculation checks the entries, takes a
 * digest of the inputs and designs the joints in turn; later changes are judged against that
 * digest, so equal inputs keep their results. The lists count from 1, and an index of 0 means not
 * found. The current joint is a borrowed pointer, saved as an index and looked up again in FixUp.
 */
#include "ZoziRuvururMember.h"

#include <algorithm>

#include "BoltData.h"
#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "JointSteelDataFromComp.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "SteelMaterialGrade.h"
#include "VeskBolt.h"
#include "VeskBoltGrade.h"
#include "VeskBoltGroup.h"
#include "VeskBoltLength.h"
#include "VeskValueDigest.h"
#include "VeskWeld.h"
#include "ZoziRuvururJoint.h"
#include "ConnectJointDesign.h"
#include "ValidateConnectEntries.h"
#include "ConnectJointDrawing.h"
#include "VeskCompMemberReads.h"
#include "VeskExceptions.h"
#include "VeskStream.h"
#include "WeldData.h"
#include "RafterSteelData.h"
#include "SteelMaterialSize.h"
#include "VeskCommonBaseModel.h"
#include "VeskDrawRoutines.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskOpenGLInterface.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"
#include "ZoziRuvururSystemData.h"

VESK_CLASS_IMPL(ZoziRuvururMemberClass, VeskMemberClass)

ZoziRuvururMemberClass::ZoziRuvururMemberClass(VeskObjectClass* parent)
    : VeskMemberClass(parent), p_Column(std::make_unique<ColumnSteelDataClass>(this)) {
  // The base constructor cannot see this class's kind: without it a new
  // mark is no connection mark and no list or import offers it.
  ApplyDefaultMemberType();
}

ZoziRuvururMemberClass::~ZoziRuvururMemberClass() {
  p_NodePairs.Clear();
  p_SingleLinks.Clear();
  // The links name the joints: they go first.
  p_Links.Clear();
  // The pointer does not own the joint, so it is dropped before the list lets the joints go.
  p_Current = nullptr;
  p_Joints.Clear();
}

// Gives the column section in force: the first link in list order with applyMaterial set, or else
// the member's own column. With link 1 off and links 2 and 3 on, link 2 is used, and moving link 3
// ahead of it changes the section. The result belongs to a link or to the member, so ask again
// after the links change instead of keeping it.
SteelDataClass* ZoziRuvururMemberClass::columnSteelDataToApply() const {
  for (int i = 1; i <= p_Links.count(); ++i) {
    ColumnSteelDataFromCompClass* link = p_Links.GetItem(i)->columnSteelData();
    if (link && link->applyMaterial()) return link;
  }
  return p_Column.get();
}

// Compares addresses, not sections: a link that names the same section as the member's column
// still counts as in use.
bool ZoziRuvururMemberClass::useCompForColumn() const { return columnSteelDataToApply() != p_Column.get(); }

// ---- joints ----

ZoziRuvururJointClass* ZoziRuvururMemberClass::CreateAndAddConnectJoint() {
  ZoziRuvururJointClass* joint = p_Joints.Add(std::make_unique<ZoziRuvururJointClass>(this));
  joint->setNumber(p_Joints.count());
  p_Current = joint;
  // The links that already exist get a rafter entry for the new joint, which is what
  // FindRafterSteelDataForJoint later looks up. RemoveConnectJoint takes these entries out again.
  for (int i = 1; i <= p_Links.count(); ++i) p_Links.GetItem(i)->CreateAndAddRafterSteelData()->setConnectJoint(joint);
  SetToCalculate();
  return joint;
}

void ZoziRuvururMemberClass::RemoveConnectJoint(ZoziRuvururJointClass* joint) {
  // IndexOf gives 0 for a joint that is not in this member's list, so a joint of another member is
  // left alone.
  if (!joint || p_Joints.IndexOf(joint) == 0) return;
  // The rafter entries that refer to the joint go before the joint does; otherwise they would be
  // left naming a joint that is gone.
  for (int i = 1; i <= p_Links.count(); ++i) {
    JointSteelDataFromCompClass* entry = p_Links.GetItem(i);
    if (RafterSteelDataFromCompClass* link = entry->FindRafterSteelDataForJoint(joint))
      entry->RemoveRafterSteelData(link);
  }
  // Cleared while the joint still exists. Afterwards currentConnectJoint falls back to the first
  // joint left.
  if (p_Current == joint) p_Current = nullptr;
  p_Joints.Remove(joint);
  SetModified();
  SetToCalculate();
}

// Takes the lowest free number, so gaps are filled: with "Joint 1" and "Joint 3" present and the
// base "Joint", the result is "Joint 2". The loop ends because a finite list cannot hold names for
// all numbers.
QString ZoziRuvururMemberClass::GetNextConnectJointName(const QString& base) const {
  for (int n = 1;; ++n) {
    const QString name = base + QLatin1Char(' ') + QString::number(n);
    if (!ConnectJointNameAlreadyExists(name, nullptr)) return name;
  }
}

bool ZoziRuvururMemberClass::ConnectJointNameAlreadyExists(const QString& name,
                                                           const ZoziRuvururJointClass* skip) const {
  for (int i = 1; i <= p_Joints.count(); ++i) {
    const ZoziRuvururJointClass* j = p_Joints.GetItem(i);
    // The skipped joint may keep its own name during a rename. Case is ignored, as in
    // GetConnectJointByName; otherwise "Base 1" and "base 1" could both exist and a lookup would
    // find just the first.
    if (j != skip && j->name().compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

ZoziRuvururJointClass* ZoziRuvururMemberClass::GetConnectJointByName(const QString& name) const {
  for (int i = 1; i <= p_Joints.count(); ++i)
    if (p_Joints.GetItem(i)->name().compare(name, Qt::CaseInsensitive) == 0) return p_Joints.GetItem(i);
  return nullptr;
}

ZoziRuvururJointClass* ZoziRuvururMemberClass::currentConnectJoint() const {
  // An explicit choice comes first, then the first joint. Callers still test for null, since a
  // member may have no joints.
  if (p_Current) return p_Current;
  return GetConnectJoint(1);
}

// ---- links ----

JointSteelDataFromCompClass* ZoziRuvururMemberClass::CreateAndAddDataFromComp() {
  JointSteelDataFromCompClass* entry = p_Links.Add(JointSteelDataFromCompClass::CreateJointSteelDataFromComp(this));
  entry->setNumber(p_Links.count());
  return entry;
}

void ZoziRuvururMemberClass::RemoveDataFromComp(JointSteelDataFromCompClass* entry) { p_Links.Remove(entry); }

int ZoziRuvururMemberClass::NumberOfDataFromCompForJointToApply(const ZoziRuvururJointClass* joint) const {
  int n = 0;
  for (int i = 1; i <= p_Links.count(); ++i)
    if (p_Links.GetItem(i)->ApplyForJoint(joint)) ++n;
  return n;
}

// ---- library data ----

bool ZoziRuvururMemberClass::hasMissingMaterialData() const {
  // While a link supplies the section, gaps in the member's own column do not matter and are not
  // reported.
  return !useCompForColumn() && p_Column->hasMissingData();
}

bool ZoziRuvururMemberClass::HasMissingJointData(JointElementTypeSet kind) const {
  // The column's welds belong to the member and are shared by its joints, so the joints only tell
  // whether the weld is needed. The first joint that needs it settles the answer; if none does,
  // missing weld data is no concern.
  if (kind == jet_ColumnFlangeWeld || kind == jet_ColumnWebWeld) {
    for (int i = 1; i <= p_Joints.count(); ++i) {
      const ZoziRuvururJointClass* j = p_Joints.GetItem(i);
      if (kind == jet_ColumnFlangeWeld && j->needWeldedColFlange()) return p_Column->flangeWeldData()->hasMissingData();
      if (kind == jet_ColumnWebWeld && j->needWeldedColWeb()) return p_Column->webWeldData()->hasMissingData();
    }
    return false;
  }
  for (int i = 1; i <= p_Joints.count(); ++i)
    if (p_Joints.GetItem(i)->HasMissingData(kind)) return true;
  return false;
}

void ZoziRuvururMemberClass::MoveDataFromComp(JointSteelDataFromCompClass* entry, bool up) {
  const int at = p_Links.IndexOf(entry);
  if (at == 0) return;
  // The entry moves by one place. At either end of the list nothing happens, and the early return
  // keeps the member from being marked changed.
  if (up && at > 1)
    p_Links.Move(at, at - 1);
  else if (!up && at < p_Links.count())
    p_Links.Move(at, at + 1);
  else
    return;
  SetModified();
  // List order decides which link supplies the column section, so a move can change the design.
  SetToCalculate();
}

JointSteelDataFromCompClass* ZoziRuvururMemberClass::FindDataFromComp(
    const ZoziRuvururJointClass* joint, const ColumnSteelDataFromCompClass* column) const {
  if (!joint || !column) return nullptr;
  for (int i = 1; i <= p_Links.count(); ++i) {
    JointSteelDataFromCompClass* entry = p_Links.GetItem(i);
    const ColumnSteelDataFromCompClass* own = entry->columnSteelData();
    // A link matches on mark, span and reaction together; two links to one mark at different
    // reactions are different data.
    if (!own || own->markName().compare(column->markName(), Qt::CaseInsensitive) != 0 ||
        own->spanNumber() != column->spanNumber() || own->reactionNumber() != column->reactionNumber())
      continue;
    // A simple joint has no rafter to link, so the column match is enough. For other joints the
    // entry must also hold a rafter place for this joint with no mark in it yet; a filled one is
    // passed over and the search goes on.
    if (joint->jointType() == jt_Simple) return entry;
    const RafterSteelDataFromCompClass* rafter = entry->FindRafterSteelDataForJoint(joint);
    if (rafter && rafter->markName().isEmpty()) return entry;
  }
  return nullptr;
}

void ZoziRuvururMemberClass::UpdateJointSteelDataFromComp(const ZoziRuvururJointClass* joint) {
  // Only a simple joint is handled: its rafter links lose their mark, span, reaction and loads.
  // The entries themselves stay in place, so FindRafterSteelDataForJoint still finds them if the
  // joint later changes its type.
  if (!joint || joint->jointType() != jt_Simple) return;
  for (int i = 1; i <= p_Links.count(); ++i) {
    RafterSteelDataFromCompClass* link = p_Links.GetItem(i)->FindRafterSteelDataForJoint(joint);
    if (!link) continue;
    link->setMarkName(QString());
    link->setMarkDescription(QString());
    link->setSpanNumber(0);
    link->setReactionNumber(0);
    link->ClearAllData();
  }
}

// ---- checks and calculation ----

bool ZoziRuvururMemberClass::Validate(QObject* owner, const VeskDimmerSettings* settings, bool showErrors,
                                      const QString& prefix) const {
  const ZoziRuvururJointClass *base = nullptr, *cap = nullptr;
  // The grid shows a cap or base joint by its type and its end: the message
  // names both joints so that the user finds which to move.
  const auto both = [](const ZoziRuvururJointClass* a, const ZoziRuvururJointClass* b, const char* end) {
    return a->name().isEmpty() || b->name().isEmpty()
               ? QString()
               : QStringLiteral(" \"%1\" and \"%2\" are both at the %3: set one to the other end.")
                     .arg(a->name(), b->name(), QLatin1String(end));
  };
  for (int i = 1; i <= p_Joints.count(); ++i) {
    const ZoziRuvururJointClass* j = p_Joints.GetItem(i);
    // Flange and web joints may share an end with others, so they take no part in this count. With
    // a simple joint, a flange joint and an apex joint all at the bottom, the flange joint is
    // skipped and the apex joint is reported against the simple one.
    if (j->jointType() != jt_Simple && j->jointType() != jt_ApexSquare && j->jointType() != jt_ApexEqual) continue;
    QString problem;
    if (j->positionType() == pt_Bottom && base)
      problem = QStringLiteral("You cannot design member with two base joints at the same time.") + both(base, j, "Base");
    else if (j->positionType() == pt_Top && cap)
      problem = QStringLiteral("You cannot design member with two cap joints at the same time.") + both(cap, j, "Cap");
    // Remembered after the test, so that a joint is not reported against itself. The first joint
    // at an end stays the one that later joints are compared with.
    if (j->positionType() == pt_Bottom && !base) base = j;
    if (j->positionType() == pt_Top && !cap) cap = j;
    if (!problem.isEmpty()) {
      if (showErrors) ShowMessageDialog(owner, settings, problem);
      return false;
    }
  }
  // Links are checked after the joints, and the first failure ends the check. The prefix tells
  // which link it was: the second one adds "Joint data 2 - ".
  for (int i = 1; i <= p_Links.count(); ++i)
    if (!p_Links.GetItem(i)->Validate(owner, prefix + QStringLiteral("Joint data %1 - ").arg(i), showErrors))
      return false;
  return true;
}

bool ZoziRuvururMemberClass::ValidateOverlapping(QObject* owner, const VeskDimmerSettings* settings,
                                                 bool showErrors, const QString&) const {
  for (int i = 1; i <= p_Joints.count(); ++i)
    for (int k = 1; k <= p_Joints.count(); ++k) {
      const ZoziRuvururJointClass* a = p_Joints.GetItem(i);
      const ZoziRuvururJointClass* b = p_Joints.GetItem(k);
      if (a == b || !a->OverlappingWithJoint(b)) continue;
      if (showErrors)
        ShowMessageDialog(owner, settings,
                          QStringLiteral("Joint \"%1\" is overlapping wih joint \"%2\".").arg(a->name(), b->name()));
      return false;
    }
  return true;
}

void ZoziRuvururMemberClass::Calculate(bool full, bool validate, bool showErrors, VeskSystemDataClass* settings,
                                       VeskProgressClass* progress) {
  VeskMemberClass::Calculate(full, validate, showErrors, settings, progress);
  ClearInputErrors();
  // Results are kept when they are calculated, are not just a query and were made on inputs with
  // the same digest. If one of these fails, the whole design runs again.
  if (calculated() && calculationStatus() != cst_CalculationQuery && designedOnCurrentInputs()) return;
  QString reason;
  try {
    // The first thing a refusal or a halt tells is the member's reason;
    // what the design tells is shown as before.
    VeskKeptMessages noted(true);
    // Without the validate flag the entries count as valid and the design starts unchecked.
    bool valid = true;
    if (validate) {
      // Silent, as a calculation checks: the reason kept, nothing shown.
      VeskKeptMessages kept;
      valid = ValidateConnectEntries(nullptr, this, settings, true, false, nullptr);
      reason = kept.first();
    }
    const ZoziRuvururSystemDataClass* connect = settings ? settings->connectSystemData() : nullptr;
    if (valid) {
      // Passed once here; a joint may fail or hold it, and no later joint
      // passes it again.
      setCalculationStatus(cst_CalculationPass);
      setChecksNotMade({});
      // Taken before the joints are designed, so it describes the inputs this run is about to
      // read. It gives a failed run no standing, because the results also need calculated() to be
      // true.
      p_DesignedInputs = designInputsDigest();
      {
        for (int i = 1; i <= p_Joints.count(); ++i) {
          ZoziRuvururJointClass* j = p_Joints.GetItem(i);
          j->Calculate(showErrors, connect);
          // The first joint that registers an error ends the run and becomes current, so the view
          // shows the joint that stopped it. Joints after it are not designed in this run.
          if (!InputErrorCodes.IsEmpty()) {
            p_Current = j;
            break;
          }
        }
      }
    } else {
      // The refused mark becomes current, unless a hold keeps the current
      // mark; which mark is current is nothing to save, and a calculation
      // marks no job changed.
      if (VeskCommonBaseModelClass* m = model()) {
        const bool was = m->modifySelf();
        m->setModifySelf(false);
        m->MakeFailedMemberCurrent(this, false);
        m->setModifySelf(was);
      }
      RegisterInputError(icc_CalculationHalted, QString());
      setCalculationStatus(cst_CalculationHeld);
    }
    SetToRedraw();
    // The registered errors alone decide the flag. A refused mark has icc_CalculationHalted
    // registered just above, so it comes out as not calculated.
    setCalculated(InputErrorCodes.IsEmpty());
    // What the validation told comes first; the design's first message fills in only when the
    // validation left nothing.
    if (reason.isEmpty()) reason = noted.first();
  } catch (...) {
    // An exception ends here and does not reach the caller. The mark is left held and not
    // calculated, so the next Calculate cannot take the early return.
    RegisterInputError(icc_CalculationHalted, QString());
    setCalculated(false);
    setCalculationStatus(cst_CalculationHeld);
  }
  // The first thing its checks or its design told (the member's
  // notDesignedReason, which the pane and the page print).
  setNotDesignedReason(calculated() ? QString() : reason);
}

void ZoziRuvururMemberClass::ClearCalculationResults() {
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->ClearCalculationResults();
}

// ---- what the parts read ----

ConnectionSectionSizes ZoziRuvururMemberClass::columnSection() const {
  // Reads the section in force, while the description below comes from the member's own column
  // even when a link supplies the section.
  return ConnectionSizesOf(columnSteelDataToApply());
}

QString ZoziRuvururMemberClass::columnDescription() const { return p_Column->description(); }

bool ZoziRuvururMemberClass::steelKindAllowed(SteelType kind) const {
  // The list and the text of steelSetString name the same nine kinds in the same order; change
  // them together, or the message will disagree with the test.
  for (SteelType k : {UB, UC, CH, CHS, RHS, SHS, IT, MSF, TFB})
    if (k == kind) return true;
  return false;
}

QString ZoziRuvururMemberClass::steelSetString() const {
  return QStringLiteral(
      "Universal Beam, Universal Column, Parallel Flange Channel, Circular Hollow Section, Rectangular Hollow "
      "Section, Square Hollow Section, Inverted T Section, Mild Steel Flat, Tapered Flange Beam");
}

bool ZoziRuvururMemberClass::validToDraw() const {
  for (int i = 1; i <= p_Joints.count(); ++i)
    if (!p_Joints.GetItem(i)->validToDraw()) return false;
  // A member without joints has nothing to draw and is not valid, even though the loop found no
  // fault.
  return p_Joints.count() > 0;
}

void ZoziRuvururMemberClass::setValidToDraw(bool value) {
  VeskMemberClass::setValidToDraw(value);
  // The getter asks the joints, so the value has to be handed to them; setting it on the member
  // alone would not change what validToDraw returns.
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->setValidToDraw(value);
}

// ---- 3D ----

namespace {
// A turn in degrees about one axis. With any left false the joint keeps its own direction and no
// rotation is sent.
struct JointTurn {
  double angle = 0;
  double x = 0, y = 0, z = 0;
  bool any = false;
};

// Finds the turn that brings a joint, modelled in its own directions, to its place on the column.
// The end of the column picks the direction, and for simple joints the crop angle tilts it to
// follow the cut.
JointTurn TurnOfJoint(const ZoziRuvururJointClass* j, const ColumnSteelDataClass* column) {
  const bool bottom = j->positionType() == pt_Bottom;
  const double tc = column->actualTopCropAngle(), bc = column->actualBottomCropAngle();
  const double alpha = j->rafterAngle();
  auto aboutZ = [](double a) { return JointTurn{a, 0, 0, 1, true}; };
  auto aboutY = [](double a) { return JointTurn{a, 0, 1, 0, true}; };
  switch (j->jointType()) {
    case jt_Simple:
      if (j->connectionType() == ct_Cleat) {
        if (bottom) return JointTurn{};
        // The side the crop starts from decides the sign. With a crop of 10 degrees, a cleat at
        // the top turns by 100 from the left and by 80 otherwise.
        return aboutZ(column->topCropFromLeft() ? tc + 90 : 90 - tc);
      }
      if (bottom) return aboutZ(column->bottomCropFromLeft() ? bc + 90 : 90 - bc);
      // The same crop of 10 degrees gives -80 from the left and -100 otherwise, so without a cleat
      // the top joint faces the opposite way.
      return aboutZ(column->topCropFromLeft() ? tc - 90 : -90 - tc);
    case jt_ApexSquare:
      return aboutZ(bottom ? -90 : 90);
    case jt_ApexEqual:
      // The joint is turned to the middle of the angle between the two members: a rafter angle of
      // 20 gives -80 at the bottom and 100 at the top.
      return aboutZ(bottom ? alpha / 2 - 90 : alpha / 2 + 90);
    case jt_Flange:
      return bottom ? JointTurn{} : aboutY(180);
    case jt_Web:
      return aboutY(bottom ? 90 : 270);
  }
  return JointTurn{};
}
}  // namespace

void ZoziRuvururMemberClass::BuildMemberOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings) {
  if (!validToDraw3D() || !settings) return;
  const SteelDataClass* column = columnSteelDataToApply();
  // The section in force must be set, but the drawing is done by the member's own column object,
  // also when a link supplies the section.
  if (settings->connectData.ShowColumn && column && column->isSet()) p_Column->BuildColumnOpenGL(gl, settings);
  for (int i = 1; i <= p_Joints.count(); ++i) {
    ZoziRuvururJointClass* j = p_Joints.GetItem(i);
    if (!j->visible()) continue;
    const TPoint3D at = j->transPoint();
    // The push and pop keep one joint's placing from adding to the next. Translating before
    // rotating turns the joint about its own origin; the other order would swing it around the
    // column's.
    gl.PushMatrix();
    // Model lengths are scaled to scene lengths: 2500 becomes 2.5. The bounding volume uses the
    // same factor and must go on doing so.
    gl.Translate(at.X * 0.001, at.Y * 0.001, at.Z * 0.001);
    const JointTurn turn = TurnOfJoint(j, p_Column.get());
    if (turn.any) gl.Rotate(turn.angle, turn.x, turn.y, turn.z);
    j->BuildJointOpenGL(gl, settings);
    gl.PopMatrix();
  }
}

TVeskVolumeF ZoziRuvururMemberClass::GetboundingVolume() const {
  // Starts from the column's box and widens it by the visible joints. Hidden joints are left out,
  // as they are when drawing, so hiding one can shrink the box.
  TVeskVolumeF v = p_Column->boundingVolume();
  for (int i = 1; i <= p_Joints.count(); ++i) {
    const ZoziRuvururJointClass* j = p_Joints.GetItem(i);
    if (!j->visible()) continue;
    const bool bottom = j->positionType() == pt_Bottom;
    TVeskVolumeF jv = j->GetboundingVolume();
    switch (j->jointType()) {
      case jt_Simple:
      case jt_ApexSquare:
        jv = RotatedRectBoundingVolume(jv, axt_Z, bottom ? 90 : -90);
        break;
      case jt_ApexEqual:
        jv = RotatedRectBoundingVolume(jv, axt_Z, bottom ? j->rafterAngle() - 90 : j->rafterAngle() + 90);
        break;
      case jt_Flange:
        if (!bottom) jv = RotatedRectBoundingVolume(jv, axt_Y, 180);
        break;
      case jt_Web:
        jv = RotatedRectBoundingVolume(jv, axt_Y, bottom ? -90 : 90);
        break;
    }
    const TPoint3D at = j->transPoint();
    // The joint's box is turned first and moved after, in step with the drawing.
    v.Union(OffsetVolumeF(jv, TPoint3D{at.X * 0.001f, at.Y * 0.001f, at.Z * 0.001f}));
  }
  // Widens the box to be even about the column's axis: Left -2 and Right 3 become -3 and 3. The
  // larger side counts, so nothing is cut off. The height is left as it is.
  const float a = std::max(v.Right, -v.Left), b = std::max(v.Front, -v.Back);
  v.Left = -a;
  v.Right = a;
  v.Front = b;
  v.Back = -b;
  return v;
}

// ---- persistence ----

void ZoziRuvururMemberClass::CreateLists() {
  VeskMemberClass::CreateLists();
  p_ClickResults.clear();
  p_NodePairs.Clear();
  p_SingleLinks.Clear();
  // Links go before joints, as in the destructor, because their rafter entries refer to joints.
  p_Links.Clear();
  p_Current = nullptr;
  p_Joints.Clear();
}

void ZoziRuvururMemberClass::SaveItObjects(VeskMemoryStream& stream) {
  // Joints are written in list order, and the saved current index counts on that order when it is
  // read back.
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->SaveIt(stream);
  for (int i = 1; i <= p_Links.count(); ++i) p_Links.GetItem(i)->SaveIt(stream);
  p_Column->SaveIt(stream);
  VeskMemberClass::SaveItObjects(stream);
}

void ZoziRuvururMemberClass::SaveIt(VeskMemoryStream& stream) {
  VeskMemberClass::SaveIt(stream);
  // The pointer cannot be saved, so its place in the list is: the second joint gives 2, no current
  // joint gives 0. FixUp turns it back into a pointer.
  memberData2.CurrentJointIndex = p_Current ? p_Joints.IndexOf(p_Current) : 0;
  WriteSaveRecord(stream, memberData2);
}

void ZoziRuvururMemberClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskMemberClass::RestoreIt(parent, stream);
  // Must read in the order of SaveIt, the base record first and then this one; otherwise the
  // fields would be filled from the wrong bytes.
  ReadSaveRecord(stream, memberData2, "ZoziRuvururMemberClass");
}

void ZoziRuvururMemberClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  // Refreshed here as well, because saving to XML does not pass through SaveIt.
  memberData2.CurrentJointIndex = p_Current ? p_Joints.IndexOf(p_Current) : 0;
  VeskMemberClass::SaveXMLAttributes(attributes);
  ZoziRuvururMemberSaveDataTypeFields().SaveAttributes(&memberData2, attributes);
}

void ZoziRuvururMemberClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->SaveToXML(writer);
  for (int i = 1; i <= p_Links.count(); ++i) p_Links.GetItem(i)->SaveToXML(writer);
  p_Column->SaveToXML(writer);
  VeskMemberClass::SaveXMLObjects(writer, progress);
}

void ZoziRuvururMemberClass::RestoreAttribute(const QString& name, const QString& value) {
  // This class's own fields are tried first, and a name they do not know goes on to the base
  // class.
  if (!ZoziRuvururMemberSaveDataTypeFields().RestoreAttribute(&memberData2, name, value))
    VeskMemberClass::RestoreAttribute(name, value);
}

void ZoziRuvururMemberClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // Takes over a restored child by its class. The column replaces the one made in the constructor,
  // so pointers to the old column end here. The class test comes before release(), which is what
  // makes the static_cast valid and keeps an unmatched child owned until the base class receives
  // it.
  if (child && &child->ClassInfo() == &ColumnSteelDataClass::StaticClassInfo()) {
    child->setParent(this);
    p_Column.reset(static_cast<ColumnSteelDataClass*>(child.release()));
    return;
  }
  // Joints are accepted by IsA, so a derived joint class fits as well; the column and the links
  // must match their class exactly.
  if (child && child->IsA(ZoziRuvururJointClass::StaticClassInfo())) {
    child->setParent(this);
    p_Joints.Add(std::unique_ptr<ZoziRuvururJointClass>(static_cast<ZoziRuvururJointClass*>(child.release())));
    return;
  }
  if (child && &child->ClassInfo() == &JointSteelDataFromCompClass::StaticClassInfo()) {
    child->setParent(this);
    p_Links.Add(
        std::unique_ptr<JointSteelDataFromCompClass>(static_cast<JointSteelDataFromCompClass*>(child.release())));
    return;
  }
  VeskMemberClass::RestoreObject(std::move(child));
}

void ZoziRuvururMemberClass::RenumberComponents() {
  VeskMemberClass::RenumberComponents();
  // Numbers follow the place in the list, starting from 1, so after a move or a removal they have
  // no gaps.
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->setNumber(i);
  for (int i = 1; i <= p_Links.count(); ++i) p_Links.GetItem(i)->setNumber(i);
}

void ZoziRuvururMemberClass::FixUp() {
  VeskMemberClass::FixUp();
  // Marks saved while a new mark did not take its kind read as no kind,
  // and no list or import would offer them.
  if (memberType() == mt_None) ApplyDefaultMemberType();
  // Runs after the children are restored. The current joint is looked up last, when the list is
  // complete; an index that finds no joint, such as the 0 saved for none, falls back to the first
  // one.
  p_Column->FixUp();
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->FixUp();
  for (int i = 1; i <= p_Links.count(); ++i) p_Links.GetItem(i)->FixUp();
  p_Current = GetConnectJoint(memberData2.CurrentJointIndex);
  if (!p_Current) p_Current = GetConnectJoint(1);
}

void ZoziRuvururMemberClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskMemberClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZoziRuvururMemberClass*>(target);
  // Another kind of object takes just the base properties, and pasting onto itself would copy
  // nothing new.
  if (!t || t == this) return;
  // The target gets the index, not the pointer, since the source's joint is not in its list.
  t->memberData2.CurrentJointIndex = p_Current ? p_Joints.IndexOf(p_Current) : memberData2.CurrentJointIndex;
  p_Column->PastePropertiesTo(t->p_Column.get(), true);
  for (int i = 1; i <= p_Joints.count(); ++i) {
    while (t->numberOfConnectJoints() < i) t->CreateAndAddConnectJoint();
    p_Joints.GetItem(i)->PastePropertiesTo(t->GetConnectJoint(i), true);
  }
  // Links come after the joints, so the joints that their rafter entries refer to already exist in
  // the target.
  for (int i = 1; i <= p_Links.count(); ++i) {
    while (t->numberOfDataFromComp() < i) t->CreateAndAddDataFromComp();
    p_Links.GetItem(i)->PastePropertiesTo(t->GetDataFromComp(i), true);
  }
}

void ZoziRuvururMemberClass::SetToCalculate() {
  // With modifySelf off the call does nothing. UpdateMaterialData uses this to keep results while
  // it refreshes the links.
  if (!modifySelf()) return;
  VeskMemberClass::SetToCalculate();
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->setCalculateCriticalCase(false);
}

void ZoziRuvururMemberClass::SetToRedraw() {
  if (!modifySelf()) return;
  VeskMemberClass::SetToRedraw();
  // Turned off while the parts are told, so that a call back into this method returns at once
  // instead of starting over. It may be set to true at the end because the test above let only
  // that value through.
  setModifySelf(false);
  p_Column->SetToRedraw();
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->SetToRedraw();
  for (int i = 1; i <= p_Links.count(); ++i) p_Links.GetItem(i)->columnSteelData()->SetToRedraw();
  setModifySelf(true);
}

void ZoziRuvururMemberClass::ResetOpenGL() {
  VeskMemberClass::ResetOpenGL();
  p_Column->ResetOpenGL();
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->ResetOpenGL();
}

void ZoziRuvururMemberClass::DoAfterRestoreItUndoRedo() {
  VeskMemberClass::DoAfterRestoreItUndoRedo();
  p_Column->DoAfterRestoreItUndoRedo();
  for (int i = 1; i <= p_Joints.count(); ++i) p_Joints.GetItem(i)->DoAfterRestoreItUndoRedo();
}

// ---- links to beam/column members ----

void ZoziRuvururMemberClass::UpdateMaterialData(const IVeskCompReadModel* compModel) {
  const bool was = modifySelf();
  // Held off so that refreshing a link does not throw the results away by itself. Afterwards the
  // digest decides once for all links: equal inputs keep the design, changed ones unset it.
  setModifySelf(false);
  for (int i = 1; i <= p_Links.count(); ++i) p_Links.GetItem(i)->UpdateMaterialData(compModel);
  setModifySelf(was);
  UnsetDesignOnChangedInputs();
}

void ZoziRuvururMemberClass::UnsetDesignOnChangedInputs() {
  // A member that is not calculated has no results to lose, so the digest is not even built.
  if (calculated() && !designedOnCurrentInputs()) SetToCalculate();
}

namespace {

// What a design reads of one link: the records are packed and their
// padding is nothing to compare, so field by field.
void AddLinkInputs(VeskValueDigest& digest, const SteelDataFromCompClass& link) {
  const SteelDataFromCompSaveDataType& d = link.linkData;
  digest.Add(link.markName());
  // The values are copied out of the record one by one, which avoids taking references into packed
  // fields.
  for (std::int32_t n : {std::int32_t(d.SpanNumber), std::int32_t(d.ReactionNumber), std::int32_t(d.CriticalCase)})
    digest.Add(int(n));
  for (bool flag : {bool(d.ApplyMaterial), bool(d.MarkNotSelected), bool(d.MarkNotFound), bool(d.SpanNotSelected),
                    bool(d.SpanNotFound), bool(d.SpanNotOfSteel), bool(d.ReactionNotSelected),
                    bool(d.ReactionNotFound), bool(d.ReactionNotValid), bool(d.CompCalculated)})
    digest.Add(flag);
  for (const QString& name : {link.materialName(), link.materialSizeName(), link.storedGradeName()}) digest.Add(name);
  // The count goes in before the reactions, so the end of one list cannot be confused with what
  // follows it.
  digest.Add(link.numberOfReactioData());
  for (int i = 1; i <= link.numberOfReactioData(); ++i) {
    const ReactioDataClass* r = link.GetReactioData(i);
    digest.Add(r->name());
    for (double x : {r->axial(), r->shearX(), r->shearY(), r->momentX(), r->momentY()}) digest.Add(x);
  }
  // A rafter link also depends on its joint and on being applied; a plain column link has neither
  // and adds nothing here.
  if (const auto* rafter = dynamic_cast<const RafterSteelDataFromCompClass*>(&link)) {
    digest.Add(rafter->toApply());
    digest.Add(rafter->connectJointName());
  }
}

// The section in force and its grade, as the library holds them now.
void AddSteelValues(VeskValueDigest& digest, const SteelDataClass* steel) {
  // Steel that is not set counts as absent. The mark is still added, so choosing a section later
  // changes the digest instead of leaving it as it was.
  const SteelMaterialSizeClass* size = steel && steel->isSet() ? steel->materialSize() : nullptr;
  if (!size) {
    digest.AddAbsent();
    return;
  }
  digest.Add(int(size->typeOfSteel())).AddRecord(&size->sizeData, SteelMaterialSizeSaveDataTypeFields());
  // Added beside the record so that a change in these values counts as a changed input too.
  digest.Add(size->rootRadius()).Add(size->toeRadius()).Add(size->webDepth());
  const SteelMaterialGradeClass* g = steel->materialGrade();
  if (!g) {
    digest.AddAbsent();
    return;
  }
  digest.Add(g->compactX()).Add(g->compactY()).Add(g->Kf()).Add(g->Zex()).Add(g->Zey());
  digest.Add(int(g->gradeValues())).Add(int(g->gradeValuesWeb())).Add(int(g->tensileStrength()));
}

void AddBoltValues(VeskValueDigest& digest, const BoltDataClass* bolts) {
  const VeskBoltGroupClass* group = bolts ? bolts->boltGroup() : nullptr;
  // Without a group the grade, bolt and length are not looked at and one mark stands for them all.
  // With a group, each of the three leaves either its record or its own mark.
  if (!group) {
    digest.AddAbsent();
    return;
  }
  digest.AddRecord(&group->groupData, VeskBoltGroupSaveDataTypeFields());
  if (const VeskBoltGradeClass* grade = group->boltGrade())
    digest.AddRecord(&grade->gradeData, VeskBoltGradeSaveDataTypeFields());
  else
    digest.AddAbsent();
  if (const VeskBoltClass* bolt = bolts->bolt())
    digest.AddRecord(&bolt->boltData, VeskBoltSaveDataTypeFields());
  else
    digest.AddAbsent();
  if (const VeskBoltLengthClass* length = bolts->boltLength())
    digest.AddRecord(&length->lengthData, VeskBoltLengthSaveDataTypeFields());
  else
    digest.AddAbsent();
}

void AddWeldValues(VeskValueDigest& digest, const WeldDataClass* weld) {
  // Missing weld data and weld data without a linked weld give the same mark, since neither offers
  // values to design on.
  if (const VeskWeldClass* w = weld ? weld->weld() : nullptr)
    digest.AddRecord(&w->weldData, VeskWeldSaveDataTypeFields());
  else
    digest.AddAbsent();
}

void AddCommonSteelValues(VeskValueDigest& digest, const ConnectCommonSteelDataClass* steel) {
  AddSteelValues(digest, steel);
  AddWeldValues(digest, steel ? steel->flangeWeldData() : nullptr);
  AddWeldValues(digest, steel ? steel->webWeldData() : nullptr);
}

// The parts a joint uses, each with what it reads of the libraries.
void AddJointValues(VeskValueDigest& digest, const ZoziRuvururJointClass& j) {
  // The need tests keep unused parts out of the digest: editing a library entry chosen only for an
  // unused cleat does not unset the design. A part that the design starts to read must be added
  // here, or changes to it would leave old results standing.
  if (j.needRafter()) {
    AddSteelValues(digest, j.rafterSteelDataToApply());
    // The section may come from a link, but the welds are those of the joint's own rafter, just as
    // the column's welds are below.
    AddWeldValues(digest, j.rafterSteelData()->flangeWeldData());
    AddWeldValues(digest, j.rafterSteelData()->webWeldData());
  }
  if (j.needColumnHaunch()) AddCommonSteelValues(digest, j.columnHaunchSteelData());
  if (j.needRafterHaunch()) AddCommonSteelValues(digest, j.rafterHaunchSteelData());
  if (j.needCleat()) AddCommonSteelValues(digest, j.cleatSteelData());
  if (j.needTopBolts()) AddBoltValues(digest, j.BoltDataOf(jet_JointTopBolt));
  if (j.needBottomBolts()) AddBoltValues(digest, j.BoltDataOf(jet_JointBottomBolt));
  if (j.needCapPlate()) {
    for (JointElementTypeSet kind : {jet_ColumnCapPlateBolt, jet_RafterCapPlateBolt}) AddBoltValues(digest, j.BoltDataOf(kind));
    for (JointElementTypeSet kind : {jet_ColumnCapPlateWeld, jet_RafterCapPlateWeld}) AddWeldValues(digest, j.WeldDataOf(kind));
  }
  if (j.needStiffener()) AddWeldValues(digest, j.WeldDataOf(jet_StiffenerWeld));
  if (j.needRafterEndPlate()) AddWeldValues(digest, j.rafterEndPlateData()->weldData());
  if (j.needColumnEndPlate()) AddWeldValues(digest, j.columnEndPlateData()->weldData());
}

}  // namespace

// Builds the value afresh from the links, the column in force and the joints, in that fixed order.
// Order counts, so swapping two links that differ gives another digest even if the same sections
// are in use.
QByteArray ZoziRuvururMemberClass::designInputsDigest() const {
  VeskValueDigest digest;
  for (int i = 1; i <= p_Links.count(); ++i) {
    const JointSteelDataFromCompClass* entry = p_Links.GetItem(i);
    AddLinkInputs(digest, *entry->columnSteelData());
    for (int k = 1; k <= entry->numberOfRafterSteelData(); ++k) AddLinkInputs(digest, *entry->GetRafterSteelData(k));
  }
  AddSteelValues(digest, columnSteelDataToApply());
  AddWeldValues(digest, p_Column->flangeWeldData());
  AddWeldValues(digest, p_Column->webWeldData());
  for (int i = 1; i <= p_Joints.count(); ++i) AddJointValues(digest, *p_Joints.GetItem(i));
  return digest.Result();
}

bool ZoziRuvururMemberClass::designedOnCurrentInputs() const { return p_DesignedInputs == designInputsDigest(); }

void ZoziRuvururMemberClass::SaveItUndoRedoDataFromComp(VeskMemoryStream& stream) {
  for (int i = 1; i <= p_Links.count(); ++i) p_Links.GetItem(i)->SaveIt(stream);
  // The 0 ends the list: reading stops at the first class identifier of 0, so no count has to be
  // stored.
  stream.WriteInt32(0);
}

void ZoziRuvururMemberClass::RestoreItUndoRedoDataFromComp(VeskMemoryStream& stream) {
  // The present links are dropped before reading, so an exception below leaves the member without
  // its old links.
  p_Links.Clear();
  stream.Seek(0);
  for (std::int32_t id = stream.ReadInt32(); id != 0; id = stream.ReadInt32()) {
    const VeskClassInfo* info = GetClassReferenceByID(id);
    if (!info) throw EReadError(QStringLiteral("Unknown class identifier %1 in snapshot").arg(id));
    std::unique_ptr<VeskObjectClass> o = CreateFromStream(*info, stream, this);
    // The object is read from the stream either way, which keeps the position right, but only a
    // link of this exact class is kept; another is destroyed.
    if (o && &o->ClassInfo() == &JointSteelDataFromCompClass::StaticClassInfo())
      p_Links.Add(std::unique_ptr<JointSteelDataFromCompClass>(static_cast<JointSteelDataFromCompClass*>(o.release())));
  }
  // Numbering and fix-up wait until the whole list is read, so the links can be looked up among
  // each other.
  for (int i = 1; i <= p_Links.count(); ++i) {
    p_Links.GetItem(i)->setNumber(i);
    p_Links.GetItem(i)->FixUp();
  }
  SetToCalculate();
}

JointSteelDataFromCompNodeClass* ZoziRuvururMemberClass::CreateAndAddDataFromCompNode() {
  JointSteelDataFromCompNodeClass* pair = p_NodePairs.Add(std::make_unique<JointSteelDataFromCompNodeClass>(this));
  pair->setNumber(p_NodePairs.count());
  return pair;
}

SteelDataFromCompClass* ZoziRuvururMemberClass::CreateAndAddSteelDataFromComp() {
  // The list owns the link and the returned pointer is borrowed; it ends when the links are
  // cleared, as UpdateSteelDataFromCompNode does at its start.
  SteelDataFromCompClass* link = p_SingleLinks.Add(std::make_unique<SteelDataFromCompClass>(this));
  link->setNumber(p_SingleLinks.count());
  return link;
}

void ZoziRuvururMemberClass::UpdateSteelDataFromCompNode(const IVeskCompReadModel* compModel, int frameModel) {
  // Cleared before the test for a model, so that without a model the list is empty and not out of
  // date.
  ClearSteelDataFromComp();
  if (!compModel) return;
  const QStringList marks = compModel->frameModelSteelMembers(frameModel);
  for (const VeskCompReadNode& node : compModel->frameModelNodes(frameModel)) {
    if (!node.selected) continue;
    for (const QString& mark : marks) {
      const std::unique_ptr<IVeskCompReadMember> comp = compModel->MemberByMark(mark);
      // A mark that the model does not give a member for is skipped, and the other marks are still
      // searched.
      if (!comp) continue;
      for (int s = 1; s <= comp->numberOfSupports(); ++s) {
        // Supports are matched to the selected node by name, ignoring case.
        if (comp->support(s).gridNode.compare(node.name, Qt::CaseInsensitive) != 0) continue;
        SteelDataFromCompClass* link = CreateAndAddSteelDataFromComp();
        link->setMarkName(comp->markName());
        link->setMarkDescription(comp->description());
        // Reactions count the supports that are not free; a free support
        // has no reaction to design on.
        int reaction = 0;
        // Counts up to and including this support. With supports fixed, free, fixed, the third
        // gets reaction 2; the free second one does not enter the loop and gets 0.
        for (int i = 1; i <= s && !comp->support(s).isFree(); ++i)
          if (!comp->support(i).isFree()) ++reaction;
        link->setReactionNumber(reaction);
        // The span is the one that ends at the support, except for the first support, which takes
        // span 1: support 3 gives span 2.
        link->setSpanNumber(s == 1 ? 1 : s - 1);
        link->setStateIndex(comp->stateIndex());
        link->UpdateMaterialData(compModel);
        // One link per member and node is enough, so the remaining supports are not searched.
        break;
      }
    }
  }
}

// ---- results view ----

void ZoziRuvururMemberClass::AddClickResult(const QRect& rect, std::int32_t loadCombination,
                                            ConnectResultTypeSet resultType) {
  p_ClickResults.push_back({rect, loadCombination, resultType});
}

bool ZoziRuvururMemberClass::ResultClicked(int x, int y, std::int32_t& loadCombination,
                                           ConnectResultTypeSet& resultType) const {
  for (const ClickResult& c : p_ClickResults) {
    // Left and top edges inside, right and bottom outside.
    if (x < c.rect.left() || x >= c.rect.left() + c.rect.width() || y < c.rect.top() ||
        y >= c.rect.top() + c.rect.height())
      continue;
    loadCombination = c.loadCombination;
    resultType = c.resultType;
    return true;
  }
  return false;
}

void ZoziRuvururMemberClass::CalculateResultInfo(VeskSystemDataClass* settings, ConnectResultTypeSet resultType) {
  // Old errors are cleared first, so what is registered afterwards comes from this run.
  ClearInputErrors();
  ZoziRuvururJointClass* joint = currentConnectJoint();
  if (!joint) return;
  // Designs just the current joint for the chosen result. Unlike Calculate, it sets neither the
  // member's calculated flag nor its status here.
  DesignConnectJoint(this, joint, settings ? settings->connectSystemData() : nullptr, false, resultType);
}

// ---- drawing ----

TVeskRectF ZoziRuvururMemberClass::GetboundingRect() const {
  // The box follows the current joint, because DrawTo draws that joint alone; without joints the
  // stored box of the member is used.
  if (const ZoziRuvururJointClass* joint = currentConnectJoint()) return joint->GetboundingRect();
  return boundingRect();
}

void ZoziRuvururMemberClass::SetPaintBox(TVeskPaintBox& pb, double pixelsPerInch) const {
  SetConnectPaintBox(pb, GetboundingRect(), pixelsPerInch);
}

void ZoziRuvururMemberClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                    VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  VeskMemberClass::DrawTo(pb, settings, selectedObject, cadData);
  // The base class draws first, so the joint lies on top. Without a joint nothing more is drawn.
  if (ZoziRuvururJointClass* joint = currentConnectJoint()) DrawConnectJoint(pb, settings, this, joint, nullptr);
}
