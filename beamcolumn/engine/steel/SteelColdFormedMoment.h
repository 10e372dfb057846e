#pragma once
// Member moment capacity of the cold-formed kinds (LSB, ZPR, CPR, TH) in the
// manner of AS/NZS 4600:2005: elastic lateral buckling of the member (Cl
// 3.3.3.2), distortional buckling of a lipped flange (Appendix D), the
// lateral-distortional buckling of a hollow-flange beam, and the capacity
// curve of Cl 3.3.3.3 on the lowest of them. Every capacity is that of one
// member: the check ratio multiplies by the members side by side. Moments
// kNm, lengths mm, stresses MPa.
#include <QString>

#include "SteelData.h"

class SpanMaterialDataClass;
struct SteelRestraintSegment;

struct SteelColdFormedLateral {
  double Cb = 1;                  // moment gradient factor
  double r01 = 0, foy = 0, foz = 0;  // polar radius, mm; buckling stresses, MPa
  double Mo = 0, My = 0;          // elastic buckling and first-yield moments, kNm
  double lamb = 0;                // sqrt(My/Mo)
  double Mc = 0;                  // kNm
};

// Cl 3.3.3.2 over the segment length l: Mo = Cb A r01 sqrt(foy foz) with
// Cb = 12.5 Mmax/(2.5 Mmax + 3 M2 + 4 M3 + 3 M4); Mc = My for lamb <= 0.6,
// 1.11 My (1 - 10 lamb^2/36) up to 1.336, My/lamb^2 beyond (My = Zxx fy).
SteelColdFormedLateral CalculateColdFormedLateralBuckling(const SpanMaterialDataClass& m,
                                                          const SteelRestraintSegment& seg, double l);

// Elastic lateral buckling moment of one member over le, kNm:
// sqrt((pi^2 E Iy/le^2)(G J + pi^2 E Iw/le^2)), the form A r01 sqrt(foy fz) takes.
double CalculateColdFormedBucklingMoment(const SpanMaterialDataClass& m, double le);

// |(a1 + a2 - sqrt((a1 + a2)^2 - 4 a3)) E/(2A)| (Appendix D); 0 where the
// root has no real value.
double DistortionalBucklingRoot(double a3, double a2, double a1, double E, double A);

// Elastic distortional buckling stress fod of the compressed flange and its
// lip (Appendix D, flexural members), MPa. The half wavelength is the
// segment's when both flanges share a segment shorter than it.
double CalculateDistortionalBucklingStress(const SpanMaterialDataClass& m, double Lcomp, double LTens);
// The same for a compression member (Appendix D), on the centre-line flange
// width b, lip c and web depth bw: half wavelength 4.8 (Ix b^2 bw/t^3)^0.25
// and the web's spring E t^3/(5.46 (bw + 0.06 lambda)) lowered by the stress.
double CompressionDistortionalBucklingStress(double b, double c, double t, double bw, double E);

struct SteelColdFormedMoment {
  double L = 0;          // effective length, at least 1 mm
  double My = 0;         // fy Ze, kNm
  double Md = 0, Mo = 0; // distortional and lateral buckling moments, kNm
  double Mod = 0;        // the lower, kNm
  double GJe = 0;        // effective torsional rigidity, N mm^2
  double fod = 0;        // distortional buckling stress, MPa
  double lamd = 0;       // sqrt(My/Mod)
  double Mc = 0;         // member moment capacity, kNm
  double fc = 0;         // Mc over Ze, MPa
  QString fault;         // why no capacity could be worked out
};

// Cl 3.3.3.3 curve: My for lamd <= 0.59, My 0.59/lamd below 1.7, My/lamd^2.
double SteelColdFormedCapacityCurve(double My, double lamd);

// A hollow-flange beam: about y Mc = My; about x lateral-distortional
// buckling with the flanges' torsion 2 GJf in series with the web's
// distortion E tw^3 L^2/(0.91 pi^2 d1).
SteelColdFormedMoment CalculateLSBMomentCapacity(const SpanMaterialDataClass& m, LoadAxisTypeSet axis, double Le);

// Z and C purlins and top hats: about y Mc = My; about x the lower of the
// distortional moment Zxx fod and the lateral buckling moment.
SteelColdFormedMoment CalculateColdFormedMomentCapacity(const SpanMaterialDataClass& m, LoadAxisTypeSet axis,
                                                        double Le, double Lcomp, double LTens);
