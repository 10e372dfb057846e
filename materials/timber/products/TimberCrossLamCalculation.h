#pragma once
// The stiffness and capacity calculation of a cross-laminated panel from its
// layers (listed from the top face down), kept apart from the library
// objects so that the layers' timber can come from any source.
#include <vector>

#include "ManufacturedCode.h"
#include "TimberCrossLamResults.h"
#include "VeskCommonTypes.h"

// One layer as the calculation sees it: its thickness (mm) and its grade's
// values (MPa, kg/m³), the strengths being the limit-state softwood set.
struct CrossLamLayerValues {
  double Thickness = 0;
  double E = 0;
  double G = 0;
  double Gr = 0;  // rolling shear modulus
  double Fb = 0;
  double Fs = 0;
  double Fsj = 0;
  double Density = 0;
  bool Longways = true;  // lamellas along the span
};

// What the gamma and composition steps worked out, for the record.
struct CrossLamCalculationDetail {
  double ZBar = 0;                 // mm from the top face, longways layers only
  std::vector<double> LeverArms;   // per longways layer, + above the centroid
  std::vector<double> Gammas;      // per longways layer
  double ShearAnalogyZBar = 0;     // mm from the top face
  double k1 = 0, k2 = 0, k3 = 0, k4 = 0;
};

// width and length of 0 or less are taken as 1000 and 6000 mm. limitState
// is the code's limit-state record, updated in place; results is overwritten.
void CalculateCrossLamPanel(const std::vector<CrossLamLayerValues>& layers, CrossLamPNMethodTypeSet pnMethod,
                            CrossLamPAMethodTypeSet paMethod, double width, double length,
                            ManufacturedPropertiesRecord& limitState, TimberCrossLamResultsSaveDataType& results,
                            CrossLamCalculationDetail* detail = nullptr);
