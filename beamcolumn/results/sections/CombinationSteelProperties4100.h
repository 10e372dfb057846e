/*
 * Gathers the values of one combination's moment check in a public record and owns the stiffener
 * check beside it. The two are stored by separate routes: SaveIt and RestoreIt handle the record,
 * SaveItObjects and RestoreObject the stiffener. Most values are read and written directly in
 * steelData, while the texts and the values per combination have accessors that convert or check.
 */
#pragma once
// The AS 4100 member moment check of one load combination at a steel
// design check point, with the web stiffener check it owns.
#include <memory>

#include "VeskCompLoadTypes.h"  // kLoadCombinationCount
#include "VeskResultRecordPool.h"
#include "WebStiffner.h"

struct CombinationSteelProperties4100SaveDataType {
  std::int32_t recordSize = 0;
  double lam_b = 0;
  bool FLR = false;  // full lateral restraint
  double FLRChkCalcValue = 0;
  // A fixed-width text keeps the characters inside the record itself; a QString here would hold
  // only a pointer to them.
  str40 FLRcondition{};
  double foy = 0, foz = 0;
  double Ml = 0, Mr = 0, Ms = 0, M2 = 0, M3 = 0, M4 = 0, Moa = 0, Mob = 0, Mb_oh1 = 0, Mb_oh2 = 0;
  double Osoh = 0, Om = 0, Om1 = 0, Om2 = 0, Os = 0;
  double Kt = 0, Kl = 0, Kr = 0, Le = 0;
  double LBatLoc = 0, RBatLoc = 0;
  bool CheckShearBending = false;
  double Vvm = 0, VvmFact = 0;
  double Mrx = 0, Mox = 0, Mry = 0, Moy = 0, Ms_x = 0, Ms_y = 0;
  VeskFixedText<2> RestraintStr{};
  double LSB_L = 0, LSB_Lamba_d = 0, LSB_My = 0, LSB_Mc = 0, LSB_Mod = 0, LSB_GJe = 0, LSB_D1_tw = 0;
  double LSB_Ekv_fy = 0, LSB_PhiVv = 0, LSB_fc = 0, LSB_Zf = 0, LSB_Zc = 0, LSB_V_oVs = 0, LSB_MV_oMV = 0;
  // Go through GetLSB_M_oMs and SetLSB_M_oMs, which take a combination number and check it;
  // indexing the array directly has no such check.
  double LSB_M_oMs[kLoadCombinationCount] = {};
};

class CombinationSteelProperties4100Class : public VeskObjectClass {
  VESK_CLASS(CombinationSteelProperties4100Class)
  VESK_POOLED_RECORD
 public:
  explicit CombinationSteelProperties4100Class(VeskObjectClass* parent);
  ~CombinationSteelProperties4100Class() override;

  // The pointer is borrowed: do not delete it, and fetch it again after a restore, which may have
  // put another stiffener in place.
  WebStiffnerClass* webStiffner() const { return p_WebStiffner.get(); }
  // Combinations 1 .. 15; outside them 0 is read and nothing written.
  double GetLSB_M_oMs(int combination) const;
  void SetLSB_M_oMs(int combination, double value);
  // The restraint code of the segment's ends: two characters.
  QString RestraintStr() const { return steelData.RestraintStr.ToString(); }
  void setRestraintStr(const QString& value) { VeskStoreText(steelData.RestraintStr, value); }
  QString FLRcondition() const { return steelData.FLRcondition.ToString(); }
  void setFLRcondition(const QString& value) { VeskStoreText(steelData.FLRcondition, value); }

  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  CombinationSteelProperties4100SaveDataType steelData;

 private:
  // Sole owner of the stiffener, which also rules out an implicit copy of this class; copying
  // steelData alone leaves the stiffener behind.
  std::unique_ptr<WebStiffnerClass> p_WebStiffner;
};
