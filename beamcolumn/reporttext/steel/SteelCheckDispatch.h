#pragma once
// One check block of a steel member for a check point, combination and
// check kind: the action summary, then the working of the kind (AS 4100 or
// AS/NZS 4600 in limit state, AS 1250 in permissible stress). The report
// drawer calls it twice per kind, measuring and then drawing; both passes
// give the same lines.
#include <functional>

#include "CalcDetailText.h"

class VeskCompBasicCheckPointClass;

// The serviceability checks the page supplies; a missing one leaves its
// block without working.
struct SteelCheckServices {
  std::function<bool(TReportCursor&, double total)> deflection;
  std::function<bool(TReportCursor&)> vibration;
};

// other, otherCombination: the matching point and combination of the other
// load axis (biaxial and combined checks); other may be null.
void WriteSteelChecks(TReportCursor& rc, const VeskCompMemberClass& member, int combination, ActionTypeSet kind,
                      const VeskCompCheckPointClass& point, const VeskCompBasicCheckPointClass* other, int otherCombination,
                      LoadAxisTypeSet axis, VeskSystemDataClass& settings, const SteelCheckServices& services = {});
// The measuring pass at the page cursor (same place and alignment columns);
// the settings' design-method flag is put back, so the drawing pass writes
// the line the measured block holds.
void MeasureSteelChecks(TReportCursor& measuring, const TReportCursor& page, const VeskCompMemberClass& member,
                        int combination, ActionTypeSet kind, const VeskCompCheckPointClass& point,
                        const VeskCompBasicCheckPointClass* other, int otherCombination, LoadAxisTypeSet axis,
                        VeskSystemDataClass& settings, const SteelCheckServices& services = {});
