#pragma once
// The doubler plate and stiffener frames of a joint without their windows:
// their spin edits, the yield stress entry (10 to 1000 MPa) and the flags.
#include "ConnectPartEdits.h"

class DoublerPlateDataClass;
class StiffenerDataClass;

class TConnectDoublerPlateEdits : public TConnectPartEdits {
 public:
  void setDoublerPlateTop(bool top) { p_Top = top; }
  DoublerPlateDataClass* plate() const;
  enum Spin { Thickness, PlateLength };
  static void SpinLimits(Spin spin, int& low, int& high);
  SpinField SpinFieldOf(int field) const override;
  TVeskNumberRule yieldStressRule() const;
  std::int32_t yieldStressShown() const;
  TVeskNumberRule::Exit LeaveYieldStress(const QString& text);
  bool applied() const;
  void SetApplied(bool on);

 private:
  bool p_Top = true;
};

// The three stiffener frames of the editor's pages edit the one stiffener
// data of the current joint.
class TConnectStiffenerEdits : public TConnectPartEdits {
 public:
  StiffenerDataClass* stiffener() const;
  enum Spin { Outstand, Thickness };
  static void SpinLimits(Spin spin, int& low, int& high);
  SpinField SpinFieldOf(int field) const override;
  static TVeskNumberRule yieldStressRule();
  std::int32_t yieldStressShown() const;
  TVeskNumberRule::Exit LeaveYieldStress(const QString& text);
  enum Flag { ApplyTop, KeepTopHorizontal, ApplyDiagonal, ApplyBottom, KeepBottomHorizontal };
  bool flag(Flag f) const;
  void SetFlag(Flag f, bool on);
};
