#pragma once
// Results of an analysed axis for a load combination: each load case's
// value times its factor (and, for timber deflections, its creep factor)
// summed at a check point or support; the load ratio of the duration
// factor; deflection limits, critical values and the neighbouring span's
// record. Reads the analysis; writes only a point's load ratio and
// governing load height and the combination's critical values.
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "AxisMember.h"
#include "VeskCommonTypes.h"  // ActionTypeSet
#include "VeskCompLoadTypes.h"  // LoadHeightTypeSet

class SpanMaterialDataClass;
class VeskCompCalculationDataClass;
class VeskCompCheckPointClass;
class VeskCompLoadCaseCollectionClass;
class VeskSystemDataClass;
struct DeflectionLimitValues;

// ---- combining load cases ----
// The factor of load case lCase in combination lComb for the action type:
// limit states take the serviceability set for deflections and the
// strength set for the rest; working stress its one set. 0 outside.
double CombinationFactor(const VeskCompMemberClass& member, const VeskCompLoadCaseCollectionClass& collection,
                         ActionTypeSet type, int lComb, int lCase);
// While one lives the load cases and their combination factors stand
// still (a design pass and its summary): each combination's applied cases
// with a factor other than 0 are listed once, not again at every point.
class CombinationFactorScope {
 public:
  CombinationFactorScope();
  ~CombinationFactorScope();
  CombinationFactorScope(const CombinationFactorScope&) = delete;
  CombinationFactorScope& operator=(const CombinationFactorScope&) = delete;
  struct Lists;
  Lists& lists() { return *p_Lists; }

 private:
  std::unique_ptr<Lists> p_Lists;
  CombinationFactorScope* p_Outer;
};
double GetLoadCaseCreepFactor(const VeskCompMemberClass& member, const VeskCompLoadCaseCollectionClass& collection,
                              const VeskCompBasicCheckPointClass& point, int lComb, int lCase);
double GetAxialCreepFactor(const VeskCompMemberClass& member, const VeskCompLoadCaseCollectionClass& collection,
                           const VeskCompBasicCheckPointClass& point, int lCase, int lComb, bool positiveAxial);
double GetCombinationAction(const VeskCompMemberClass& member, ActionTypeSet type,
                            const VeskCompCalculationDataClass& data, const VeskCompBasicCheckPointClass& point,
                            int lComb);
// The same over the Original values of another collection's cases.
double GetCollectionCombinationAction(const VeskCompMemberClass& member, ActionTypeSet type,
                                      const VeskCompCalculationDataClass& data,
                                      const VeskCompBasicCheckPointClass& point, int lComb,
                                      const VeskCompLoadCaseCollectionClass& collection);
// The shear deflections of every applied load case in the combination.
double GetCombinationDeflection(const VeskCompMemberClass& member, const VeskCompCalculationDataClass& data,
                                const VeskCompBasicCheckPointClass& point, int lComb);
// mm: shortening of the piece of member ending at the point.
double GetCombinationAxialShortening(const VeskCompMemberClass& member, const VeskCompCalculationDataClass& data,
                                     const VeskCompBasicCheckPointClass& point, int lComb);
// The height of the load governing the combination's stability at the
// point: the most severe height (top, then the shear centre, then the
// bottom) of the cases the combination applies with a factor other than 0
// that have a moment there, so a top-flange case governs however small its
// share. As the timber stability reads it, top and bottom turn over where
// the combination's moment hogs (the case's own moment where the
// combination has none); asEntered gives the height as the load was
// entered on the member instead (the flange it acts on, as AS 4100 Table
// 5.6.3(2) reads it). None without such a case.
std::optional<LoadHeightTypeSet> CombinationLoadHeight(const VeskCompMemberClass& member,
                                                       const VeskCompCalculationDataClass& data,
                                                       const VeskCompBasicCheckPointClass& point, int lComb,
                                                       bool asEntered);
void UpdateCombinationLoadRatio(const VeskCompMemberClass& member, ActionTypeSet type,
                                const VeskCompCalculationDataClass& data, VeskCompBasicCheckPointClass& point,
                                int lComb);

// ---- supports and deflections ----
double GetCombinationLateralReaction(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb,
                                     int reaction, bool factored);
double GetCombinationLateralMoment(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb,
                                   int reaction, bool factored);
double GetSupportAxialForce(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb, int reaction,
                            bool unused = false);
double GetSupportAxialHorizontalReaction(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb,
                                         int support, bool unused = false);
double GetCheckPointDeflection(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                               const VeskSystemDataClass* systemData, int checkPoint, int lComb, int lCase);
double GetCombinationCheckPointDeflection(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int checkPoint,
                                          int lComb);

// A frame member's deflection corrected by its span's end nodes moving
// across it (hs at the start, he at the end, mm). d1 and dn are the stored
// values at the axis's first and last check points (cantilevers).
struct FrameDeflectionPoint {
  double x = 0, spanStart = 0, spanLength = 0;
  bool firstCantilever = false, lastCantilever = false;
  double hs = 0, he = 0;
  double value = 0, d1 = 0, dn = 0;
};
double FrameCombinationDeflection(const FrameDeflectionPoint& p);
// A load case's values enter with their signs reversed, cantilevers
// included.
double FrameLoadCaseDeflection(const FrameDeflectionPoint& p);
namespace axis_combination_actions {
// A frame node's movement u (global X, Y, Z) across the span from i to j:
// its component along the span's local Y axis (xAxis) or local Z axis.
double FrameTransverseMovement(const TPoint3D& i, const TPoint3D& j, const std::array<double, 3>& u, bool xAxis);
}  // namespace axis_combination_actions
// Whether the frame's creep factor moves a member taken from a frame: some
// end node of its spans moves across it under combination 1, whose node
// movements the factor multiplies (FrameCorrectedDeflection).
bool FrameCreepMovesMember(const VeskCompMemberClass& member);
// The deflection value at a check point of a member taken from a frame,
// corrected by its frame span's end nodes moving: of load case lCase of
// combination lComb, or of the combination when lCase is 0. storedAt gives
// the stored value of the same kind at a check point (first and last, for
// cantilevers). Nothing for other members or without the frame span.
std::optional<double> FrameCorrectedDeflection(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                               const VeskCompCalculationDataClass& data,
                                               const VeskCompCheckPointClass& point, int lComb, int lCase,
                                               double value, const std::function<double(int)>& storedAt);

// What a frame member's frame span's end nodes moving across it give at a
// point of its span under combination lComb: the chord between them (mm,
// signed as deflections are stored) and the creep factor the deflection
// took it with. Nothing for other members or where the member checks its
// own deflection alone.
struct FrameSupportMovement {
  double chord = 0;
  double creep = 1;
};
std::optional<FrameSupportMovement> FrameSupportMovementAt(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                                          int spanIndex, double distance, int lComb);

// ---- limits and critical values ----
bool GetDeflectionLimits(const VeskCompMemberClass& member, const VeskCompLoadCaseCollectionClass& collection,
                         int lComb, double spanLength, const QString& designType, DeflectionLimitValues& out);
// One value per action type (at_Axial .. at_AxialSupportCrushing).
void UpdateCheckPointCriticalValues(const VeskCompMemberClass& member, VeskCompCalculationDataClass& data,
                                    const VeskCompBasicCheckPointClass& point, int lComb,
                                    const double (&designValues)[kActionTypeCount]);
// A bearing kind's ratio at a point: the combination's bearing ratio, the
// kind's critical values and the combination's maximum, each with its place.
void UpdateCombinationBearingRatio(VeskCompCalculationDataClass& data, int lComb, ActionTypeSet type, double ratio,
                                   const VeskCompBasicCheckPointClass& point, double value = 0);
SpanMaterialDataClass* GetNeighbourSpanMaterialData(const VeskCompCalculationDataClass& data,
                                                    const VeskCompBasicCheckPointClass& point);
