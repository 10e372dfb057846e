#pragma once
// What the connection input editor shows and allows for the current member
// and joint, without widgets: the pages a joint needs, their captions, the
// enabling of the joint grid and its actions, the mark texts and the
// window's menu enabling. The grid's joint edits record one member
// snapshot each on the controller given.
#include <QString>
#include <QStringList>

#include "ConnectionPartTypes.h"

class QObject;
class TController;
class VeskModelClass;
class VeskSystemDataClass;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;
class ZoziRuvururModelClass;

// Pages and sub-pages of the part pages; Column with its Design and
// Material pages always shows.
struct TConnectPageVisibility {
  bool design = false;
  bool columnHaunch = false;
  bool rafter = false;
  bool rafterHaunch = false;
  bool capPlate = false;
  bool capBolt = false;
  bool capWeld = false;
  bool capColumnBolt = false;
  bool capRafterBolt = false;
  bool capColumnWeld = false;
  bool capRafterWeld = false;
  bool cleat = false;
  bool cleatBolt = false;
  bool cleatColumnBolt = false;
  bool cleatRafterBolt = false;
  bool cleatWeld = false;
  bool jointItems = false;
  bool columnEndPlate = false;
  bool rafterEndPlate = false;
  bool bolts = false;
  bool topBolt = false;
  bool bottomBolt = false;
  bool doublerPlate = false;
  bool stiffener = false;
  bool welds = false;
  bool weldsColumn = false;
  bool weldsColumnHaunch = false;
  bool weldsRafter = false;
  bool weldsRafterHaunch = false;
  bool weldsStiffener = false;
  // The caption of the first bolt page: " Bolts " when it is the only one.
  QString topBoltCaption = QStringLiteral(" Top bolt ");
  QString bottomBoltCaption = QStringLiteral(" Bottom bolt ");
};

// The pages of the joint (none but Column without one).
TConnectPageVisibility ConnectPageVisibility(const ZoziRuvururJointClass* joint);

// Captions taken from the column's (C) and the joint rafter's (R)
// descriptions.
struct TConnectPageCaptions {
  QString column, columnEndPlate, columnHaunchWeld;
  QString rafter, rafterEndPlate, rafterHaunchWeld;
  QString capColumnLength, capRafterLength;
  QString capColumnBolts, capRafterBolts;
  QString capColumnWeld, capRafterWeld;
  QString designColumnMark, designRafterMark;
};
TConnectPageCaptions ConnectPageCaptions(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint);

// Enabling of the joint grid and its actions; canEditMember is the base
// editor's rule (a current mark that is the one selected in the list).
struct TConnectJointEnabling {
  bool editable = false;  // a current mark, not locked
  bool grid = false;
  bool add = false;
  bool copy = false;
  bool remove = false;
  bool selectAll = false;
  bool supportControls = false;  // a simple joint's support material entries
};
TConnectJointEnabling ConnectJointEnabling(const ZoziRuvururMemberClass* member, bool canEditMember);

// "No mark", the mark name, or the mark name, " - " and the joint name.
QString ConnectMarkCaption(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint);
// What the primary member's pages say of it: the mark's own, shared by
// every joint of the mark; empty without a mark.
QString ConnectPrimaryNote(const ZoziRuvururMemberClass* member);
// The question before a joint is deleted, naming it and its mark.
QString ConnectDeleteJointQuestion(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint);
// "0 Marks In Current Job", "1 Mark In Current Job", ...
QString ConnectMarkCountText(int count);
// The mark's name, ", ", its description and the phrase of its status
// index; empty without a mark.
QString ConnectMarkHint(const ZoziRuvururMemberClass* member, int stateIndex);
// "Left"/"Right" on a flange joint, "Front"/"Back" on a web joint, "Cap"/
// "Base" otherwise and without a joint.
QString ConnectPositionTypeName(const ZoziRuvururJointClass* joint, int position);
// "Simple", "Apex Square", "Apex Equal", "Flange", "Web".
QString ConnectJointTypeName(int type);

// The page that shows the part whose check failed, by the codes the
// validation recorded: the first main code present (60 Design, 30 Column,
// 31 Rafter, 59 Joint items, 55 Welds, 46 Cleat) decides, the further
// codes pick its sub-page. None: the pages stay.
enum class TConnectFailedPage {
  None,
  Design,
  ColumnHaunch,
  ColumnMaterial,
  ColumnEndPlate,
  RafterDesign,
  RafterHaunch,
  RafterEndPlate,
  RafterCapColumnBolt,
  RafterCapRafterBolt,
  RafterCapWeld,
  RafterCapPlate,
  RafterMaterial,
  TopBolt,
  BottomBolt,
  DoublerPlate,
  Stiffener,
  Welds,  // the Welds page, its sub-page as it was
  WeldsColumn,
  WeldsColumnHaunch,
  WeldsRafter,
  WeldsRafterHaunch,
  CleatDesign,
  CleatMaterial,
  CleatWeld,
  CleatColumnBolt,
  CleatRafterBolt,
};
TConnectFailedPage ConnectFailedPage(const class VeskInputCheckSet& codes);
// The bolt group editor to open after a held calculation: 1 the top bolts
// (codes 40 and 37 or 38), 2 the bottom bolts (41 and 37 or 38), else 0.
int ConnectFailedBoltGroup(const VeskInputCheckSet& codes);

// The current member calculated as the editor does after every entry: both
// code sets emptied; held (results cleared, code 66, status held) when the
// settings hold calculations or the entries fail their checks (told when
// the settings show validation errors); designed otherwise. True when
// designed.
bool CalculateConnectMember(QObject* owner, ZoziRuvururMemberClass* member, VeskSystemDataClass* settings);

// The grid of design cases: one row per entry taken from beam/column
// members that applies to the joint, in the member's order. Shown for a
// joint of a calculated member that has such an entry.
struct TConnectDesignCaseRow {
  QString critical;  // "*" on the joint's critical case
  QString ratio;     // "n, (0.81)"; the number alone before a ratio is known
  QString columnMark, rafterMark;
};
bool ConnectDesignCasesShown(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint);
// The rows, and in current the 1-based row of the case the joint shows
// (1 when none).
QList<TConnectDesignCaseRow> ConnectDesignCaseRows(const ZoziRuvururMemberClass* member,
                                                   const ZoziRuvururJointClass* joint, int& current);
// A picked row: the joint is to be designed on that case alone. False,
// with nothing changed, when the grid would not show or no such row is.
bool PickConnectDesignCase(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint, int row);

// "Auto fix up": a current joint of a member that can be edited, after a
// check that found problems (codes is the set the validation recorded).
bool ConnectAutoFixEnabled(const ZoziRuvururMemberClass* member, bool canEditMember, const VeskInputCheckSet& codes);
// Mark " - " joint " - Properties have been changed: " and each line on one
// of its own; empty without lines.
QString ConnectAutoFixMessage(const ZoziRuvururMemberClass* member, const QStringList& lines);

// What a print command sets before it prints: the module settings'
// PrintAllJoints and the print-all flag (every mark, calculated first).
enum class TConnectPrintScope { AllMembers, AllJoints, CurrentJoint };
struct TConnectPrintCommand {
  bool printAllJoints = false;
  bool printAll = false;
};
TConnectPrintCommand ConnectPrintCommand(TConnectPrintScope scope);

// The module window's menus.
struct TConnectMenuEnabling {
  bool printMenus = false;  // All members, All joints, Current joint
  bool replaceMaterial = false;
  bool updateMissing = false;
};
TConnectMenuEnabling ConnectMenuEnabling(const ZoziRuvururModelClass* model);
// The window reports missing data when the bracing, the beam/column or the
// connection model lacks library data.
bool ConnectJobHasMissingData(const VeskModelClass* job);

// The joint grid's edits on the member: each is one member snapshot on the
// controller (limit the settings' undo copies), nothing on a locked member.
// The mark's description and notes go the same way, locked or not.
class TConnectJointGridEdits {
 public:
  TConnectJointGridEdits(VeskModelClass* job, TController* undo, int undoLimit, const VeskSystemDataClass* settings)
      : p_Job(job), p_Undo(undo), p_Limit(undoLimit), p_Settings(settings) {}

  bool ChangeJointType(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint, JointTypeSet type);
  bool SetJointVisible(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint, bool visible);
  // Every joint of the member shown (hidden), as one step.
  bool SetAllJointsVisible(ZoziRuvururMemberClass* member, bool visible);
  // A new joint, or a copy of the member's current joint, named with the
  // lowest free "Connection joint n", made current.
  ZoziRuvururJointClass* AddJoint(ZoziRuvururMemberClass* member, bool copy);
  // The joint gone; the current joint becomes the one now in its row (the
  // next, else the last), none when the member has no joints left.
  bool DeleteJoint(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint);
  // The description, or the notes with their line breaks encoded: one step
  // when the text differs (letter case counts), nothing otherwise.
  bool SetDescription(ZoziRuvururMemberClass* member, const QString& text);
  bool SetNote(ZoziRuvururMemberClass* member, const QString& encodedNote);
  // The entries corrected as their checks suggest, one line for each
  // property changed; one step when anything changed, none otherwise.
  QStringList AutoFix(QObject* owner, ZoziRuvururMemberClass* member);

 private:
  bool Editable(const ZoziRuvururMemberClass* member) const;
  template <class F>
  void Record(F&& change);

  VeskModelClass* p_Job;
  TController* p_Undo;
  int p_Limit;
  const VeskSystemDataClass* p_Settings;
};
