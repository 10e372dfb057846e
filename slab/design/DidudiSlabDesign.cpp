#include "DidudiSlabDesign.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ConcreteEffectiveInertia.h"
#include "DeckingMechanics.h"
#include "DeckingSectionTables.h"
#include "DidudiMeshTables.h"
#include "VeskDesignVerdict.h"
#include "ZudoVevezoMember.h"

namespace {

// The sheet's area per mm of base-metal thickness (1678 mm2/m), its yield
// fsy.BII (550 MPa) and its centroid dcb.BII (d = D - 15 mm) are the
// decking mechanics' (DeckingMechanics.h).
constexpr double kRibHeight = 54;         // of the Didudi II profile, mm
constexpr double kBarModulus = 200000;    // Es, MPa
constexpr double kShearBondStress = 420;  // U x So: 0.6 MPa x 700 mm/m, N/mm per mm of lb

using Data = ZudoVevezoCalculationDataSaveDataType;
using Record = ZudoVevezoCalculationRecordSaveDataType;

int TableSet(const ZudoVevezoMemberClass& m) { return DeckingTableSet(m.Tbm()); }

// The tables hold two trays; the values of one for a thinner or a thicker
// tray would overstate its strength or its shear bond.
QString TrayMessage(const ZudoVevezoMemberClass& m) {
  return QStringLiteral("The decking tables are for the 0.75 and 1.0 mm trays, not a %1 mm tray: choose a T_bm of 0.75 "
                        "or 1.0 mm.")
      .arg(QString::number(m.Tbm()));
}

QString MissingMessage(const ZudoVevezoMemberClass& m, DeckingTableKind kind, double key) {
  const QString tray = QString::number(DeckingSetTray(TableSet(m)), 'f', TableSet(m) == 0 ? 2 : 1);
  const QString message = QStringLiteral("No decking section data for a slab depth of %1 mm (%2, %3 mm tray)")
                              .arg(QString::number(key), DeckingTableName(kind), tray);
  // What designs instead: the depths the table does hold.
  const QList<int> held = CurrentDeckingTables().DepthsHeld(kind, TableSet(m), GetFcColumn(m.fc()));
  if (held.isEmpty()) return message + QStringLiteral(": choose another tray or f'c.");
  QStringList depths;
  for (int d : held) depths << QString::number(d);
  const QString list = depths.size() == 1 ? depths.first()
                                          : depths.mid(0, depths.size() - 1).join(QStringLiteral(", ")) +
                                                QStringLiteral(" or ") + depths.last();
  return message + QStringLiteral(": choose a slab thickness of %1 mm.").arg(list);
}

// The look-ups of the design in the order it makes them: the positive
// section, then shear and moment capacity. The maker's tables are written
// by the slab's nominal thickness (90, 100 ... 540 mm), not by the
// composite depth with the sheet, so every table takes the thickness.
constexpr DeckingTableKind kLookups[] = {dtk_CrackingMoment, dtk_CrackedInertia, dtk_GrossInertia,
                                         dtk_LongitudinalShear, dtk_PositiveMoment};

double LookupKey(const ZudoVevezoMemberClass& m) { return m.thickness(); }

double SectionValue(const ZudoVevezoMemberClass& m, DeckingTableKind kind) {
  if (TableSet(m) < 0) throw EDidudiDesignHalted(TrayMessage(m));
  const double key = LookupKey(m);
  const std::optional<double> v = CurrentDeckingTables().Lookup(kind, TableSet(m), key, GetFcColumn(m.fc()));
  if (!v) throw EDidudiDesignHalted(MissingMessage(m, kind, key));
  return *v;
}

// Branson's effective second moment of area (AS 3600 Cl 8.5.3.1), never
// above the gross value: the beam/column concrete route's own rule.
double EffectiveInertia(double ig, double icr, double mcr, double ms) {
  return EffectiveSecondMoment(ig, icr, mcr, ms, ig);
}

class SlabDesign {
 public:
  explicit SlabDesign(ZudoVevezoMemberClass& member)
      : m(member), data(member.calculationData()->calculationData) {}

  void Run() {
    SetCommonValues();
    m.setCalculationStatus(cst_CalculationPass);
    if (m.numberOf() == 1) {
      DesignSpan(dsc_Single);
    } else {
      DesignSpan(dsc_End);
      if (m.numberOf() >= 3) DesignSpan(dsc_Interior);
    }
    // Every slab has end supports, where its vertical shear is not worked.
    SetDesignedVerdict(m, m.calculationStatus() == cst_CalculationFailed,
                       {QString::fromLatin1(kDidudiEndShearNotChecked)});
  }

 private:
  ZudoVevezoMemberClass& m;
  Data& data;
  double fc = 0;

  void Check(double demand, double capacity) {
    if (demand > capacity) m.setCalculationStatus(cst_CalculationFailed);
  }

  void SetCommonValues() {
    fc = m.fc();
    data.Dcs = m.thickness() + m.Tbm();
    data.McrPos = SectionValue(m, dtk_CrackingMoment);
    data.IcrPos = SectionValue(m, dtk_CrackedInertia);
    data.IgPos = SectionValue(m, dtk_GrossInertia);
    // AS 3600 Cl 6.1.2: Ec = rho^1.5 x 0.043 sqrt(f'c).
    data.Ec = std::pow(double(m.density()), 1.5) * 0.043 * std::sqrt(fc);
    data.TotalDL = m.density() * 0.0098 * m.thickness() / 1000.0 + m.deadLoad();
    data.Gamma = GetGamma(fc);
    data.Df = data.Dvs = StrengthLoad(data.TotalDL, m.liveLoad()).Value();
    data.Dls = data.TotalDL + m.liveLoad();
    data.DefImm = data.TotalDL + m.lambdaS() * m.liveLoad();
    data.DefTotF = (1 + m.Kcs()) * data.TotalDL + (m.lambdaS() + m.Kcs() * m.lambdaL()) * m.liveLoad();
    data.DefIncF = m.Kcs() * data.TotalDL + (m.lambdaS() + m.Kcs() * m.lambdaL()) * m.liveLoad();
  }

  void DesignSpan(DidudiSpanCase spanCase) {
    data.SpanTyp = spanCase;
    const DidudiSpanCoefficients k = SpanCoefficients(m.numberOf(), spanCase);
    data.Kla = k.Kla;
    data.Klb = k.Klb;
    data.K2 = k.K2;
    data.K3 = k.K3;
    ZudoVevezoCalculationRecordClass* recordObject = m.calculationData()->GetData(spanCase);
    Record& r = recordObject->recordData;
    const int clear = ClearSpan(m, spanCase);
    const double L = clear / 1000.0;
    const double leffMm = GetEffectiveSpan(m, clear);
    const double leff = leffMm / 1000.0;
    if (!(clear > 0) || !(leffMm > 0)) throw EDidudiDesignHalted(QStringLiteral("The clear span is not positive."));

    // Service moments from the coefficients of the case (x 1000).
    data.MsPos = data.K2 * data.DefImm * leff * leff / 1000.0;
    data.MsaNeg = spanCase == dsc_Single ? 0 : data.Kla * data.DefImm * leff * leff / 1000.0;
    data.MsbNeg = spanCase == dsc_Interior ? data.Klb * data.DefImm * leff * leff / 1000.0 : 0;
    if (spanCase == dsc_Single) data.IefaNeg = data.IefbNeg = 0;

    // Design positive moment and longitudinal shear over the shear span.
    const double positiveDivisor = spanCase == dsc_Single ? 8 : spanCase == dsc_End ? 11 : 16;
    const double shearSpan = spanCase == dsc_Single ? 0.5 : spanCase == dsc_End ? std::sqrt(2.0 / 11.0) : std::sqrt(1.0 / 8.0);
    r.MomDesPos = data.Df * L * L / positiveDivisor;
    r.VlsDes = shearSpan * data.Dls * L;
    r.Lb = SectionValue(m, dtk_LongitudinalShear);
    r.Vls = kShearBondStress * r.Lb / 1000.0;
    r.MomPos = SectionValue(m, dtk_PositiveMoment);
    data.IefPos = EffectiveInertia(data.IgPos, data.IcrPos, data.McrPos, data.MsPos);

    const bool continuous = spanCase != dsc_Single;
    if (continuous) {
      const double negativeDivisor = spanCase == dsc_End ? (m.numberOf() == 2 ? 9 : 10) : 11;
      r.MomDesNeg = data.Df * L * L / negativeDivisor;
      r.Vvs = (spanCase == dsc_End ? 1.15 : 1.0) * data.Dvs * L / 2;
      DesignNegativeRegion(r);
    } else {
      r.MomDesNeg = 0;
      r.Vvs = 0;
    }

    // Deflections: the mid-span value weighted with the supports' values.
    data.Ief = data.IefaNeg == 0 ? data.IefPos : SpanEffectiveSecondMoment(data.IefPos, data.IefaNeg, data.IefbNeg);
    if (!(data.Ief > 0) || !(data.Ec > 0)) throw EDidudiDesignHalted(QStringLiteral("The slab has no stiffness."));
    const double leff4 = std::pow(leffMm, 4);
    data.DefTot = data.K3 * data.DefTotF * leff4 / (1000 * data.Ec * data.Ief * 1e6);
    data.DefInc = data.K3 * data.DefIncF * leff4 / (1000 * data.Ec * data.Ief * 1e6);

    // Minimum strength in bending with the sheet as reinforcement (c is
    // 0.7 times the shear-span factor of the case: 1, 2 sqrt(2/11) = 0.8528,
    // sqrt(1/2) = 0.7071).
    const double c = spanCase == dsc_Single ? 0.7 : spanCase == dsc_End ? 0.7 * 2 * std::sqrt(2.0 / 11.0) : 0.7 * std::sqrt(0.5);
    const double as = kDeckingSheetAreaPerMm * m.Tbm();
    r.AstBIIeff = as * (m.spanLength() * c / (m.Tbm() * 6000) + 0.3);
    const bool sheetNotFullyEffective = r.AstBIIeff <= as;
    if (sheetNotFullyEffective) {
      r.DPos = m.thickness() - kDeckingSheetCentroid;
      const double p = r.AstBIIeff / (r.DPos * 1000);
      r.KuPos = (1 / (0.85 * data.Gamma)) * p * kDeckingSheetYield / fc;
      r.Mup = r.AstBIIeff * kDeckingSheetYield * r.DPos * (1 - 0.6 * p * kDeckingSheetYield / fc) / 1e6;
    } else {
      r.Mup = r.MomPos / 0.8;
    }

    const bool meshFound = SelectCrackControlMesh();

    // The case's values beside the results object's.
    r.Kla = data.Kla;
    r.Klb = data.Klb;
    r.K2 = data.K2;
    r.K3 = data.K3;
    r.MsPos = data.MsPos;
    r.IefPos = data.IefPos;
    r.MsaNeg = data.MsaNeg;
    r.MsbNeg = data.MsbNeg;
    r.IefaNeg = data.IefaNeg;
    r.IefbNeg = data.IefbNeg;
    r.Ief = data.Ief;
    r.DefTot = data.DefTot;
    r.DefInc = data.DefInc;

    Check(r.VlsDes, r.Vls);                       // 1 longitudinal shear
    Check(r.MomDesPos, r.MomPos);                 // 2 positive bending
    Check(1.2 * data.McrPos, r.Mup);              // 3 minimum strength, AS 3600 Cl 8.1.4.1
    if (sheetNotFullyEffective) Check(r.KuPos, 0.4);  // AS 3600 Cl 8.1.3: ku <= 0.4
    if (continuous) {
      Check(r.MomDesNeg, r.MomNeg);               // 4 negative bending
      Check(r.KuNeg, 0.4);                        // AS 3600 Cl 8.1.3
      Check(r.Vvs, r.Vuc);                        // 5 vertical shear
      Check(1.4 / m.fsy(), data.AstNeg / ((data.Dcs - m.reoCover()) * 1000));  // 6 minimum top steel
    }
    Check(data.DefTot, m.spanLength() / double(m.DLTotal()));        // 7 total deflection
    Check(data.DefInc, m.spanLength() / double(m.DLIncremental()));  // 8 incremental deflection
    if (!meshFound) m.setCalculationStatus(cst_CalculationFailed);
  }

  void DesignNegativeRegion(Record& r) {
    data.AstNeg = (1000.0 / m.reoCenters()) * std::numbers::pi / 4 * double(m.reoDiameter()) * m.reoDiameter();
    const double d = data.Dcs - m.reoCover();
    if (!(d > 0) || !(data.AstNeg > 0))
      throw EDidudiDesignHalted(QStringLiteral("The top reinforcement has no effective depth or area."));
    const double p = data.AstNeg / (1000 * d);
    // AS 3600 Cl 8.1.3 (ku) and 8.1.2.2 (rectangular stress block), phi 0.8.
    r.KuNeg = (1 / (0.85 * data.Gamma)) * p * m.fsy() / fc;
    r.MomNeg = 0.8 * m.fsy() * data.AstNeg * d * (1 - 0.6 * p * m.fsy() / fc) * 1e-6;
    // AS 3600 Cl 8.2.7.1 with the slab's size factor, phi 0.7.
    r.Beta = std::max(1.1, 1.4 - d / 2000);
    r.Vuc = 0.7 * r.Beta * 1000 * d * std::cbrt(fc * p) / 1000;
    data.N = kBarModulus / data.Ec;
    data.Dn = SearchNeutralAxisDepth(d, data.N, data.AstNeg);
    data.IcrNeg = (1000 * std::pow(data.Dn, 3) / 3 + data.N * data.AstNeg * std::pow(d - data.Dn, 2)) / 1e6;
    data.IgNeg = 1000 * std::pow(data.Dcs, 3) / 12 / 1e6;
    // AS 3600 Cl 8.5.3.1: f'cf = 0.6 sqrt(f'c) over the section modulus.
    data.McrNeg = ConcreteFlexuralTensileStrength(fc) * (1000 * data.Dcs * data.Dcs / 6) / 1e6;
    data.IefaNeg = data.MsaNeg == 0 ? 0 : EffectiveInertia(data.IgNeg, data.IcrNeg, data.McrNeg, data.MsaNeg);
    data.IefbNeg = data.MsbNeg == 0 ? 0 : EffectiveInertia(data.IgNeg, data.IcrNeg, data.McrNeg, data.MsbNeg);
  }

  // Shrinkage and temperature steel over the depth above the ribs (AS 3600
  // Cl 9.4.3): k 700, 1400 or 2500 by degree of crack control, 2500 for B1
  // and B2. False when no mesh of the list gives the area.
  bool SelectCrackControlMesh() {
    const bool exposed = m.exposureType() == ect_B1 || m.exposureType() == ect_B2;
    const double k = exposed ? 2500 : m.crackingType() == dct_Strong ? 2500 : m.crackingType() == dct_Moderate ? 1400 : 700;
    data.AstCrack = (data.Dcs - kRibHeight) * k / m.fsy();
    if (data.Dcs <= 250) {
      data.MeshTop = 0;
      data.MeshBottom = BottomMeshByDepth(data.Dcs, m.exposureType(), m.crackingType());
      return data.MeshBottom != 0;
    }
    data.MeshTop = FirstMeshWithArea(data.AstCrack / 2);
    const DidudiMesh* top = FindDidudiMesh(data.MeshTop);
    data.MeshBottom = top ? FirstMeshWithArea(data.AstCrack - top->area - 0.02 * data.AstCrack) : 0;
    if (data.MeshTop == 0 || data.MeshBottom == 0) data.MeshTop = data.MeshBottom = 0;
    return data.MeshTop != 0;
  }
};

// Every value that leaves the design must be a number.
void CheckFinite(const ZudoVevezoCalculationDataClass& results) {
  const Data& d = results.calculationData;
  const double values[] = {d.K3, d.Dls, d.Dvs, d.Dcs, d.TotalDL, d.Df, d.DefImm, d.DefTotF, d.DefTot, d.DefInc,
                           d.DefIncF, d.Gamma, d.McrPos, d.McrNeg, d.MsPos, d.IcrPos, d.IgPos, d.IcrNeg, d.IefaNeg,
                           d.IefbNeg, d.IgNeg, d.IefPos, d.Ec, d.N, d.Dn, d.MsaNeg, d.MsbNeg, d.Ief, d.AstCrack,
                           d.AstNeg};
  bool finite = std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); });
  for (int i = 1; i <= 3; ++i) {
    const Record& r = results.GetData(i)->recordData;
    const double rv[] = {r.MomPos, r.MomDesPos, r.MomDesNeg, r.MomNeg, r.Lb,    r.Vls,    r.VlsDes,  r.Vvs,
                         r.AstBIIeff, r.Mup,   r.DPos,      r.KuPos,  r.KuNeg, r.Vuc,    r.Beta,    r.K3,
                         r.MsPos,  r.IefPos,   r.MsaNeg,    r.MsbNeg, r.IefaNeg, r.IefbNeg, r.Ief, r.DefTot,
                         r.DefInc};
    finite = finite && std::all_of(std::begin(rv), std::end(rv), [](double v) { return std::isfinite(v); });
  }
  if (!finite) throw EDidudiDesignHalted(QStringLiteral("The design gave a value that is not a number."));
}

}  // namespace

bool DidudiSlabFailsNothing(const ZudoVevezoMemberClass& m) {
  return m.calculationStatus() == cst_CalculationPass || m.calculationStatus() == cst_CalculationNotFullyChecked;
}

DidudiSpanCoefficients SpanCoefficients(int numberOf, int spanCase) {
  if (numberOf == 1 && spanCase == dsc_Single) return {0, 0, 125, 13.0};
  if (numberOf == 2 && spanCase == dsc_End) return {110, 0, 75, 6.3};
  if (numberOf == 3 && spanCase == dsc_End) return {90, 0, 80, 7.6};
  if (numberOf == 3 && spanCase == dsc_Interior) return {85, 85, 40, 2.5};
  if (numberOf >= 4 && numberOf <= 10 && spanCase == dsc_End) return {95, 0, 80, 7.2};
  if (numberOf >= 4 && numberOf <= 10 && spanCase == dsc_Interior) return {90, 65, 50, 3.5};
  return {};
}

DidudiStrengthLoad StrengthLoad(double totalDead, double live) { return {1.25 * totalDead + 1.5 * live, 1.35 * totalDead}; }

double GetGamma(double fc) { return std::clamp(0.85 - 0.007 * (fc - 28), 0.65, 0.85); }

int ClearSpan(const ZudoVevezoMemberClass& m, int spanCase) {
  switch (spanCase) {
    case dsc_Single: return m.spanLength() - 2 * m.endBearing();
    case dsc_End: return m.spanLength() - m.endBearing() - m.internalBearing() / 2;
    default: return m.spanLength() - m.internalBearing();
  }
}

double GetEffectiveSpan(const ZudoVevezoMemberClass& m, int clearSpan) {
  return std::min(double(m.spanLength()), clearSpan + m.thickness() + m.Tbm());
}

double SearchNeutralAxisDepth(double d, double n, double ast) {
  double dn = std::nearbyint(d);  // halves to even
  auto above = [&](double x) { return 1000 * x * x > 2 * n * ast * (d - x); };
  for (double step : {10.0, 1.0, 0.1}) {
    for (int guard = 0; above(dn); ++guard) {
      if (guard > 100000) throw EDidudiDesignHalted(QStringLiteral("The neutral axis of the top reinforcement was not found."));
      dn -= step;
    }
    dn += step;
  }
  return dn;
}

QString MissingSectionDataMessage(const ZudoVevezoMemberClass& member) {
  if (TableSet(member) < 0) return TrayMessage(member);
  const DeckingSectionTables& tables = CurrentDeckingTables();
  for (DeckingTableKind kind : kLookups) {
    const double key = LookupKey(member);
    if (!tables.Lookup(kind, TableSet(member), key, GetFcColumn(member.fc()))) return MissingMessage(member, kind, key);
  }
  return QString();
}

bool SectionValuesComputed(const ZudoVevezoMemberClass& member) {
  if (TableSet(member) < 0) return false;
  const DeckingSectionTables& tables = CurrentDeckingTables();
  return std::any_of(std::begin(kLookups), std::end(kLookups), [&](DeckingTableKind kind) {
    return tables.LookupComputed(kind, TableSet(member), LookupKey(member), GetFcColumn(member.fc()));
  });
}

void DesignSlab(ZudoVevezoMemberClass& member) {
  SlabDesign(member).Run();
  CheckFinite(*member.calculationData());
}
