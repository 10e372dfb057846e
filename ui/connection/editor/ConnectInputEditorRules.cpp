/*
 * Holds the logic behind the connection input editor, apart from its widgets: which pages,
 * captions and commands apply, how joints are edited, and which page a failed check points to. The
 * display functions read the member and joint and return plain values, accepting null for either.
 * The TConnectJointGridEdits methods check first and then change the model inside Record, which
 * brackets the change with undo and redo values. ConnectDesignCaseRows numbers the design cases,
 * and PickConnectDesignCase takes the same numbers.
 */
#include "ConnectInputEditorRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "ColumnSteelData.h"
#include "JointSteelDataFromComp.h"
#include "SteelDataFromComp.h"
#include "ZoziRuvururCriticalFactors.h"
#include "RafterSteelData.h"
#include "VeskCompMemberReads.h"
#include "VeskInputCheck.h"
#include "VeskMarkStateHint.h"
#include "VeskMemberImport.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "ConnectValidationRules.h"
#include "ValidateConnectEntries.h"
#include "VeskUndoRedo.h"
#include "ZoziRuvururEditorsCommand.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

TConnectPageVisibility ConnectPageVisibility(const ZoziRuvururJointClass* joint) {
  TConnectPageVisibility v;
  if (!joint) return v;
  v.design = true;
  v.columnHaunch = joint->needColumnHaunch();
  v.rafter = joint->needRafter();
  v.rafterHaunch = joint->needRafterHaunch();
  v.capPlate = joint->needCapPlate();
  v.capBolt = joint->needCapPlateBolt();
  v.capWeld = joint->needCapPlateWeld();
  v.capColumnBolt = joint->needCapPlateColBolt();
  v.capRafterBolt = joint->needCapPlateRafBolt();
  v.capColumnWeld = joint->needCapPlateColWeld();
  v.capRafterWeld = joint->needCapPlateRafWeld();
  v.cleat = joint->needCleat();
  v.cleatBolt = joint->needCleatBolt();
  v.cleatWeld = joint->needCleatWeld();
  v.jointItems = joint->needEndPlate() || joint->needStiffener();
  v.columnEndPlate = joint->needColumnEndPlate();
  v.rafterEndPlate = joint->needRafterEndPlate();
  v.bolts = joint->needBolts();
  v.doublerPlate = joint->needDoublerPlate();
  v.stiffener = joint->needStiffener();
  v.welds = joint->needWelded();
  v.weldsColumn = joint->needWeldedColumn();
  v.weldsColumnHaunch = joint->needWeldedColHaunch();
  v.weldsRafter = joint->needWeldedRafter();
  v.weldsRafterHaunch = joint->needWeldedRafHaunch();
  v.weldsStiffener = false;
  // A cleat welded to a member needs no bolts into it; one welded to both
  // shows no bolt page at all.
  if (v.cleat) {
    const CleatSteelDataClass* cleat = joint->cleatSteelData();
    // Each side's bolt page is hidden only by a weld to that same side, and a cleat without data
    // counts as bolted to both. Welded to the rafter alone, cleatRafterBolt is false,
    // cleatColumnBolt is true and cleatBolt keeps the joint's own answer.
    v.cleatRafterBolt = !(cleat && cleat->weldToRafter());
    v.cleatColumnBolt = !(cleat && cleat->weldToColumn());
    v.cleatBolt = v.cleatBolt && (v.cleatRafterBolt || v.cleatColumnBolt);
  }
  if (v.bolts) {
    const ColumnEndPlateDataClass* plate = joint->columnEndPlateData();
    // Only a simple joint with a circular column end plate has a single bolt group. It uses the
    // top bolt page under a plain caption, and the bottom page is hidden.
    const bool single = joint->jointType() == jt_Simple && plate && plate->plateShape() == pst_Circle;
    v.topBolt = true;
    v.bottomBolt = !single;
    v.topBoltCaption = single ? QStringLiteral(" Bolts ") : QStringLiteral(" Top bolt ");
  }
  return v;
}

// The column mark comes from the member and the rafter mark from the joint. A missing one leaves
// its prefix empty, so without rafter data rafterEndPlate is just " end plate".
TConnectPageCaptions ConnectPageCaptions(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint) {
  const QString c = member && member->columnSteelData() ? member->columnSteelData()->description() : QString();
  const QString r = joint && joint->rafterSteelData() ? joint->rafterSteelData()->description() : QString();
  TConnectPageCaptions t;
  t.column = c;
  t.columnEndPlate = c + QStringLiteral(" end plate");
  t.columnHaunchWeld = c + QStringLiteral(" haunch");
  t.rafter = r;
  t.rafterEndPlate = r + QStringLiteral(" end plate");
  t.rafterHaunchWeld = r + QStringLiteral(" haunch");
  t.capColumnLength = c + QStringLiteral(" length");
  t.capRafterLength = r + QStringLiteral(" length");
  t.capColumnBolts = c + QStringLiteral(" bolts");
  t.capRafterBolts = r + QStringLiteral(" bolts");
  t.capColumnWeld = c + QStringLiteral(" weld");
  t.capRafterWeld = r + QStringLiteral(" weld");
  t.designColumnMark = c + QStringLiteral(" mark");
  t.designRafterMark = r + QStringLiteral(" mark");
  return t;
}

TConnectJointEnabling ConnectJointEnabling(const ZoziRuvururMemberClass* member, bool canEditMember) {
  TConnectJointEnabling e;
  e.editable = member && !member->locked();
  e.grid = e.editable;
  // add already implies a member that exists and is unlocked, so copy, remove and selectAll build
  // on it, and the joint count can be read without another null test.
  e.add = canEditMember && e.editable;
  const ZoziRuvururJointClass* joint = member ? member->currentConnectJoint() : nullptr;
  e.copy = e.add && joint;
  e.remove = e.copy;
  e.selectAll = e.add && member->numberOfConnectJoints() > 0;
  e.supportControls = e.editable && joint && joint->jointType() == jt_Simple;
  return e;
}

QString ConnectMarkCaption(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint) {
  if (!member) return QStringLiteral("No mark");
  return joint ? member->markName() + QStringLiteral(" - ") + joint->name() : member->markName();
}

QString ConnectPrimaryNote(const ZoziRuvururMemberClass* member) {
  if (!member) return {};
  const int joints = member->numberOfConnectJoints();
  return QStringLiteral("The primary member is the mark's: its material, length and crops serve every joint of %1 "
                        "(%2), and a change here designs each of them again.")
      .arg(member->markName(), joints == 1 ? QStringLiteral("1 joint") : QStringLiteral("%1 joints").arg(joints));
}

QString ConnectDeleteJointQuestion(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint) {
  return QStringLiteral("Are you sure you wish to delete the connection joint \"%1\" of %2?\n\n"
                        "(See Set>System>Preferences>General to remove this prompt)")
      .arg(joint ? joint->name() : QString(), member ? member->markName() : QString());
}

QString ConnectMarkCountText(int count) { return ImportMarkCountText(count, false); }

QString ConnectMarkHint(const ZoziRuvururMemberClass* member, int stateIndex) {
  if (!member) return {};
  return member->markName() + QStringLiteral(", ") + member->description() + MarkStateHintText(stateIndex);
}

// Any position other than pt_Top takes the second name, and a missing joint is named as a simple
// one: a web joint at pt_Top is "Front", no joint at pt_Top is "Cap".
QString ConnectPositionTypeName(const ZoziRuvururJointClass* joint, int position) {
  const JointTypeSet type = joint ? joint->jointType() : jt_Simple;
  const bool first = position == pt_Top;
  if (type == jt_Flange) return first ? QStringLiteral("Left") : QStringLiteral("Right");
  if (type == jt_Web) return first ? QStringLiteral("Front") : QStringLiteral("Back");
  return first ? QStringLiteral("Cap") : QStringLiteral("Base");
}

// The type number indexes the list directly, so the order must follow the joint type values; a
// number outside 0 to 4 gives an empty string.
QString ConnectJointTypeName(int type) {
  static const char* const names[] = {"Simple", "Apex Square", "Apex Equal", "Flange", "Web"};
  return type >= 0 && type < 5 ? QString::fromLatin1(names[type]) : QString();
}

TConnectMenuEnabling ConnectMenuEnabling(const ZoziRuvururModelClass* model) {
  TConnectMenuEnabling m;
  const bool marks = model && model->numberOfMembers() > 0;
  m.printMenus = marks;
  m.replaceMaterial = marks;
  m.updateMissing = model && model->hasMissingData();
  return m;
}

bool ConnectJobHasMissingData(const VeskModelClass* job) {
  if (!job) return false;
  for (const VeskCommonBaseModelClass* m : {job->bracingModel(), job->compModel(), job->connectModel()})
    if (m && m->hasMissingData()) return true;
  return false;
}

bool TConnectJointGridEdits::Editable(const ZoziRuvururMemberClass* member) const {
  return member && !member->locked();
}

// The undo value must be taken before the change and the redo value after it, or the step would
// restore the wrong state. A step is recorded whatever the change does, so callers have to filter
// out edits that would change nothing. Without an undo list the change still runs, unrecorded.
template <class F>
void TConnectJointGridEdits::Record(F&& change) {
  if (!p_Undo) {
    change();
    return;
  }
  auto* c = p_Undo->DoCommand(std::make_unique<ZoziRuvururEditorsCommand>(p_Job, urest_ConnectMember), p_Limit);
  c->SetUndoValue(p_Job);
  change();
  c->SetRedoValue(p_Job);
}

// Asking for the type the joint already has returns false and leaves no undo step. Otherwise the
// type goes in first, so that section data, default materials, FixUp and fitting all work on the
// joint as its new type, and the whole chain is undone as one step.
bool TConnectJointGridEdits::ChangeJointType(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint,
                                             JointTypeSet type) {
  if (!Editable(member) || !joint || joint->jointType() == type) return false;
  Record([&] {
    joint->setJointType(type);
    member->UpdateJointSteelDataFromComp(joint);
    joint->UpdateDefaultMaterialData(p_Settings);
    joint->FixUp();
    // The new type's defaults fit the joint's sections, as a new joint's do.
    FitNewConnectJoint(member, joint, p_Settings);
  });
  return true;
}

bool TConnectJointGridEdits::SetJointVisible(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint,
                                             bool visible) {
  if (!Editable(member) || !joint || joint->visible() == visible) return false;
  Record([&] { joint->setVisible(visible); });
  return true;
}

bool TConnectJointGridEdits::SetAllJointsVisible(ZoziRuvururMemberClass* member, bool visible) {
  if (!Editable(member) || member->numberOfConnectJoints() == 0) return false;
  Record([&] {
    for (int i = 1; i <= member->numberOfConnectJoints(); ++i) member->GetConnectJoint(i)->setVisible(visible);
  });
  return true;
}

// With copy set, the new joint takes the current joint's properties; otherwise it starts from
// default materials, a free end where there is one, and fitted sizes. Returns null, with nothing
// recorded, when the member cannot be edited or there is no current joint to copy.
ZoziRuvururJointClass* TConnectJointGridEdits::AddJoint(ZoziRuvururMemberClass* member, bool copy) {
  if (!Editable(member)) return nullptr;
  ZoziRuvururJointClass* source = copy ? member->currentConnectJoint() : nullptr;
  if (copy && !source) return nullptr;
  ZoziRuvururJointClass* joint = nullptr;
  Record([&] {
    // The name is chosen before the new joint joins the list, so that it
    // takes the lowest number no other joint holds.
    const QString name = member->GetNextConnectJointName(QStringLiteral("Connection joint"));
    joint = member->CreateAndAddConnectJoint();
    if (source) source->PastePropertiesTo(joint, false);
    joint->setName(name);
    if (!source) joint->UpdateDefaultMaterialData(p_Settings);
    // A member takes one cap and one base joint: a new one goes to the end
    // no other joint of that kind holds, so adding it undesigns nothing.
    if (!source) {
      const auto capOrBase = [](const ZoziRuvururJointClass* j) {
        return j->jointType() == jt_Simple || j->jointType() == jt_ApexSquare || j->jointType() == jt_ApexEqual;
      };
      // The new joint is already in the member's list and would find its own end taken, so the
      // search leaves it out. Flange and web joints do not count, as their positions are not cap
      // and base.
      const auto taken = [&](PositionTypeSet end) {
        for (int i = 1; i <= member->numberOfConnectJoints(); ++i) {
          const ZoziRuvururJointClass* other = member->GetConnectJoint(i);
          if (other != joint && capOrBase(other) && other->positionType() == end) return true;
        }
        return false;
      };
      // If a cap joint exists and the new one also starts at pt_Top, it moves to pt_Bottom when
      // that is free. With both ends taken it stays where it was.
      if (capOrBase(joint) && taken(joint->positionType())) {
        const PositionTypeSet other = joint->positionType() == pt_Top ? pt_Bottom : pt_Top;
        if (!taken(other)) joint->setPositionType(other);
      }
    }
    joint->FixUp();
    // A new joint's plates and bolts fit its sections before anything is typed.
    if (!source) FitNewConnectJoint(member, joint, p_Settings);
    if (source && p_Job) {
      if (const std::unique_ptr<IVeskCompReadModel> reader = ReadCompModel(p_Job->compModel()))
        member->UpdateMaterialData(reader.get());
    }
    member->setCurrentConnectJoint(joint);
  });
  return joint;
}

bool TConnectJointGridEdits::DeleteJoint(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint) {
  if (!Editable(member) || !joint) return false;
  int row = 0;
  // The joint's place, counted from 1, is found before removal because it decides which joint
  // becomes current. A joint not in this member's list leaves row at 0, and nothing is recorded.
  for (int i = 1; i <= member->numberOfConnectJoints(); ++i)
    if (member->GetConnectJoint(i) == joint) row = i;
  if (row == 0) return false;
  Record([&] {
    member->RemoveConnectJoint(joint);
    const int n = member->numberOfConnectJoints();
    // Of three joints, deleting the second makes the former third current, deleting the third
    // makes the second current, and deleting an only joint leaves none.
    member->setCurrentConnectJoint(n == 0 ? nullptr : member->GetConnectJoint(row <= n ? row : n));
  });
  return true;
}

// Neither this nor SetNote asks about the lock, so a locked member's texts can still be edited.
// Equal text returns false and adds no undo step.
bool TConnectJointGridEdits::SetDescription(ZoziRuvururMemberClass* member, const QString& text) {
  if (!member || member->description() == text) return false;
  Record([&] { member->setDescription(text); });
  return true;
}

bool TConnectJointGridEdits::SetNote(ZoziRuvururMemberClass* member, const QString& encodedNote) {
  if (!member || member->note() == encodedNote) return false;
  Record([&] { member->setNote(encodedNote); });
  return true;
}

// The group codes 60, 30, 31, 59, 55 and 46 are tried in that order and the first one present
// decides, so reordering the blocks changes the page shown. Codes inside a group narrow it down:
// 31 with 63 gives RafterCapColumnBolt, and 65 on top of those gives RafterCapRafterBolt. A group
// code alone falls to the last return of its block.
TConnectFailedPage ConnectFailedPage(const VeskInputCheckSet& codes) {
  using P = TConnectFailedPage;
  const auto has = [&codes](int code) { return codes.Contains(code); };
  if (has(60)) return P::Design;
  if (has(30)) return has(35) ? P::ColumnHaunch : has(42) ? P::ColumnEndPlate : P::ColumnMaterial;
  if (has(31)) {
    if (has(32)) return P::RafterDesign;
    if (has(34)) return P::RafterHaunch;
    if (has(43)) return P::RafterEndPlate;
    if (has(63)) return has(65) ? P::RafterCapRafterBolt : P::RafterCapColumnBolt;
    if (has(62)) return P::RafterCapWeld;
    if (has(61)) return P::RafterCapPlate;
    return P::RafterMaterial;
  }
  if (has(59)) {
    if (has(42)) return P::ColumnEndPlate;
    if (has(43)) return P::RafterEndPlate;
    if (has(40)) return P::TopBolt;
    if (has(41)) return P::BottomBolt;
    if (has(44)) return P::DoublerPlate;
    return P::Stiffener;
  }
  if (has(55)) {
    if (has(56)) return P::WeldsColumn;
    if (has(36)) return P::WeldsColumnHaunch;
    if (has(57)) return P::WeldsRafter;
    if (has(58)) return P::WeldsRafterHaunch;
    return P::Welds;
  }
  if (has(46)) {
    if (has(47)) return P::CleatDesign;
    if (has(48)) return P::CleatMaterial;
    if (has(49)) return P::CleatWeld;
    if (has(52)) return has(53) ? P::CleatColumnBolt : P::CleatRafterBolt;
    return P::CleatMaterial;
  }
  return P::None;
}

// 40 and 41 count only together with 37 or 38: 37 with 40 gives 1, 38 with 41 gives 2, and 40
// alone gives 0. When both 40 and 41 are present, the first group wins.
int ConnectFailedBoltGroup(const VeskInputCheckSet& codes) {
  if (!codes.ContainsAny({37, 38})) return 0;
  if (codes.Contains(40)) return 1;
  if (codes.Contains(41)) return 2;
  return 0;
}

bool ConnectDesignCasesShown(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint) {
  return member && joint && member->calculated() && member->NumberOfDataFromCompForJointToApply(joint) > 0;
}

QList<TConnectDesignCaseRow> ConnectDesignCaseRows(const ZoziRuvururMemberClass* member,
                                                   const ZoziRuvururJointClass* joint, int& current) {
  current = 1;
  QList<TConnectDesignCaseRow> rows;
  if (!ConnectDesignCasesShown(member, joint)) return rows;
  for (int i = 1; i <= member->numberOfDataFromComp(); ++i) {
    const JointSteelDataFromCompClass* entry = member->GetDataFromComp(i);
    if (!entry->ApplyForJoint(joint)) continue;
    // Rows count only the entries that apply, so they can differ from i. If the second of three
    // entries does not apply, entries 1 and 3 become rows 1 and 2, and the critical mark, rating
    // and current case all go by these numbers.
    const int row = int(rows.size()) + 1;
    TConnectDesignCaseRow r;
    r.critical = row == joint->criticalCase() ? QStringLiteral("*") : QString();
    // A rated row reads like "2, (0.87)"; one without a factor keeps the bare number.
    r.ratio = QString::number(row);
    // A case is only rated once the critical one was searched for.
    if (const ZoziRuvururCriticalFactorsClass* f = joint->GetCriticalStressFactor(row))
      r.ratio += std::isfinite(f->stressRatio()) ? QStringLiteral(", (%1)").arg(f->stressRatio(), 0, 'f', 2)
                                                 : QStringLiteral(", (not checked)");
    r.columnMark = entry->columnSteelData()->markName();
    if (const RafterSteelDataFromCompClass* link = entry->FindRafterSteelDataForJoint(joint))
      r.rafterMark = link->markName();
    if (row == joint->currentCriticalCase()) current = row;
    rows.append(r);
  }
  return rows;
}

// row is the number given by ConnectDesignCaseRows, not an index into the member's entries. With
// two applying entries, 0 and 3 return false and leave the joint untouched.
bool PickConnectDesignCase(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint, int row) {
  if (!ConnectDesignCasesShown(member, joint) || row < 1 || row > member->NumberOfDataFromCompForJointToApply(joint))
    return false;
  joint->SetToCalculate();
  joint->setCurrentCriticalCase(row);
  joint->setCalculateCriticalCase(true);
  return true;
}

// False can mean no member, a calculation on hold, or the design's own result. On hold, the
// earlier input errors and codes are cleared first, so none of them linger beside a member that
// was not designed.
bool CalculateConnectMember(QObject* owner, ZoziRuvururMemberClass* member, VeskSystemDataClass* settings) {
  if (!member) return false;
  if (settings && settings->systemData.HoldCalculation) {
    ClearInputErrors();
    InputValidationCodes.Clear();
    member->setValidateEntries(true);
    HoldConnectMember(member);
    return false;
  }
  return DesignConnectMember(owner, member, settings, settings && settings->systemData.ShowValidationError);
}

QStringList TConnectJointGridEdits::AutoFix(QObject* owner, ZoziRuvururMemberClass* member) {
  QStringList lines;
  if (!Editable(member) || !member->currentConnectJoint()) return lines;
  // The correction is recorded only when it changed something.
  if (p_Undo) p_Undo->SetMark();
  // The mark is set before this command is added, because only the lines filled in by the
  // validation tell whether anything changed.
  Record([&] {
    member->setValidateEntries(true);
    ValidateConnectEntries(owner, member, p_Settings, false, true, &lines);
  });
  // all_of is also true for an empty list, so a run that reports nothing drops its command just
  // like one where every line says not changed. A single changed line keeps it.
  if (p_Undo) {
    if (std::all_of(lines.begin(), lines.end(), IsConnectNotChangedLine))
      p_Undo->TruncateToMark();
    else
      p_Undo->ReleaseMark();
  }
  return lines;
}

// Beyond what AutoFix tests itself, this asks for the right to edit and for at least one code from
// a check.
bool ConnectAutoFixEnabled(const ZoziRuvururMemberClass* member, bool canEditMember, const VeskInputCheckSet& codes) {
  return canEditMember && member && !member->locked() && member->currentConnectJoint() && !codes.IsEmpty();
}

QString ConnectAutoFixMessage(const ZoziRuvururMemberClass* member, const QStringList& lines) {
  if (!member || lines.isEmpty()) return QString();
  const ZoziRuvururJointClass* joint = member->currentConnectJoint();
  const QString head = member->markName() + QStringLiteral(" - ") + (joint ? joint->name() : QString());
  QString changed, left;
  for (const QString& line : lines) (IsConnectNotChangedLine(line) ? left : changed) += line + QStringLiteral("\r\n");
  QString text;
  // The mark and joint heading is written once: it opens the changed part if there is one, and
  // otherwise the part for what is left.
  if (!changed.isEmpty()) text = head + QStringLiteral(" - Properties have been changed: \r\n") + changed;
  // What it could not correct, with the check's reason.
  if (!left.isEmpty())
    text += (text.isEmpty() ? head + QStringLiteral(" - ") : QString()) +
            QStringLiteral("Auto fix could not correct: \r\n") + left;
  return text;
}

// The first flag is set for both scopes wider than the current joint, the second only for
// AllMembers. A value outside the three gives a default TConnectPrintCommand.
TConnectPrintCommand ConnectPrintCommand(TConnectPrintScope scope) {
  switch (scope) {
    case TConnectPrintScope::AllMembers:
      return {true, true};
    case TConnectPrintScope::AllJoints:
      return {true, false};
    case TConnectPrintScope::CurrentJoint:
      return {false, false};
  }
  return {};
}
