#pragma once
// The weld frames of a joint without their windows: which weld an edit
// type names and the kinds it records, whether its apply flag shows, the
// size by spin edit (1 to 20 mm), and which groups a pair frame shows.
#include <QList>
#include <memory>

#include "ConnectPartEdits.h"
#include "VeskLibraryItemWatch.h"
#include "ConnectionPartTypes.h"

class VeskWeldClass;
class WeldDataClass;

class TConnectWeldDataEdits : public TConnectPartEdits {
 public:
  void setEditType(JointElementTypeSet type) { p_EditType = type; }
  JointElementTypeSet editType() const { return p_EditType; }
  // The column's welds are the member's, shared by its joints; the flags
  // that apply them are each joint's.
  WeldDataClass* weldData() const;
  // End plate, cap plate and cleat welds cannot be switched off.
  bool applyShown() const;
  bool applied() const;
  static constexpr int kSizeLow = 1;
  static constexpr int kSizeHigh = 20;
  // The job's weld library in its order.
  QList<VeskWeldClass*> Welds() const;

  void ChooseWeld(VeskWeldClass* weld);
  void SetApplied(bool on);
  // The size spin edit (one field).
  SpinField SpinFieldOf(int field) const override;

  // A pair frame: the flange (or column) weld's type and the web (or
  // rafter) weld's; none for a type that is no pair.
  static bool PairTypes(JointElementTypeSet pair, JointElementTypeSet& first, JointElementTypeSet& second);
  // Which of a pair's groups show on the current joint: a cleat's by its
  // weld-to-column and weld-to-rafter flags, the others' flange group only
  // on a rectangular column end plate (the web group as it was). False
  // without a joint.
  static bool PairGroupsShown(const ZoziRuvururJointClass* joint, JointElementTypeSet pair, bool& first,
                              bool& second);

  // Every weld of the joint a frame can edit, the column's included.
  static QList<WeldDataClass*> AllWelds(const ZoziRuvururMemberClass& member, const ZoziRuvururJointClass& joint);

  // ---- the weld library editor ("Properties") ----
  // Before it opens: every weld link kept by name, and this frame's weld
  // name as the undo value of what is chosen in it.
  void BeforeLibraryEditor();
  // After it closed. OK: links to welds it freed are found again by name,
  // the weld chosen in it becomes this frame's as one command and every
  // member reacts to the changed library, then the event. Any other close:
  // every link is found again by name.
  void AfterLibraryEditor(bool ok, VeskWeldClass* weld);
  // After the weld editor, however it closed: the other weld frames' lists
  // are stale (after a Cancel they hold freed welds).
  std::function<void()> onRefreshWelds;

  struct Row;

 private:
  static const Row* Rows(int& count);
  const Row* RowOf() const;
  QString p_NameBeforeLibrary;
  // The library items freed while its editor is open.
  std::unique_ptr<VeskLibraryItemWatch> p_LibraryWatch;
  JointElementTypeSet p_EditType = jet_StiffenerWeld;
};
