#pragma once
// What the steel routes at a check point share: the axis's results, the
// halt, writing a ratio, and the closing steps of every point (the elastic
// deflection and the combination's critical values).
#include "RestraintSegments.h"
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskCommonTypes.h"  // ActionTypeSet

class QString;
class VeskCompMemberClass;
class VeskSystemDataClass;
class VeskCompCheckPointClass;
class VeskCompBasicCheckPointClass;
class VeskCompCalculationDataClass;
struct SteelDesignActions;

bool SteelRouteHalted();
void SteelRouteHalt(const QString& message);
VeskCompCalculationDataClass& SteelAxisData(const VeskCompMemberClass& member, LoadAxisTypeSet axis);
// Lists a check the route could not make on the axis (once), so the member
// is never a plain pass.
void MarkSteelNotChecked(const VeskCompMemberClass& member, LoadAxisTypeSet axis, const QString& what);
// The point's check ratio of an action for the combination (the record is
// made when missing); 0 where there is none.
void SetSteelRatio(VeskCompBasicCheckPointClass& point, ActionTypeSet type, int combination, double ratio);
double SteelRatioAt(const VeskCompBasicCheckPointClass& point, ActionTypeSet type, int combination);

// The column restraint lengths of the point, then the restraint segments of
// both flanges around it with the combination's moments (the compressed
// flange first); a search that overflows halts.
RestraintSegmentResult SteelPointSegments(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                          VeskCompCheckPointClass& point, int combination, bool topCompressed);

// Deflection (when asked and the point checks it) and the critical values.
void FinishSteelCheckPoint(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass* settings,
                           int combination, VeskCompCheckPointClass& point, const SteelDesignActions& actions,
                           bool checkDeflection, double deflectionLimit, double ratioLimit);
