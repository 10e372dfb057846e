#pragma once
// The section properties and capacities of a webbed beam worked out from
// its parts, and the checks of the parts' sizes. The parts' timber is handed
// in as plain values so the calculation does not depend on where the
// timber choice comes from.
#include <QString>

#include "TimberWebbedBeamResults.h"

class QObject;
struct VeskDimmerSettings;

// Where the web sits relative to the flanges.
enum WebbedBeamWebTypeSet : std::uint8_t { wbwt_Left, wbwt_Center, wbwt_Right, wbwt_BothSides };

struct WebbedBeamValues {
  // Geometry, mm: the flange sizes are whole millimetres.
  double Depth = 0;
  double FlangeWidth = 0;
  double FlangeDepthTop = 0;
  double FlangeDepthBottom = 0;
  double WebThick = 0;  // the web panel's thickness
  WebbedBeamWebTypeSet WebType = wbwt_BothSides;
  bool Glued = false;
  // Top flange grade (bottom flange only for its density).
  double Ef = 0;
  double FbWorkingStress = 0;
  double FbLimitState = 0;
  double DensityTop = 0;
  double DensityBottom = 0;
  // Web: only a cross-laminated (plywood) web is calculated.
  bool WebHasMaterial = false;
  bool WebIsPlywood = false;
  double Ew = 0;     // modulus of the panel's top layer
  int WebPlys = 0;   // number of layers
  double WebG = 0;   // shear modulus of layer 1's grade
  double Fs1 = 0;    // limit-state shear strength of layer 1's grade
  QString WebGradeName;
};

// The sizes the size check needs.
struct WebbedBeamSizes {
  bool TopHasWidth = false, BottomHasWidth = false;
  double TopWidth = 0, BottomWidth = 0;
  double WebMaxSize = 0;  // the panel width available for the beam depth
  bool Nailed = true;
  double NailDiameter = 3.15;
  double NailSpacing = 75;
  double Depth = 0;
  double TopFlangeDepth = 0, BottomFlangeDepth = 0;
};

// Text of a blocking spacing: "NONE" (any case, blanks trimmed) means no
// blocking (-1), any other text blocking at the base length.
double WebbedBeamBlockingSpacing(const QString& text, double baseLength);

// The first size problem, as a whole sentence; empty when all is well.
QString CheckWebbedBeamSizes(const WebbedBeamSizes& sizes);

// The message of a web that is not plywood.
QString WebbedBeamWebNotPlywoodMessage();

// Fills one result set. A web of another kind than plywood is refused:
// the results are cleared and false returned, so no capacity comes from
// values of an earlier calculation. spacing -1 means no blocking.
bool CalculateWebbedBeam(const WebbedBeamValues& values, bool limitState, double length, double spacing,
                         TimberWebbedBeamResultsSaveDataType& results);

// Input-check code 21 removed, the sizes and the web checked; on failure the
// message "Webbed beam code <name> - ..." shown when asked and code 21
// recorded.
bool ValidateWebbedBeam(const QString& name, const WebbedBeamSizes& sizes, const WebbedBeamValues& values,
                        QObject* owner, const VeskDimmerSettings* settings, bool showError);
