#pragma once
// The results of one reaction of a designed joint case: the design actions
// (N, N mm), the flange forces (N) and the stress ratio of every check, with
// the result lines the checks write.
#include <cstdint>
#include <cstring>

#include <QString>
#include <QStringList>

#include "ZoziRuvururResultInfo.h"

// What the largest ratio reads when a check left a value that is not a
// number: a fail, finite.
constexpr double kUnformedStressRatio = 999.0;

// What one bolted T-stub is (EN 1993-1-8 6.2.4): a bolt row alone, two rows
// as one group, an end plate's pair outside or inside the tension flange, a
// lone bolt on the web's line.
enum ConnectTStubKind : std::int32_t {
  tsk_None = 0,
  tsk_Row,      // a row alone
  tsk_EndRow,   // the row nearest the column's end, alone
  tsk_Group,    // two rows as one group
  tsk_Outside,  // an end plate's pair outside the tension flange
  tsk_Inside,   // its pair inside the flange
  tsk_Lone,     // a lone bolt
};
// What a web joint's column web took its capacity from: a form within its
// range, a lone bolt's fan, or, outside the forms' range, a mechanism whose
// load stands below the action and so proves the web fails.
enum ConnectWebBendingBy : std::int32_t {
  wbb_None = 0,      // not checked
  wbb_Patch,         // the rigid patch's form
  wbb_Plate,         // the transverse plate's form (a welded flange)
  wbb_Fans,          // the bolts' point-load fans, below the patch's form
  wbb_LoneFan,       // a lone bolt's fan
  wbb_FailsByFans,   // outside the forms' range: the bolts' fans stand below the action
  wbb_FailsByPatch,  // outside the forms' range: the patch's own mechanism does
};
// What the flange's capacity was taken from.
enum ConnectTStubTakenBy : std::int32_t {
  ttb_None = 0,          // no T-stub was worked
  ttb_TStub,             // the T-stubs (Table 6.4, or an end plate's Table 6.6)
  ttb_OwnLines,          // the column flange's own yield lines, below its T-stub
  ttb_Stiffened,         // the T-stubs beside the tension stiffener (Table 6.5)
  ttb_StiffenedOwnLines, // the flange's own yield lines to the stiffener
  ttb_Doubler,           // the T-stubs with the doubler plates behind (6.2.4.3)
};
// A bolted T-stub as its check took it (EN 1993-1-8 Table 6.2): the T-stubs
// of the pattern that governs (one, or two side by side), each with its
// three modes (kN), and the capacity the ratio took (kN). Where no prying
// develops the T-stub has no mode 2 and its mode 1 is 2 Mpl,1 / m.
// Both start as zero bytes, the padding after the kind and the flags too
// (every default is zero: tsk_None, ttb_None): a check builds them on the
// stack and copies them into a record whole, and a joint designed again
// must write the same snapshot bytes.
struct ConnectTStubTaken {
  struct Part {
    Part() { std::memset(static_cast<void*>(this), 0, sizeof(Part)); }
    Part(std::int32_t k, double m1, double m2, double m3, bool none) : Part() {
      kind = k;
      mode1 = m1;
      mode2 = m2;
      mode3 = m3;
      noPrying = none;
    }
    std::int32_t kind;
    double mode1, mode2, mode3;
    bool noPrying;
  };
  ConnectTStubTaken() { std::memset(static_cast<void*>(this), 0, sizeof(ConnectTStubTaken)); }
  Part parts[2];
  std::int32_t count;
  std::int32_t by;
  double capacity;
  // Every T-stub in mode 3: its bolts fail before the flange pries.
  bool boltsFirst;
};

struct ZoziRuvururCalculationRecordSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t MinWebWeldSize = 0;     // mm
  std::int32_t MinFlangeWeldSize = 0;  // mm
  double MinDesignMoment = 0;
  double MinDesignShear = 0;
  double MinDesignAxial = 0;
  double WebTension = 0;
  double BoltShear = 0;
  double FlangeWeld = 0;
  double WebWeld = 0;
  double BoltTension = 0;
  double EndPlateFlexure = 0;
  double EndPlateShear = 0;
  double ColumnWebTensStiffener = 0;
  double ColumnWebDiagStiffener = 0;
  double ColumnWebCompStiffener = 0;
  double StiffenedColTensFlange = 0;
  double StiffenedColDiagFlange = 0;
  bool ColumnWebCompStiffenerRequired = false;
  bool ColumnWebDiagStiffenerRequired = false;
  bool DoublePlatesRequired = false;
  bool StiffenerWeldCheckFail = false;
  bool TopBoltInTension = false;
  bool BottomBoltInTension = false;
  double ColumnFlangeTensLoad_NTF = 0;
  double ColumnFlangeCompLoad_Nfc = 0;
  double ColumnFlangeDiagLoad_Nfc = 0;
  double ColumnFlangeShearLoad_Vvc = 0;
  double ColumnStiffenerWeldStress = 0;
  double CapPlateTension = 0;
  double CapPlateColumnBoltShear = 0;
  double CapPlateColumnWeldShear = 0;
  double CapPlateRafterBoltShear = 0;
  double CapPlateRafterWeldShear = 0;
  double DesignMoment = 0;  // N mm
  bool IsMinMoment = false;
  double DesignAxial = 0;  // N
  bool IsMinAxial = false;
  double DesignShear = 0;  // N
  bool IsMinShear = false;
  bool IsStiffBasePlate = false;
  double PryingFactor = 0;
  double BoltBearing = 0;   // ply bearing of the bolts in shear
  double BoltCombined = 0;  // a group in shear and tension
  double CapPlateBearing = 0;  // ply bearing of the cap plate's bolts
  // The panel's diagonal stiffener is applied: it takes the panel shear.
  bool DiagonalStiffenerApplied = false;
  // The bolts in shear bear on no ply the joint knows: the bearing check was
  // not made, and BoltBearing is no ratio.
  bool BoltBearingNotChecked = false;
  // A tension stiffener is applied on the tension side: the stiffened
  // check stands in for the unstiffened column flange.
  bool TensionStiffenerApplied = false;
  // The applied diagonal stiffener under the panel shear the web cannot
  // carry (strut force, N, and its ratio).
  double DiagonalStiffenerForce = 0;
  double DiagonalStiffener = 0;
  // The column end plate of an apex or mitred knee joint.
  double ColumnEndPlateFlexure = 0;
  double ColumnEndPlateShear = 0;
  double ColumnEndPlateBearing = 0;
  double ColumnEndPlateFlangeWeld = 0;
  double ColumnEndPlateWebWeld = 0;
  // The column-side bolts of a cleat and their ply bearing (the rafter
  // side's are BoltShear and BoltBearing).
  double CleatColumnBoltShear = 0;
  double CleatColumnBoltBearing = 0;
  double CleatLegShear = 0;  // a cleat's leg in shear yield
  // A cleat's welds to the column and to the rafter, and the largest of its
  // bolted legs' net section in shear and block shear.
  double CleatColumnWeld = 0;
  double CleatRafterWeld = 0;
  double CleatLegNetShear = 0;
  double CleatLegBlockShear = 0;
  // The column web of a web joint bent out of its plane: its ratio, the
  // capacity it took (kN) and what gave it (ConnectWebBendingBy).
  double ColumnWebBending = 0;
  bool ColumnWebBendingChecked = false;
  double ColumnWebBendingCapacity = 0;
  std::int32_t ColumnWebBendingBy = 0;
  // The slip of friction-type bolts in shear, and whether every such group
  // was worked out.
  double BoltSlip = 0;
  bool BoltSlipChecked = false;
  // The welds of applied compression, diagonal and (bolted) tension
  // stiffeners to the flanges that load them.
  double CompStiffenerWelds = 0;
  double DiagStiffenerWelds = 0;
  double TensStiffenerWelds = 0;
  // A rectangular base plate in compression: the concrete under it and the
  // plate's bending over the bearing.
  double BasePlateBearing = 0;
  double BasePlateCompressionFlexure = 0;
  bool BasePlateCompressionChecked = false;
  // The rafter haunch's web welded to the rafter, the column haunch's to
  // the column.
  double RafterHaunchWeld = 0;
  bool RafterHaunchWeldChecked = false;
  double ColumnHaunchWeld = 0;
  bool ColumnHaunchWeldChecked = false;
  // The checks the joint needs that were not made (ConnectCheckNotMade bits).
  std::uint32_t ChecksNotMade = 0;
  // The face of a hollow column under the rafter's flanges: the face in
  // bending (and punching shear), and the rafter flange over the width the
  // face lets it carry.
  double ColumnFaceYield = 0;
  double ColumnFaceWidth = 0;
  bool ColumnFaceChecked = false;
  // A T-stub outside its range gave no ratio: the rows of the column flange
  // and of each end plate's flexure read not checked.
  bool ColumnFlangeNotChecked = false;
  bool EndPlateFlexureNotChecked = false;
  bool ColumnEndPlateFlexureNotChecked = false;
  // The bolts in tension as the ratio took them: the group's tension from
  // the flange force (NTF x BoltLeverDepth / BoltLever, N), the number of
  // bolts and one bolt's phi Ntf (N). PryingFactor is the factor it used.
  double BoltGroupTension = 0;
  double BoltLeverDepth = 0, BoltLever = 0;
  std::int32_t BoltsInTension = 0;
  double BoltTensionCapacity = 0;
  // The T-stubs of the column flange, the end plate (the column's on a
  // simple joint, else the rafter's) and an apex's column end plate.
  ConnectTStubTaken ColumnFlangeTStub;
  ConnectTStubTaken EndPlateTStub;
  ConnectTStubTaken ColumnEndPlateTStub;
};

// The checks a joint needs that the design does not make yet: each reads
// "not checked" and leaves the member "Not fully checked".
enum ConnectCheckNotMade : std::uint32_t {
  cnm_BasePlateBearing = 1u << 0,    // a rectangular base plate in compression
  cnm_BoltSlip = 1u << 1,            // 8.8/TF bolts in a friction joint (Cl 9.3.3)
  cnm_StiffenerWelds = 1u << 2,      // welds of compression and diagonal stiffeners
  cnm_HaunchWelds = 1u << 3,         // haunch to rafter welds
  cnm_CleatLeg = 1u << 4,            // the cleat leg's net section and block shear
  cnm_ColumnWebBending = 1u << 5,    // the column web under the bolt tension of a web joint
  cnm_CleatWelds = 1u << 6,          // a cleat leg welded to the column or the rafter
  cnm_ColumnFace = 1u << 7,          // the column under the rafter flanges where no form is built
  // A hollow face outside the range of its forms, each limit its own bit.
  cnm_FaceSlenderness = 1u << 8,
  cnm_FaceWidthRatio = 1u << 9,
  cnm_FaceYield = 1u << 10,
  cnm_FacePlate = 1u << 11,        // a bolted face plate beyond the walls and its welds to the face
  cnm_FaceFlangeWelds = 1u << 12,  // rafter flange welds to a face outside its forms' range
  // A yield-line or chord-face form outside its range, each limit its own
  // bit (ConnectFormLimits names them).
  cnm_FlangeTStubLever = 1u << 13,  // the column flange's bolts over the root or a stiffener's weld
  cnm_FlangeTStubEdge = 1u << 14,   // past the flange's edge or the column's end
  cnm_EndPlateBeside = 1u << 15,    // an end plate's bolts beside the flange
  cnm_EndPlateLever = 1u << 16,     // on the flange's or the web's weld
  cnm_EndPlateEdge = 1u << 17,      // past the plate's side or end
  cnm_WebPatchBeta = 1u << 18,      // a web joint's bolt patch: beta
  cnm_WebPatchAspect = 1u << 19,    // its length over its width
  cnm_WebPlateBeta = 1u << 20,      // a welded flange on a web: beta
  cnm_WebSlenderness = 1u << 21,    // the web's b0/tw
  cnm_WebYield = 1u << 22,          // the web's yield stress
  // Bolts into concrete: their anchorage there (the bolts' steel is checked).
  cnm_Anchorage = 1u << 23,
};
// The names of the checks a record lists as not made, in the report's words.
QStringList ConnectChecksNotMadeNames(std::uint32_t checks);

// A stress ratio of a record.
using ConnectRatioField = double ZoziRuvururCalculationRecordSaveDataType::*;
// The one rule of what decides a joint, which its status, pane, page and
// schedule all follow: whether the record's ratio counts in the joint's
// maximum. Every ratio a check writes counts, however large, but for two
// that are information once a stiffener stands in for them: the unstiffened
// column flange where a tension stiffener is applied (the stiffened check
// decides), and the bare panel where a diagonal stiffener is applied (its
// strut decides).
bool ConnectRatioCounts(const ZoziRuvururCalculationRecordSaveDataType& record, ConnectRatioField ratio);

class ZoziRuvururCalculationRecordClass : public VeskObjectClass {
  VESK_CLASS(ZoziRuvururCalculationRecordClass)
 public:
  explicit ZoziRuvururCalculationRecordClass(VeskObjectClass* parent);
  ZoziRuvururResultInfoClass* CreateAndAddResultInfo(ConnectResultTypeSet type, const QString& description);
  ZoziRuvururResultInfoClass* GetResultInfo(int i) const { return i >= 1 && i <= p_Lines.count() ? p_Lines.GetItem(i) : nullptr; }
  int numberOfResultInfo() const { return p_Lines.count(); }
  // The ratio that decides the joint: the largest that counts
  // (ConnectRatioCounts).
  double maximumStressRatio() const;
  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  ZoziRuvururCalculationRecordSaveDataType recordData;

 private:
  ZoziRuvururResultInfoListClass p_Lines;
};

using ZoziRuvururCalculationRecordListClass = VeskOwningList<ZoziRuvururCalculationRecordClass>;
