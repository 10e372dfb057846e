#pragma once
// The bolt frame of a joint without its window: which bolts its edit type
// chooses, the page its layout shows, the fixed lists, the library lists,
// the ranges of its entries and one command for each change.
#include <QList>
#include <memory>
#include <QStringList>
#include <vector>

#include "ConnectPartEdits.h"
#include "VeskLibraryItemWatch.h"
#include "ConnectionPartTypes.h"

class BoltDataClass;
class VeskBoltClass;
class VeskBoltCollectionClass;
class VeskBoltGroupClass;
class VeskBoltLengthClass;

class TConnectBoltDataEdits : public TConnectPartEdits {
 public:
  // Top and bottom bolts of the joint (a cleat keeps its column bolts in
  // the top ones, its rafter bolts in the bottom ones) or the bolts of a
  // cap plate side; any other type stands for the cap plate's rafter side.
  void setEditType(JointElementTypeSet type);
  JointElementTypeSet editType() const { return p_EditType; }
  BoltDataClass* boltData() const;

  // ---- what the frame shows ----
  enum class Page { Circ, Cleat, Other };
  // Cap plate bolts and cleats lay bolts out in rows and columns; a simple
  // joint on a circular column end plate on a circle. False without a
  // joint (the page stays as it was).
  bool ChoosePage(Page& page) const;
  // The gauge list of the standard arrangement: not on a circular plate.
  bool gaugeEnabled() const;
  static QStringList CountTypeNames();
  static const std::vector<int>& Gauges();
  static const std::vector<int>& Offsets();
  // The place of the stored value in its list; -1 when it is not there.
  int countTypeIndex() const;
  int gaugeIndex() const;
  int offsetIndex() const;
  // The job's bolt library in its order; the bolts of the chosen group and
  // the lengths of the chosen bolt, only the preferred ones (and the one
  // chosen) when asked.
  VeskBoltCollectionClass* library() const;
  QList<VeskBoltGroupClass*> Groups() const;
  QList<VeskBoltClass*> Bolts(bool preferredOnly) const;
  QList<VeskBoltLengthClass*> Lengths(bool preferredOnly) const;

  // ---- changes: one command each, then the event ----
  // A group chosen lets the bolts choose bolt and length in it: one undo
  // takes all three back.
  void ChooseGroup(VeskBoltGroupClass* group);
  void ChooseBolt(VeskBoltClass* bolt);
  void ChooseLength(VeskBoltLengthClass* length);
  void ChooseCountType(int index);
  void ChooseGauge(int index);
  void ChooseOffset(int index);
  void SetBoltHeadOnEP(bool on);

  enum Field { NumberOf, PCDiameter, NumberOfRow, NumberOfColumn, TopOffSet, SideOffSet, BoltSpacing };
  // What the entry shows: the stored value, or without bolts 4 for the
  // number of bolts and 0 for the others.
  std::int32_t Shown(Field field) const;
  static TVeskNumberRule RuleOf(Field field);
  // A typed entry left: taken as one command, or refused with the range
  // message (the stored value to be shown again); the event follows both.
  TVeskNumberRule::Exit LeaveEntry(Field field, const QString& text);
  // The kind an entry or a choice records for this frame's bolts.
  VeskUndoRedoEditTypeSet KindOf(Field field) const;

  // ---- the bolt library editor ("Properties") ----
  // Before it opens: every joint's links kept by name, and this frame's
  // names as the undo value of what is chosen in it.
  void BeforeLibraryEditor();
  // After it closed. OK: links to items it freed are found again by name,
  // the group and bolt chosen in it become this frame's as one command,
  // every member reacts to the changed library, then onRefreshBolts and
  // the event. Any other close: every link is found again by name and
  // onRefreshBolts, as the library's items are then new objects.
  void AfterLibraryEditor(bool ok, VeskBoltGroupClass* group, VeskBoltClass* bolt);
  // Tells the editor that the other bolt frames show stale lists.
  std::function<void()> onRefreshBolts;

 private:
  int Side() const;
  void RecordInteger(VeskUndoRedoEditTypeSet kind, std::int32_t (BoltDataClass::*get)() const,
                     void (BoltDataClass::*set)(std::int32_t), std::int32_t value);
  JointElementTypeSet p_EditType = jet_JointTopBolt;
  QString p_NamesBeforeLibrary;
  // The library items freed while its editor is open.
  std::unique_ptr<VeskLibraryItemWatch> p_LibraryWatch;
};
