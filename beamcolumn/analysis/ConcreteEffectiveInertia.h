#pragma once
// The stiffness of a cracked reinforced concrete member in service, to AS
// 3600 Cl 8.5.3, on plain numbers: the cracked section's second moment of
// area, Branson's effective second moment with the cracking moment, its
// average over a span and the long-term multiplier kcs. The composite slab
// and the beam/column concrete route both take their deflections from here.
// Millimetres, newtons and megapascals; moments in kN.m, second moments in
// the caller's unit (both of one call alike).

// f'cf = 0.6 sqrt(f'c) (Cl 6.1.1.2), MPa; 0 for a strength that is not positive.
double ConcreteFlexuralTensileStrength(double fc);

// Cl 8.5.3.1: Ief = Icr + (Ig - Icr)(Mcr/Ms*)^3, never above iefMax; a
// section whose service moment does not reach Mcr (or is not positive)
// takes iefMax.
double EffectiveSecondMoment(double ig, double icr, double mcr, double ms, double iefMax);
// Cl 8.5.3.1: Ief.max = Ig where p = Ast / (b d) >= 0.005, else 0.6 Ig.
double EffectiveSecondMomentCap(double ig, double p);
// Cl 8.5.3.1's average over a span of the values at its mid-span and at
// its continuous supports (0 where the end is not continuous): the
// mid-span value alone; with one continuous end half of each; with two,
// half of mid-span and a quarter of each support.
double SpanEffectiveSecondMoment(double midspan, double supportA, double supportB);
// Cl 8.5.3.2: kcs = 2 - 1.2 Asc/Ast, at least 0.8; 2 without tension bars.
double LongTermDeflectionMultiplier(double asc, double ast);

// A bar of a rectangular section: its area (mm2), its depth below the
// compressed face (mm) and its modulus (MPa).
struct ConcreteServiceBar {
  double area = 0;
  double depth = 0;
  double modulus = 0;
};
// The transformed cracked section of a rectangle b wide and D deep whose
// top face is compressed (Cl 8.5.3.1's Icr): concrete above the neutral
// axis, bars below it at n = Es/Ec, bars above it at n - 1 (the concrete
// they displace taken off). Also the gross section's Ig (b D^3 / 12) and
// Z to its tension face, the tension bars' Ast and centroid depth d and the
// compression bars' Asc, for p, Mcr and kcs.
struct ConcreteCrackedSection {
  bool valid = false;  // a positive rectangle, a positive Ec and tension bars
  double dn = 0;       // neutral-axis depth, mm
  double Icr = 0;      // mm4
  double Ig = 0;       // mm4
  double Z = 0;        // mm3
  double Ast = 0, Asc = 0;  // mm2: bars below and above mid-depth
  double d = 0;        // mm, centroid of the bars below mid-depth
  double p = 0;        // Ast / (b d)
};
ConcreteCrackedSection CrackedRectangularSection(double b, double D, double Ec, const ConcreteServiceBar* bars,
                                                 int count);
