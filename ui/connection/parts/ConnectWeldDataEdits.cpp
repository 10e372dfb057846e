/*
 * Turns a weld edit type into the weld it edits and the undo kinds it records, and records the
 * user's choices as undoable commands. One static table drives this: RowOf() picks the row of the
 * current edit type, and the weld choice, size and apply flag are read and written through that
 * row and the current joint. A change is recorded first, and the validate-and-refresh event
 * follows it. A run of the weld library editor must stand between BeforeLibraryEditor() and
 * AfterLibraryEditor(), which share the kept weld name and the watch on freed items.
 */
#include "ConnectWeldDataEdits.h"

#include <algorithm>

#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "ConnectLibraryLinks.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "StiffenerData.h"
#include "VeskModel.h"
#include "VeskWeld.h"
#include "VeskWeldCollection.h"
#include "WeldData.h"
#include "ZoziRuvururEditBooleanCommand.h"
#include "ZoziRuvururEditIntegerCommand.h"
#include "ZoziRuvururEditStringCommand.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

using Member = ZoziRuvururMemberClass;
using Joint = ZoziRuvururJointClass;

// One edit type's entry in the table: how to reach its weld from a member and joint, and the undo
// kind under which each of its values is recorded.
struct TConnectWeldDataEdits::Row {
  JointElementTypeSet type;
  // Takes both owners because the two column welds hang on the member and the others on the joint.
  // The functions follow the part pointers without a null test, so the parts they name must exist
  // on the joint or member passed in.
  WeldDataClass* (*weld)(const Member&, const Joint&);
  VeskUndoRedoEditTypeSet weldKind, sizeKind;
  // No apply kind: the flag is not shown. A joint flag for the column's
  // welds, else the weld's own.
  VeskUndoRedoEditTypeSet applyKind;
  // Set both pointers or neither: applied() and SetApplied() test jointFlag alone, and
  // SetApplied() then calls through setJointFlag.
  bool (Joint::*jointFlag)() const;
  void (Joint::*setJointFlag)(bool);
};

namespace {

// Marks a row without an apply flag. applyShown() and SetApplied() compare against it, so a row
// with a real flag must not use a kind of value 0.
constexpr auto kNoKind = VeskUndoRedoEditTypeSet(0);

}  // namespace

namespace {
using Row = TConnectWeldDataEdits::Row;
}  // namespace

// The table is built once, on the first call, so row pointers stay valid for the rest of the run
// and may be captured by the command lambdas.
const TConnectWeldDataEdits::Row* TConnectWeldDataEdits::Rows(int& count) {
  // A captureless lambda converts to the weld pointer only if its return type matches exactly. The
  // trailing return type is what lets a getter that returns a derived weld class stand in a row.
  static const Row rows[] = {
      {jet_ColumnFlangeWeld, [](const Member& m, const Joint&) -> WeldDataClass* { return m.columnSteelData()->flangeWeldData(); },
       uret_ConnectColumnFlangeWeld, uret_ConnectColumnFlangeWeldSize, uret_ConnectColumnFlangeWeldToApply,
       &Joint::toApplyColFlangeWeld, &Joint::setToApplyColFlangeWeld},
      {jet_ColumnWebWeld, [](const Member& m, const Joint&) -> WeldDataClass* { return m.columnSteelData()->webWeldData(); },
       uret_ConnectColumnWebWeld, uret_ConnectColumnWebWeldSize, uret_ConnectColumnWebWeldToApply,
       &Joint::toApplyColWebWeld, &Joint::setToApplyColWebWeld},
      {jet_ColumnHaunchFlangeWeld,
       [](const Member&, const Joint& j) -> WeldDataClass* { return j.columnHaunchSteelData()->flangeWeldData(); },
       uret_ConnectColumnHaunchFlangeWeld, uret_ConnectColumnHaunchFlangeWeldSize,
       uret_ConnectColumnHaunchFlangeWeldToApply, nullptr, nullptr},
      {jet_ColumnHaunchWebWeld,
       [](const Member&, const Joint& j) -> WeldDataClass* { return j.columnHaunchSteelData()->webWeldData(); },
       uret_ConnectColumnHaunchWebWeld, uret_ConnectColumnHaunchWebWeldSize, uret_ConnectColumnHaunchWebWeldToApply,
       nullptr, nullptr},
      {jet_ColumnEndPlateWeld, [](const Member&, const Joint& j) { return j.columnEndPlateData()->weldData(); },
       uret_ConnectColumnEndPlateWeld, uret_ConnectColumnEndPlateWeldSize, kNoKind, nullptr, nullptr},
      {jet_RafterEndPlateWeld, [](const Member&, const Joint& j) { return j.rafterEndPlateData()->weldData(); },
       uret_ConnectRafterEndPlateWeld, uret_ConnectRafterEndPlateWeldSize, kNoKind, nullptr, nullptr},
      {jet_RafterFlangeWeld,
       [](const Member&, const Joint& j) -> WeldDataClass* { return j.rafterSteelData()->flangeWeldData(); },
       uret_ConnectRafterFlangeWeld, uret_ConnectRafterFlangeWeldSize, uret_ConnectRafterFlangeWeldToApply, nullptr,
       nullptr},
      {jet_RafterWebWeld, [](const Member&, const Joint& j) -> WeldDataClass* { return j.rafterSteelData()->webWeldData(); },
       uret_ConnectRafterWebWeld, uret_ConnectRafterWebWeldSize, uret_ConnectRafterWebWeldToApply, nullptr, nullptr},
      {jet_RafterHaunchFlangeWeld,
       [](const Member&, const Joint& j) -> WeldDataClass* { return j.rafterHaunchSteelData()->flangeWeldData(); },
       uret_ConnectRafterHaunchFlangeWeld, uret_ConnectRafterHaunchFlangeWeldSize,
       uret_ConnectRafterHaunchFlangeWeldToApply, nullptr, nullptr},
      {jet_RafterHaunchWebWeld,
       [](const Member&, const Joint& j) -> WeldDataClass* { return j.rafterHaunchSteelData()->webWeldData(); },
       uret_ConnectRafterHaunchWebWeld, uret_ConnectRafterHaunchWebWeldSize, uret_ConnectRafterHaunchWebWeldToApply,
       nullptr, nullptr},
      {jet_ColumnCapPlateWeld,
       [](const Member&, const Joint& j) { return j.rafterCapPlateData()->columnData()->weldData(); },
       uret_ConnectRafterCapPlateColumnWeld, uret_ConnectRafterCapPlateColumnWeldSize, kNoKind, nullptr, nullptr},
      {jet_RafterCapPlateWeld,
       [](const Member&, const Joint& j) { return j.rafterCapPlateData()->rafterData()->weldData(); },
       uret_ConnectRafterCapPlateRafterWeld, uret_ConnectRafterCapPlateRafterWeldSize, kNoKind, nullptr, nullptr},
      {jet_CleatColumnWeld,
       [](const Member&, const Joint& j) -> WeldDataClass* { return j.cleatSteelData()->flangeWeldData(); },
       uret_ConnectCleatColumnWeld, uret_ConnectCleatColumnWeldSize, kNoKind, nullptr, nullptr},
      {jet_CleatRafterWeld,
       [](const Member&, const Joint& j) -> WeldDataClass* { return j.cleatSteelData()->webWeldData(); },
       uret_ConnectCleatRafterWeld, uret_ConnectCleatRafterWeldSize, kNoKind, nullptr, nullptr},
      // Any other type: the stiffener weld.
      {jet_StiffenerWeld, [](const Member&, const Joint& j) { return j.stiffenerData()->weldData(); },
       uret_ConnectStiffenerWeld, uret_ConnectStiffenerWeldSize, uret_ConnectStiffenerWeldToApply, nullptr, nullptr},
  };
  // Taken from the array, now 15 rows, so a new row is counted without another change. RowOf()
  // falls back to the last one, so add new rows above the stiffener's.
  count = int(std::size(rows));
  return rows;
}

// Linear search by edit type. A type without a row, such as the pair type jet_ColumnWeld, gives
// the last row and so edits the stiffener weld; the result is never null.
const TConnectWeldDataEdits::Row* TConnectWeldDataEdits::RowOf() const {
  int count = 0;
  const Row* rows = Rows(count);
  const auto* row = std::find_if(rows, rows + count, [this](const Row& r) { return r.type == p_EditType; });
  return row == rows + count ? &rows[count - 1] : row;
}

// Walks the same table as the frames, so a new row is included here by itself. The list is in
// table order and is not filtered: welds with a cleared apply flag are in it too.
QList<WeldDataClass*> TConnectWeldDataEdits::AllWelds(const ZoziRuvururMemberClass& member,
                                                      const ZoziRuvururJointClass& joint) {
  QList<WeldDataClass*> welds;
  int count = 0;
  const Row* rows = Rows(count);
  for (int i = 0; i < count; ++i) welds << rows[i].weld(member, joint);
  return welds;
}

WeldDataClass* TConnectWeldDataEdits::weldData() const {
  // The member is dereferenced as soon as there is a joint, so a current joint must imply a
  // member. Callers have to expect null when no joint is selected.
  const Joint* joint = currentJoint();
  return joint ? RowOf()->weld(*veskMember(), *joint) : nullptr;
}

bool TConnectWeldDataEdits::applyShown() const { return RowOf()->applyKind != kNoKind; }

// Reads the joint's flag where the row has one, else the weld's own. For jet_ColumnWebWeld that is
// toApplyColWebWeld() of this joint, so two joints sharing the column weld can differ.
bool TConnectWeldDataEdits::applied() const {
  const Row* row = RowOf();
  const Joint* joint = currentJoint();
  if (!joint) return false;
  if (row->jointFlag) return (joint->*row->jointFlag)();
  return row->weld(*veskMember(), *joint)->toApply();
}

QList<VeskWeldClass*> TConnectWeldDataEdits::Welds() const {
  QList<VeskWeldClass*> welds;
  auto* job = dynamic_cast<VeskModelClass*>(p_JobModel);
  // The library counts from 1 to numberOfWelds() inclusive. Without a job model or with another
  // kind of collection the casts give null and the list stays empty.
  if (auto* library = job ? dynamic_cast<VeskWeldCollectionClass*>(job->weldCollection()) : nullptr)
    for (int i = 1; i <= library->numberOfWelds(); ++i) welds << library->GetWeld(i);
  return welds;
}

void TConnectWeldDataEdits::ChooseWeld(VeskWeldClass* weld) {
  WeldDataClass* data = weldData();
  // Choosing the weld already linked ends here, with neither a command nor an event. The ignore
  // flag stops choices that come from a frame filling its own lists.
  if (!data || !weld || !editable() || p_IgnoreNotifyEvent || weld == data->weld()) return;
  // The command is a string one: the old value is read as the weld's name, while the new one is
  // applied as a pointer.
  Record<ZoziRuvururEditStringCommand>(
      RowOf()->weldKind, [data] { return data->weldName(); }, [data](VeskWeldClass* w) { data->setWeld(w); }, weld);
  RaiseValidateAndRefresh();
}

// Unlike ChooseWeld(), an unchanged value still raises the event; it merely records no command. A
// row without an apply kind is refused, so such a weld cannot be switched off from here.
void TConnectWeldDataEdits::SetApplied(bool on) {
  const Row* row = RowOf();
  Joint* joint = currentJoint();
  if (!joint || row->applyKind == kNoKind || !editable() || p_IgnoreNotifyEvent) return;
  if (on != applied()) {
    if (row->jointFlag)
      Record<ZoziRuvururEditBooleanCommand>(
          row->applyKind, [joint, row] { return (joint->*row->jointFlag)(); },
          [joint, row](bool v) { (joint->*row->setJointFlag)(v); }, on);
    else
      Record<ZoziRuvururEditBooleanCommand>(
          row->applyKind, [this] { return weldData()->toApply(); }, [this](bool v) { weldData()->setToApply(v); },
          on);
  }
  RaiseValidateAndRefresh();
}

// The field number is ignored because a weld frame has one spin edit. Without a weld an empty
// field is returned. The lambdas hold the weld data pointer, so ask for the field again after the
// joint or edit type changes.
TConnectPartEdits::SpinField TConnectWeldDataEdits::SpinFieldOf(int) const {
  WeldDataClass* data = weldData();
  if (!data) return {};
  return {RowOf()->sizeKind, [data] { return data->size(); }, [data](std::int32_t v) { data->setSize(v); }};
}

// Splits a pair type into the edit types of its two groups: jet_CleatWeld gives
// jet_CleatColumnWeld and jet_CleatRafterWeld. For any other type the outputs are left untouched,
// so test the result before using them.
bool TConnectWeldDataEdits::PairTypes(JointElementTypeSet pair, JointElementTypeSet& first,
                                      JointElementTypeSet& second) {
  switch (pair) {
    case jet_ColumnWeld:
      first = jet_ColumnFlangeWeld, second = jet_ColumnWebWeld;
      return true;
    case jet_ColumnHaunchWeld:
      first = jet_ColumnHaunchFlangeWeld, second = jet_ColumnHaunchWebWeld;
      return true;
    case jet_RafterWeld:
      first = jet_RafterFlangeWeld, second = jet_RafterWebWeld;
      return true;
    case jet_RafterHaunchWeld:
      first = jet_RafterHaunchFlangeWeld, second = jet_RafterHaunchWebWeld;
      return true;
    case jet_CleatWeld:
      first = jet_CleatColumnWeld, second = jet_CleatRafterWeld;
      return true;
    default:
      return false;
  }
}

// The caller must initialise both flags: without a joint neither is written, and outside the cleat
// case second is not.
bool TConnectWeldDataEdits::PairGroupsShown(const ZoziRuvururJointClass* joint, JointElementTypeSet pair, bool& first,
                                            bool& second) {
  if (!joint) return false;
  if (pair == jet_CleatWeld) {
    first = joint->cleatSteelData()->weldToColumn();
    second = joint->cleatSteelData()->weldToRafter();
  } else {
    first = joint->columnEndPlateData()->plateShape() == pst_Rectangle;
  }
  return true;
}

void TConnectWeldDataEdits::BeforeLibraryEditor() {
  WeldDataClass* data = weldData();
  // Read now because the editor can rename or free the weld, after which the old name could no
  // longer be had for undo.
  p_NameBeforeLibrary = data ? data->weldName() : QString();
  p_LibraryWatch = std::make_unique<VeskLibraryItemWatch>();
  if (ZoziRuvururModelClass* model = connectModel()) model->StoreSaveWeldData();
}

void TConnectWeldDataEdits::AfterLibraryEditor(bool ok, VeskWeldClass* weld) {
  ZoziRuvururModelClass* model = connectModel();
  // Moved into a local so that the watch ends with this call on both paths, yet lives long enough
  // for the relinking below to ask it what was freed.
  const std::unique_ptr<VeskLibraryItemWatch> watch = std::move(p_LibraryWatch);
  if (!ok) {
    if (model) model->FixUpWeldData();
    // Its Cancel put the library back as new objects: every weld frame's
    // list holds freed welds until it is filled again.
    if (onRefreshWelds) onRefreshWelds();
    return;
  }
  auto* job = dynamic_cast<VeskModelClass*>(p_JobModel);
  // Before anything reads a link: the editor may have freed what it held.
  if (model)
    RelinkFreedWeldData(*model, job ? dynamic_cast<VeskWeldCollectionClass*>(job->weldCollection()) : nullptr,
                        watch.get());
  // Fetched after the relinking, so the comparison with the chosen weld below uses a repaired
  // link.
  WeldDataClass* data = weldData();
  if (veskMember()) veskMember()->setValidateEntries(true);
  if (data && weld && weld != data->weld() && editable()) {
    // The undo value is the name kept before the editor opened, not the present one, which may
    // already reflect edits made in the library.
    RecordFrom<ZoziRuvururEditStringCommand>(
        RowOf()->weldKind, p_NameBeforeLibrary, [data] { return data->weldName(); },
        [data](VeskWeldClass* w) { data->setWeld(w); }, weld);
  }
  // Comes after the command so that the members react to the newly linked weld as well as to the
  // changed library. The lists are refilled next, and the event comes last.
  if (model) model->UpdateOnWeldDataChanged();
  if (onRefreshWelds) onRefreshWelds();
  RaiseValidateAndRefresh();
}
