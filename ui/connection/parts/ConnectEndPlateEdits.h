#pragma once
// The end plate frame of a joint without its window: the column end plate
// or the rafter end plate, its shape and what shows with it, its spin
// edits and entries, and its three weld flags.
#include "ConnectPartEdits.h"
#include "ConnectionPartTypes.h"

class EndPlateDataClass;
class ZoziRuvururSystemDataClass;

class TConnectEndPlateEdits : public TConnectPartEdits {
 public:
  void setColumnEndPlate(bool column) { p_Column = column; }
  bool columnEndPlate() const { return p_Column; }
  // The default weld a plate takes when it is welded to the column.
  void setConnectSettings(const ZoziRuvururSystemDataClass* settings) { p_Settings = settings; }
  EndPlateDataClass* plate() const;
  // The weld frame's type: the column end plate's weld, or the rafter's.
  JointElementTypeSet weldEditType() const { return p_Column ? jet_ColumnEndPlateWeld : jet_RafterEndPlateWeld; }

  // The column's and the rafter's descriptions, read again here; the
  // messages and captions use the last ones read.
  void RefreshDescription();
  QString columnText() const { return p_ColumnText; }
  QString rafterText() const { return p_RafterText; }
  // "Weld end plate to ", "Weld side to ", "Weld end to " and the column.
  QString weldToColumnCaption() const;
  QString weldSideToColumnCaption() const;
  QString weldEndToColumnCaption() const;

  // ---- what shows ----
  // A simple joint's circular plate: a diameter in place of the width, no
  // extensions and no end welds.
  bool circular() const;
  bool widthShown() const { return !circular(); }
  bool diameterShown() const { return circular(); }
  bool extensionsEnabled() const { return editable() && !circular(); }
  bool weldEndEnabled() const;
  // The side and end flags and the plate's weld are for a plate welded to
  // the column.
  bool weldPartsEnabled() const;

  // ---- changes ----
  std::function<void()> onSetTabVisible;
  void ChooseShape(PlateShapeTypeSet shape);
  enum Spin { Width, TopExtension, BottomExtension, Thickness };
  static void SpinLimits(Spin spin, int& low, int& high);
  SpinField SpinFieldOf(int field) const override;
  enum Entry { Diameter, YieldStress };
  TVeskNumberRule RuleOf(Entry entry) const;
  std::int32_t Shown(Entry entry) const;
  TVeskNumberRule::Exit LeaveEntry(Entry entry, const QString& text);
  enum Flag { WeldToColumn, WeldSideToColumn, WeldEndToColumn };
  bool flag(Flag f) const;
  // The rafter plate's flags have value kinds; the column plate's have
  // none: each click records the whole member, so undo restores the flag
  // of the plate clicked and leaves the other plate as it was.
  void SetFlag(Flag f, bool on);

 private:
  bool p_Column = true;
  const ZoziRuvururSystemDataClass* p_Settings = nullptr;
  QString p_ColumnText, p_RafterText;
};
