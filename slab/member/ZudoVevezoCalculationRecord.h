#pragma once
// The results of one span case of a slab design: 1 single span, 2 end span
// of a continuous slab, 3 interior span. Per metre width of slab.
#include "VeskObject.h"
#include "VeskObjectList.h"

#pragma pack(push, 4)
struct ZudoVevezoCalculationRecordSaveDataType {
  std::int32_t recordSize = 0;
  double MomPos = 0;     // positive moment capacity phi Muo, kNm
  double MomDesPos = 0;  // design positive moment M*+, kNm
  double MomDesNeg = 0;  // design negative moment M*- over the internal support, kNm
  double MomNeg = 0;     // negative moment capacity phi Muo-, kNm
  double Lb = 0;         // longitudinal shear parameter lb of the tables, mm
  double Vls = 0;        // longitudinal shear capacity, kN
  double VlsDes = 0;     // design longitudinal shear V*ls, kN
  double Vvs = 0;        // design vertical shear at the internal support, kN
  double AstBIIeff = 0;  // effective area of the decking sheet, mm2
  double Mup = 0;        // ultimate positive moment of the minimum-strength check, kNm
  double DPos = 0;       // effective depth used with the sheet, mm
  double KuPos = 0;      // neutral-axis parameter of the positive section
  double KuNeg = 0;      // neutral-axis parameter of the negative section
  double Vuc = 0;        // vertical shear capacity phi Vuc, kN
  double Beta = 0;       // size factor beta1 of the shear capacity
  // The case's service and deflection values. The results object keeps
  // those of the last case designed; the end span of a slab of three or
  // more spans has its deflection checked and reported from these.
  std::int32_t Kla = 0;
  std::int32_t Klb = 0;
  std::int32_t K2 = 0;
  double K3 = 0;
  double MsPos = 0;
  double IefPos = 0;
  double MsaNeg = 0;
  double MsbNeg = 0;
  double IefaNeg = 0;
  double IefbNeg = 0;
  double Ief = 0;
  double DefTot = 0;
  double DefInc = 0;
};
#pragma pack(pop)

class ZudoVevezoCalculationRecordClass : public VeskObjectClass {
  VESK_CLASS(ZudoVevezoCalculationRecordClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  ZudoVevezoCalculationRecordSaveDataType recordData;
};

class ZudoVevezoCalculationRecordListClass : public VeskOwningList<ZudoVevezoCalculationRecordClass> {};
