#pragma once
// The design values a concrete span hands to the calculation engine that
// come from its section and grade alone: the stress-block factor and the
// assumed singly reinforced section (three 16 mm bars, 50 mm to their centre).

// Ratio of the depth of the rectangular stress block to the depth of the
// compression zone for a concrete strength in MPa (AS 3600-2001 Cl 8.1.2.2):
// 0.85 up to 28 MPa, then falling by 0.007 per MPa, never below 0.65.
double ConcreteGamma(double fc);

struct ConcreteSectionDesignValues {
  double Conc_Fyld = 0;
  double Conc_ymod = 0;
  double fyld = 0;
  double Conc_d = 0;
  double Conc_Ast = 0;
  double Conc_q = 0;
  double Conc_k = 0;
  double Conc_ku = 0;
  double Conc_au = 0;
  double Conc_a = 0;
  double Conc_ju = 0;
  double conc_p = 0;
  double Conc_Vu = 0;
};

// depth and width of the section as handed to the engine (mm), fc the
// strength (MPa), density in kg/m³.
ConcreteSectionDesignValues ConcreteDesignValues(double depth, double width, double fc, double density);

// Self weight of n members in kN/m (SelfWeightFromMass).
double ConcreteDesignSelfWeight(double massPerMember, int n);
