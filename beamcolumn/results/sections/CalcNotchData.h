#pragma once
// The values of one notch's timber check: the axis keeps one per applied
// notch, and each combination result at the notch a copy of it.
#include "VeskCompMemberNotch.h"  // NotchTypeSet
#include "VeskObject.h"
#include "VeskResultRecordPool.h"

struct CalcNotchDataSaveDataType {
  std::int32_t recordSize = 0;
  NotchTypeSet NotchType = nt_Birdsmouth;
  VeskFixedText<8> NotchLabel{};
  bool ApplyOnTop = false, Closing = false;
  // Location < 0: the notch is not placed and gets no check point.
  double Depth = 0, Location = 0, Length = 0;
  double Zxx = 0, Area = 0, Slope = 0;
  double G40fm = 0, PR = 0, DF = 0, g40 = 0, g45 = 0, g47 = 0, g50 = 0, k9 = 0;
  double Fb_n = 0, Fs_n = 0, Pb_n = 0, Pc_n = 0, Fc_n = 0, Ps_n = 0, Fsj_b = 0, Fb_Fs = 0, FS_BMouth = 0;
  double K12min = 0, f_F = 0, Fbf = 0;
  double OHLength = 0;
  bool InMiddleThird = false;
  double Ex = 0, Fbx = 0, Fcx = 0, Ftx = 0;
  bool ApplyFbx = false, ApplyFcx = false, ApplyFtx = false, IsWallStud = false;
};

class CalcNotchDataClass : public VeskObjectClass {
  VESK_CLASS(CalcNotchDataClass)
  VESK_POOLED_RECORD
 public:
  explicit CalcNotchDataClass(VeskObjectClass* parent);

  QString notchLabel() const { return notchData.NotchLabel.ToString(); }
  void setNotchLabel(const QString& value) { VeskStoreText(notchData.NotchLabel, value); }

  // Copies the notch and its check values; the target keeps its own
  // Closing, Slope, G40fm, PR, DF and g45, which each combination works out.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  CalcNotchDataSaveDataType notchData;
};

class CalcNotchDataListClass : public VeskOwningList<CalcNotchDataClass> {};
