#pragma once
// The load record of one mark and axis of an older binary job (the job's
// ".DLD" file): base load cases, combination factors, system factors and
// deflection limits. The legacy conversion fills it; a member's load-case
// collection takes its loads over through the getters. Never saved.
#include <QString>

#include <array>

#include "VeskObject.h"

// A real of the older files: "." or "," as the decimal separator, whatever
// the user's locale; false for a text that is no finite number.
bool LegacyTextToReal(const QString& text, double& value);

enum LoadAxis : std::uint8_t { LA_Xaxis_, LA_Yaxis_ };

struct McKBaseCaseRec {
  QString _typ;        // load type, 2 characters
  QString _mag;        // magnitude expression
  QString _Loc;        // location
  QString _Pos;        // position, 6 characters
  QString _j2S;        // creep factor j2, as a number text
  QString _j2US;
  bool ApplyJ2 = false;
  QString _magnitude;  // the load's own magnitude
  bool _calculate = false;
};

struct LoopSpanRec {
  bool UseLoopAsSpan = false;
  QString SpanLoopValue;
  QString SpanLCCases;
  int NumUpliftSpans = 0;
};

// One combination: a factor text per base load case, K1 and the numbers of
// its strength (SF) and deflection (DF) system factors, as texts.
struct McKCombinationRec {
  std::array<QString, 80> Factors;
  QString K1;
  QString SF;
  QString DF;
};

struct TDeflectionLimRec {
  double Deflect = 0;
  int Ratio = 0;
  double Cant = 0;
};

struct TDLD {
  QString Mark;
  LoadAxis Axis = LA_Xaxis_;
  int NumOfBaseLoadCases = 0;
  int LSStrengthNumOfCombinedCases = 0;
  int LSServiceNumOfCombinedCases = 0;
  int NumOfCombinedCases = 0;
  // [0] strength, [1] deflection equations in use.
  std::array<int, 2> NumOfSystemFactors{};
  // [n-1][0] strength equation n, [n-1][1] deflection equation n.
  std::array<std::array<QString, 2>, 15> SystemFactor;
  // [n-1][s]: strength equation n applies to stress kind s (0 bending,
  // 1 tension, 2 shear, 3 compression, 4 compression perpendicular to grain,
  // 5 joint shear).
  std::array<std::array<bool, 16>, 15> ApplySysFactor{};
  std::array<std::array<bool, 16>, 15> ApplySysFactorLC{};
  std::array<McKBaseCaseRec, 80> BaseLoads;
  LoopSpanRec LoopSpan;
  std::array<McKCombinationRec, 15> CombFactors;
  std::array<McKCombinationRec, 15> LSStrengthCombFactors;
  std::array<McKCombinationRec, 15> LSServiceCombFactors;
  std::array<QString, 15> DeflectionNumber;
  std::array<QString, 15> LSStrengthDeflectionNumber;
  std::array<QString, 15> LSServiceDeflectionNumber;
  // [t-1][k-1]: limit t of combination k.
  std::array<std::array<TDeflectionLimRec, 15>, 2> DeflectionLim{};
};

class DynamicLoadDataClass : public VeskObjectClass {
  VESK_CLASS(DynamicLoadDataClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // Indexes are 1-based as in the file; one outside its array answers an
  // empty text, 0 or false.
  QString GetMarkName() const { return DLD.Mark; }
  LoadAxis GetAxis() const { return DLD.Axis; }
  bool GetUseLoopAsSpan() const { return DLD.LoopSpan.UseLoopAsSpan; }
  // 0 when the stored count is below 0 or above 80.
  int GetNumOfBaseLoadCases() const;
  // kind: 1 strength, 2 deflection.
  int GetNumofSystemFactors(int kind) const;
  QString GetSysFactEQN(int n, int kind) const;
  bool GetSFcheck(int n, int stressKind) const;
  QString GetBaseTyp(int c) const;
  QString GetBaseMag(int c) const;
  QString GetBaseLoc(int c) const;
  QString GetBaseJ2S(int c) const;
  bool GetApplyJ2(int c) const;
  QString GetBaseMagnitude(int c) const;
  QString GetBaseCaseFrom(int kind, int c) const;
  // The factor of base case c in combination k of the set ("PS1" working
  // stress, "LS1" limit-state strength, any other serviceability): its text
  // without blanks read as a real, 0 when empty; a text that is not a
  // number gives 0 and sets dataError.
  double GetCF(int k, int c, bool& dataError, const QString& designType) const;
  QString GetK1str(int k, const QString& designType) const;
  QString GetSFstr(int k, const QString& designType) const;
  // Working stress for "PS1", serviceability otherwise.
  QString GetDFstr(int k, const QString& designType) const;
  // The deflection number of combination k: empty gives k, a text that is
  // no whole number 0.
  int GetDefNumInt(int k, const QString& designType) const;
  double GetAllowDeflect(int kind, int k) const;
  double GetAllowDeflectRatio(int kind, int k) const;
  double GetAllowDeflectCant(int kind, int k) const;

  TDLD DLD;
  std::array<std::array<QString, 80>, 2> BaseCaseFrom;

 private:
  const McKCombinationRec* Combination(int k, const QString& designType) const;
  const McKBaseCaseRec* BaseCase(int c) const;
  const TDeflectionLimRec* Limit(int kind, int k) const;
};
