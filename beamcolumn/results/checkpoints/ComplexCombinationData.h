#pragma once
// The complex lateral-buckling analysis of one load combination at a check
// point.
#include "VeskObject.h"
#include "VeskResultRecordPool.h"

struct ComplexCombinationDataSaveDataType {
  std::int32_t recordSize = 0;
  double Lay = 0;
  double Mcr[2] = {}, H1[2] = {};  // 1 and 2
  double H2 = 0, H3 = 0, MLocCrit = 0, S1E61 = 0, S1E63 = 0, S1C9 = 0;
  bool S1C9Fail = false;
  double S1E66 = 0, LM = 0, HM = 0, Yo = 0, Yh = 0, Lao = 0, LD = 0, HD = 0;
  bool LoadAppliedTensionFace = false;
};

class ComplexCombinationDataClass : public VeskObjectClass {
  VESK_CLASS(ComplexCombinationDataClass)
  VESK_POOLED_RECORD
 public:
  explicit ComplexCombinationDataClass(VeskObjectClass* parent);

  // i 1 or 2; otherwise 0 is read and nothing written.
  double GetMcr(int i) const;
  void SetMcr(int i, double value);
  double GetH1(int i) const;
  void SetH1(int i, double value);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  ComplexCombinationDataSaveDataType complexData;
};
