#pragma once
// The results of a slab member's last calculation: loads, section values,
// stiffness and deflections of the last span case designed, the crack
// control mesh, and one record per span case with its moments, shears and
// capacities. Per metre width of slab; never written to the model file,
// only to snapshots.
#include "ZudoVevezoCalculationRecord.h"

#pragma pack(push, 4)
struct ZudoVevezoCalculationDataSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t Kla = 0;  // service-moment coefficients x 1000: first support,
  std::int32_t Klb = 0;  // second support,
  std::int32_t K2 = 0;   // mid-span
  double K3 = 0;         // deflection coefficient x 1000
  double ConcThick = 0;  // not computed
  std::int32_t SpanTyp = 0;  // 1 single span, 2 end span, 3 interior span
  std::int32_t MeshTop = 0;     // crack-control mesh designation (0: none)
  std::int32_t MeshBottom = 0;
  double Dls = 0;      // load for longitudinal shear, kPa
  double Dvs = 0;      // design load for vertical shear, kPa
  double Dcs = 0;      // composite slab depth, mm
  double TotalDL = 0;  // self weight and superimposed dead load, kPa
  double Df = 0;       // design load for bending, kPa
  double DefImm = 0;   // load for short-term deflection and service moments, kPa
  double DefTotF = 0;  // effective load for total deflection, kPa
  double DefTot = 0;   // total deflection, mm
  double DefInc = 0;   // incremental deflection, mm
  double DefIncF = 0;  // effective load for incremental deflection, kPa
  double Gamma = 0;    // stress-block factor
  double McrPos = 0;   // cracking moments, kNm
  double McrNeg = 0;
  double MsPos = 0;    // service moment at mid-span, kNm
  double IcrPos = 0;   // second moments of area, 10^6 mm4
  double IgPos = 0;
  double IcrNeg = 0;
  double IefaNeg = 0;  // over the first and second internal support (0: none)
  double IefbNeg = 0;
  double IgNeg = 0;
  double IefPos = 0;
  double Ec = 0;       // MPa
  double N = 0;        // modular ratio
  double Dn = 0;       // neutral-axis depth of the cracked negative section, mm
  double MsaNeg = 0;   // service moments at the internal supports, kNm
  double MsbNeg = 0;
  double Ief = 0;      // effective second moment of area of the span, 10^6 mm4
  double AstCrack = 0; // reinforcement area for crack control, mm2
  double AstNeg = 0;   // area of the top bars over internal supports, mm2
};
#pragma pack(pop)

class ZudoVevezoCalculationDataClass : public VeskObjectClass {
  VESK_CLASS(ZudoVevezoCalculationDataClass)
 public:
  explicit ZudoVevezoCalculationDataClass(VeskObjectClass* parent);
  ~ZudoVevezoCalculationDataClass() override;

  // The record of a span case 1 to 3; none for any other.
  ZudoVevezoCalculationRecordClass* GetData(int spanType) const;
  // The record of the current span case (SpanTyp).
  ZudoVevezoCalculationRecordClass* current() const { return GetData(calculationData.SpanTyp); }

  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  ZudoVevezoCalculationDataSaveDataType calculationData;

 private:
  ZudoVevezoCalculationRecordListClass p_RecordList;
  int p_RestoredRecords = 0;
};
