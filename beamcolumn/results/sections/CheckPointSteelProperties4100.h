#pragma once
// The AS 4100 section values of one steel design check point: slenderness
// with its limits, effective moduli, web shear and the axial capacities.
#include "VeskObject.h"
#include "VeskResultRecordPool.h"

struct CheckPointSteelProperties4100SaveDataType {
  std::int32_t recordSize = 0;
  double lams = 0, lamef = 0, lamew = 0, d_tF = 0, D_tW = 0;
  std::int32_t LES_F = 0, LES_W = 0, RSG = 0;
  double Ze = 0, Zexx = 0, Zeyy = 0, Atens = 0;
  std::int32_t PL1 = 0, YL1 = 0, Pl2 = 0, YL2 = 0, PL = 0, YL = 0;
  double Betam = 0, d_t_t_ratio = 0, Vw = 0, Vb = 0, Vv = 0, Ov = 0, Fvm = 0, Fva = 0;
  double Ns = 0, Ncx = 0, Ncy = 0, Nc = 0, Kf = 0, Kf_mod = 0, Bax = 0, Bay = 0, Bb = 0, Bcx = 0, Bcy = 0;
  double lamnx = 0, lamny = 0, etax = 0, etay = 0, lamx = 0, Lamy = 0, Xix = 0, Xiy = 0, Nt = 0;
};

class CheckPointSteelProperties4100Class : public VeskObjectClass {
  VESK_CLASS(CheckPointSteelProperties4100Class)
  VESK_POOLED_RECORD
 public:
  explicit CheckPointSteelProperties4100Class(VeskObjectClass* parent);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  CheckPointSteelProperties4100SaveDataType steelData;
};
