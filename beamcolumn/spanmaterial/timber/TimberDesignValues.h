#pragma once
// Design values of a timber choice that depend only on the linked library
// objects: the duration-of-load factor J2, the factors of manufactured
// products, the moisture handed to the engine and the comparison of two
// choices that lets places with the same material share section data.
#include "GradeProperties.h"
#include "TimberMaterial.h"

// J2 (creep under long-term load) of the material for a member of the
// given width size; 0 without material.
double TimberJ2(const TimberMaterialClass* material, const TimberGradeClass* grade, double widthSize);

// The entry of an application category 1 to 3; entry 1 for any other case.
double ManufacturedChi(const double (&byCase)[3], int caseNumber);
// The K1 entry nearest to curK1; the lower entry on equal distances, entry 1
// when none is comparable.
double ManufacturedK1(const ManufacturedDataRecord& record, double curK1);

// The equilibrium moisture content a span reads: for a grade of moisture 16
// or more 1 when the timber remains green, else 0; otherwise the stored one.
int TimberReadEMC(const TimberGradeClass* grade, bool timberRemainGreen, int storedEMC);
// What the engine receives: at least 15, and whether green timber stays green.
int TimberEngineEMC(int readEMC);
bool TimberRemainsGreenInEngine(const TimberGradeClass* grade, int readEMC);

// The linked parts of a timber choice, as the comparison reads them.
struct TimberChoiceLinks {
  int numberOf = 1;
  bool laminateHorizontally = true;
  const TimberMaterialClass* material = nullptr;
  const TimberGradeClass* grade = nullptr;
  const void* depth = nullptr;  // dimension objects, compared by identity
  const void* width = nullptr;
  const ManufacturedCodeClass* code = nullptr;
};
// Same number of members (and laying when two or more), the same material,
// and then the same code for manufactured products, the same depth, width
// and grade for sawn, laminated and round timber.
bool TimberChoicesHaveSameMaterial(const TimberChoiceLinks& a, const TimberChoiceLinks& b);

// The stored structural application reads as at least 1.
int TimberStructuralApplication(int stored);
// A strength of the grade (Fb, Ft, Fs, Fc, Fp, Fsj or Ftp): the working-stress
// value, or under limit-state design the softwood or hardwood value times
// the factor of the application category; 1 above category 3. A grade
// must be linked.
double TimberStrength(const TimberMaterialClass& material, const TimberGradeClass& grade, bool limitState,
                      int structuralApplication, double (GradePropertiesClass::*property)() const);

// What the weight of span timber is made of.
struct TimberWeightInput {
  TimberType type = SST;
  bool manufactured = false;
  double codeWeight = 0;  // kg/m of one manufactured member
  bool composite = false;
  bool laminated = false;  // the material can laminate and a lamination joins the members
  double depth = 0, width = 0;  // net, of one member
  double csa = 0;               // of the section as computed
  double rodArea = 0;           // the steel rods of one composite member: one rod's area
  double density = 0;           // kg/m³ of the grade
};
// Kilograms per metre of n members.
double TimberWeight(const TimberWeightInput& in, int n);
// The design self weight of n members of the given section area; 0 for
// cross-laminated panels and webbed beams, whose library results carry it.
double TimberDesignSelfWeight(const TimberWeightInput& in, int n, double area);
