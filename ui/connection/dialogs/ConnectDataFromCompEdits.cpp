/*
 * Carries the edits of a connection member's list of steel data taken from beam/column members,
 * for a dialog with OK and Cancel. Open notes the member and takes two snapshots, so it comes
 * before the others. The setters of mark, span and reaction then change one entry's column link or
 * its rafter link for the current joint, and refresh the entry's material data through a reader
 * made for the call. Cancel puts the member back, while Accept refits the joints and passes one
 * command to the window's undo list.
 */
#include "ConnectDataFromCompEdits.h"

#include "JointSteelDataFromComp.h"
#include "SteelDataFromComp.h"
#include "ValidateConnectEntries.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompMemberReads.h"
#include "VeskMember.h"
#include "VeskModel.h"
#include "ZoziRuvururEditorsCommand.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

namespace {

const QString kSameSpan =
    QStringLiteral("Can NOT design joint using same Comp member and same span for Column and Rafter.");

// The beam/column member kinds a joint may take a section from.
bool LinkableKind(MemberTypeSet type) { return type == mt_Comp || type == mt_CompFrameAltGeo; }

bool HasSteelSpan(const IVeskCompReadMember& m) {
  for (int s = 1; s <= m.numberOfSpans(); ++s)
    if (m.spanSteel(s).isSteel) return true;
  return false;
}

}  // namespace

// Defined here, where ZoziRuvururEditorsCommand is a complete type, as deleting p_MemberBefore
// needs.
TConnectDataFromCompEdits::TConnectDataFromCompEdits() = default;
TConnectDataFromCompEdits::~TConnectDataFromCompEdits() = default;

void TConnectDataFromCompEdits::Open(VeskModelClass* job, VeskSystemDataClass* settings, TController& dialogUndo,
                                     int undoLimit) {
  p_Job = job;
  p_Settings = settings;
  // Kept by pointer, so the dialog's controller must live until Cancel or Accept.
  p_DialogUndo = &dialogUndo;
  auto* connect = job ? dynamic_cast<ZoziRuvururModelClass*>(job->connectModel()) : nullptr;
  p_Member = connect ? dynamic_cast<ZoziRuvururMemberClass*>(connect->currentMember()) : nullptr;
  p_JointIndex = 1;
  auto* c = dialogUndo.DoCommand(std::make_unique<ZoziRuvururEditorsCommand>(job, urest_ConnectMemberDataFromComp),
                                 undoLimit);
  c->SetUndoValue(job);
  // This whole-member snapshot stays off the dialog's list, as Cancel reverses it by itself and
  // Accept moves it to the window's list.
  p_MemberBefore = std::make_unique<ZoziRuvururEditorsCommand>(job, urest_ConnectMember);
  p_MemberBefore->SetUndoValue(job);
}

void TConnectDataFromCompEdits::Cancel() {
  if (p_DialogUndo) {
    while (p_DialogUndo->CanUndo()) p_DialogUndo->Undo(p_Job);
    // Drops the redo steps that the undoing has just left behind.
    p_DialogUndo->Clear();
  }
  // The list alone leaves the member marked edited now: the member as it
  // was at opening, its edit stamp included.
  if (p_MemberBefore && p_Member) p_MemberBefore->Reverse(p_Job);
  // Gone once used, so a later Accept finds nothing and returns.
  p_MemberBefore.reset();
}

void TConnectDataFromCompEdits::Accept(TController& windowUndo, int undoLimit) {
  // The single steps of the dialog are dropped, since the whole-member command below covers them
  // together.
  if (p_DialogUndo) p_DialogUndo->Clear();
  if (!p_MemberBefore || !p_Member) return;
  // The sections taken from the beam/column members: each joint's plates and
  // bolts fitted to them where they no longer fit, as a new joint's are.
  if (const std::unique_ptr<IVeskCompReadModel> reader = Reader()) p_Member->UpdateMaterialData(reader.get());
  for (int i = 1; i <= p_Member->numberOfConnectJoints(); ++i)
    FitNewConnectJoint(p_Member, p_Member->GetConnectJoint(i), p_Settings);
  // The move leaves p_MemberBefore empty, so a second Accept changes nothing more.
  auto* c = windowUndo.DoCommand(std::move(p_MemberBefore), undoLimit);
  // The redo value is taken after the fitting, so redo brings back the fitted joints too.
  c->SetRedoValue(p_Job);
}

void TConnectDataFromCompEdits::setJointIndex(int index) { p_JointIndex = index; }

// Looked up on each call from the 1-based index, so no pointer to a joint is kept that could go
// stale.
ZoziRuvururJointClass* TConnectDataFromCompEdits::joint() const {
  return p_Member ? p_Member->GetConnectJoint(p_JointIndex) : nullptr;
}

bool TConnectDataFromCompEdits::rafterEditable() const {
  const ZoziRuvururJointClass* j = joint();
  return j && j->jointType() != jt_Simple;
}

// Made anew for each use and owned by the caller; callers treat null as nothing to read.
std::unique_ptr<IVeskCompReadModel> TConnectDataFromCompEdits::Reader() const {
  return p_Job ? ReadCompModel(p_Job->compModel()) : nullptr;
}

QStringList TConnectDataFromCompEdits::SteelMembers() const {
  QStringList marks;
  VeskCommonBaseModelClass* comp = p_Job ? p_Job->compModel() : nullptr;
  const std::unique_ptr<IVeskCompReadModel> reader = Reader();
  if (!comp || !reader) return marks;
  for (const auto& m : comp->memberList()) {
    if (!m || !LinkableKind(m->memberType())) continue;
    const std::unique_ptr<IVeskCompReadMember> read = reader->MemberByMark(m->markName());
    if (read && HasSteelSpan(*read)) marks << m->markName();
  }
  return marks;
}

int TConnectDataFromCompEdits::numberOfEntries() const { return p_Member ? p_Member->numberOfDataFromComp() : 0; }

// Counts from 1: with two entries, 0 and 3 give null instead of reaching the member.
JointSteelDataFromCompClass* TConnectDataFromCompEdits::Entry(int i) const {
  return p_Member && i >= 1 && i <= p_Member->numberOfDataFromComp() ? p_Member->GetDataFromComp(i) : nullptr;
}

// An entry has one column link but a rafter link per joint, so the rafter side depends on the
// current joint and is null without one. Callers must check for null.
SteelDataFromCompClass* TConnectDataFromCompEdits::Link(JointSteelDataFromCompClass* entry, Side side) const {
  if (!entry) return nullptr;
  if (side == Side::Column) return entry->columnSteelData();
  const ZoziRuvururJointClass* j = joint();
  return j ? entry->FindRafterSteelDataForJoint(j) : nullptr;
}

void TConnectDataFromCompEdits::Update(JointSteelDataFromCompClass* entry) const {
  const std::unique_ptr<IVeskCompReadModel> reader = Reader();
  if (entry && reader) entry->UpdateMaterialData(reader.get());
}

// Looks at the member kinds alone, not at steel, so Add can still find nothing to offer and say
// so.
bool TConnectDataFromCompEdits::canAdd() const {
  VeskCommonBaseModelClass* comp = p_Job ? p_Job->compModel() : nullptr;
  if (!p_Member || !comp) return false;
  for (const auto& m : comp->memberList())
    if (m && (m->memberType() == mt_Comp || m->memberType() == mt_CompFrame || m->memberType() == mt_CompDraft))
      return true;
  return false;
}

JointSteelDataFromCompClass* TConnectDataFromCompEdits::Add() {
  if (!p_Member) return nullptr;
  // Checked before an entry is made, so a refusal leaves the list unchanged.
  if (SteelMembers().isEmpty()) {
    teller.Tell(QStringLiteral("There is no members with steel available in VESKcomp."));
    return nullptr;
  }
  JointSteelDataFromCompClass* entry = p_Member->CreateAndAddDataFromComp();
  Update(entry);
  return entry;
}

JointSteelDataFromCompClass* TConnectDataFromCompEdits::Copy(JointSteelDataFromCompClass* entry) {
  if (!p_Member || !entry) return nullptr;
  JointSteelDataFromCompClass* copy = p_Member->CreateAndAddDataFromComp();
  entry->PastePropertiesTo(copy, true);
  // One entry alone supplies a section: the copy supplies none.
  copy->columnSteelData()->setApplyMaterial(false);
  // The copy may hold rafter links for other joints too, so the flag is cleared on the whole list
  // and not just for the current joint.
  for (int i = 1; i <= copy->numberOfRafterSteelData(); ++i) copy->GetRafterSteelData(i)->setApplyMaterial(false);
  Update(copy);
  return copy;
}

void TConnectDataFromCompEdits::Delete(JointSteelDataFromCompClass* entry) {
  if (p_Member && entry) p_Member->RemoveDataFromComp(entry);
}

void TConnectDataFromCompEdits::Move(JointSteelDataFromCompClass* entry, bool up) {
  if (p_Member && entry) p_Member->MoveDataFromComp(entry, up);
}

void TConnectDataFromCompEdits::SetMark(JointSteelDataFromCompClass* entry, Side side, const QString& mark) {
  SteelDataFromCompClass* link = Link(entry, side);
  // A simple joint has no rafter, so its rafter side is refused here as in SetSpan and
  // SetReaction.
  if (!link || (side == Side::Rafter && !rafterEditable())) return;
  link->setMarkName(mark);
  const std::unique_ptr<IVeskCompReadModel> reader = Reader();
  const std::unique_ptr<IVeskCompReadMember> read = reader ? reader->MemberByMark(mark) : nullptr;
  // A mark that is not found is still stored, with an empty description so that the old member's
  // text does not stay beside it.
  link->setMarkDescription(read ? read->description() : QString());
  Update(entry);
}

int TConnectDataFromCompEdits::MarkStateIndex(const QString& mark) const {
  const std::unique_ptr<IVeskCompReadModel> reader = Reader();
  const std::unique_ptr<IVeskCompReadMember> read = reader && !mark.isEmpty() ? reader->MemberByMark(mark) : nullptr;
  return read ? read->stateIndex() : -1;
}

QList<int> TConnectDataFromCompEdits::Spans(JointSteelDataFromCompClass* entry, Side side) const {
  QList<int> spans;
  const SteelDataFromCompClass* link = Link(entry, side);
  const std::unique_ptr<IVeskCompReadModel> reader = Reader();
  const std::unique_ptr<IVeskCompReadMember> read = link && reader ? reader->MemberByMark(link->markName()) : nullptr;
  for (int s = 1; read && s <= read->numberOfSpans(); ++s) spans << s;
  return spans;
}

QList<int> TConnectDataFromCompEdits::Reactions(JointSteelDataFromCompClass* entry, Side side) const {
  QList<int> reactions;
  const SteelDataFromCompClass* link = Link(entry, side);
  const std::unique_ptr<IVeskCompReadModel> reader = Reader();
  const std::unique_ptr<IVeskCompReadMember> read = link && reader ? reader->MemberByMark(link->markName()) : nullptr;
  const int span = link ? link->spanNumber() : 0;
  if (!read || span < 1 || span > read->numberOfSpans()) return reactions;
  // End supports outside 1 to 15 are left out: 0 and 2 give just 2.
  for (int r : read->endSupports(span))
    if (r >= 1 && r <= 15) reactions << r;
  return reactions;
}

// Compares the span asked for, not the one stored, with the span of the opposite link, so a clash
// is found before anything is written. Marks match without regard to case: b1 and B1 on span 2 are
// the same; an empty mark clashes with nothing.
bool TConnectDataFromCompEdits::SameSpanAsOther(JointSteelDataFromCompClass* entry, Side side, int span) const {
  const SteelDataFromCompClass* link = Link(entry, side);
  const SteelDataFromCompClass* other = Link(entry, side == Side::Column ? Side::Rafter : Side::Column);
  return link && other && !link->markName().isEmpty() &&
         link->markName().compare(other->markName(), Qt::CaseInsensitive) == 0 && span == other->spanNumber();
}

bool TConnectDataFromCompEdits::SetSpan(JointSteelDataFromCompClass* entry, Side side, int span) {
  SteelDataFromCompClass* link = Link(entry, side);
  if (!link || (side == Side::Rafter && !rafterEditable())) return false;
  if (SameSpanAsOther(entry, side, span)) {
    teller.Tell(kSameSpan);
    return false;
  }
  // The check below reads the link itself, so the new span has to be written first; the old pair
  // is kept to put back. From span 1 with reaction 2, choosing span 2 gives reaction 0, and a
  // refusal returns to 1 and 2.
  const int oldSpan = link->spanNumber(), oldReaction = link->reactionNumber();
  link->setSpanNumber(span);
  // A reaction is a support of the span it was chosen on: the new span
  // needs its own before the entry designs.
  if (span != oldSpan) link->setReactionNumber(0);
  Update(entry);
  const QString prefix = side == Side::Column ? QStringLiteral("Column data - ") : QStringLiteral("Rafter data - ");
  if (link->ValidateCompMaterialUTR(teller.owner, p_Settings, prefix, !teller.silent)) return true;
  link->setSpanNumber(oldSpan);
  link->setReactionNumber(oldReaction);
  Update(entry);
  return false;
}

void TConnectDataFromCompEdits::SetReaction(JointSteelDataFromCompClass* entry, Side side, int reaction) {
  SteelDataFromCompClass* link = Link(entry, side);
  if (!link || (side == Side::Rafter && !rafterEditable())) return;
  link->setReactionNumber(reaction);
  Update(entry);
}

bool TConnectDataFromCompEdits::SelectSpanAndReaction(JointSteelDataFromCompClass* entry, Side side, int span,
                                                      int reaction) {
  SteelDataFromCompClass* link = Link(entry, side);
  if (!link || reaction < 1) return false;
  if (SameSpanAsOther(entry, side, span)) {
    teller.Tell(kSameSpan);
    return false;
  }
  const std::unique_ptr<IVeskCompReadModel> reader = Reader();
  const std::unique_ptr<IVeskCompReadMember> read = reader ? reader->MemberByMark(link->markName()) : nullptr;
  // Checked before a value is written: the span must exist, and the reaction must be at one of its
  // ends. The order matters, as endSupports is asked only for an existing member and span.
  const bool atSpan = read && span >= 1 && span <= read->numberOfSpans() && reaction <= 15 &&
                      read->endSupports(span).contains(reaction);
  if (!atSpan) {
    teller.Tell(QStringLiteral("The selected reaction must be from selected span."));
    return false;
  }
  link->setSpanNumber(span);
  link->setReactionNumber(reaction);
  Update(entry);
  return link->ValidateCompSelection(teller.owner, QString(), !teller.silent);
}

bool TConnectDataFromCompEdits::SetApplyMaterial(JointSteelDataFromCompClass* entry, Side side, bool on) {
  SteelDataFromCompClass* link = Link(entry, side);
  if (!link || (side == Side::Rafter && !rafterEditable())) return false;
  if (!on) {
    link->setApplyMaterial(false);
    return true;
  }
  const QString prefix = side == Side::Column ? QStringLiteral("Column data - ") : QStringLiteral("Rafter data - ");
  if (!link->ValidateCompMaterial(teller.owner, p_Settings, prefix, !teller.silent)) return false;
  // One entry supplies the section on a side, so the flag is taken off the rest first. On the
  // rafter side Link reaches the links of the current joint, and those of other joints keep their
  // flags. The chosen link is set after the loop, which clears it too.
  for (int i = 1; i <= numberOfEntries(); ++i)
    if (SteelDataFromCompClass* each = Link(Entry(i), side)) each->setApplyMaterial(false);
  link->setApplyMaterial(true);
  return true;
}

void TConnectDataFromCompEdits::SetToApply(JointSteelDataFromCompClass* entry, bool on) {
  // A null link passes through the cast as null, so a missing joint or entry is ignored.
  auto* link = dynamic_cast<RafterSteelDataFromCompClass*>(Link(entry, Side::Rafter));
  if (link) link->setToApply(on);
}

bool TConnectDataFromCompEdits::canAddFromFrame() const {
  const std::unique_ptr<IVeskCompReadModel> reader = Reader();
  return p_Member && reader && reader->numberOfFrameModels() > 0;
}

void TConnectDataFromCompEdits::ClearFromFrame() {
  if (p_Member) p_Member->ClearDataFromCompNode();
}

int TConnectDataFromCompEdits::AddFromFrame() {
  ZoziRuvururJointClass* j = joint();
  if (!p_Member || !j) return 0;
  int taken = 0;
  for (int i = 1; i <= p_Member->numberOfDataFromCompNode(); ++i) {
    JointSteelDataFromCompNodeClass* pair = p_Member->GetDataFromCompNode(i);
    if (!pair || !pair->toApply()) continue;
    JointSteelDataFromCompClass* entry = p_Member->FindDataFromComp(j, pair->columnSteelData());
    // An entry that FindDataFromComp returns is reused and keeps its column data; just a new one
    // gets the pair's column pasted.
    if (!entry) {
      entry = p_Member->CreateAndAddDataFromComp();
      pair->columnSteelData()->PastePropertiesTo(entry->columnSteelData(), true);
    }
    // A simple joint has no rafter: its link stays empty.
    if (RafterSteelDataFromCompClass* rafter = entry->FindRafterSteelDataForJoint(j); rafter && rafterEditable())
      pair->rafterSteelData()->PastePropertiesTo(rafter, true);
    Update(entry);
    // Reused entries count as well, so the result is the number of pairs taken, not of entries
    // added.
    ++taken;
  }
  return taken;
}
