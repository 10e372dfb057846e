#pragma once
// The bearing checks of sawn and laminated timber: the member on a support
// or under a point load (AS 1720.1 Cl 3.2.6), supports and point loads
// carried by fasteners, and crushing of a timber support under the
// member's reaction. Each writes its factor list as a column left of its
// working; the values are the engine's reaction and check-point records.
#include "CalcDetailText.h"
#include "VeskCompMemberTypes.h"

class CalcReactionClass;
class VeskCompFastenerClass;
class VeskCompMemberBearingClass;

// What the fastener line says of the group.
struct FastenerDescriptionInput {
  CompFastenerTypeSet type = cft_Bolt;
  int count = 1;                 // n, plates on both sides counted
  double shankDiameter = 0, shankLength = 0, plateThickness = 0;
  bool continuous = false;       // a continuous beam, or the point inside the member
  QString jointWord;             // " into " what: the plate or the joint group word
  bool endGrain = false;
};
QString FastenerDescriptionText(const VeskSystemDataClass& settings, const FastenerDescriptionInput& in);
// The text of a fastener failure code 995 .. 999; empty for any other value.
QString FastenerFailureText(double code);
// A fastener failure code above 990 in blue in place of the ratio line;
// false (nothing drawn) for any other value.
bool DrawFastenerFailure(TReportCursor& rc, const VeskSystemDataClass& settings, double code);
// "9.99" below 10, "10.0" from 10 on.
QString ReactionValueText(double kN);

bool WriteTimberSupportBearingText(TReportCursor& rc, const CalcTextContext& ctx);
bool WriteTimberFastenerBearingText(TReportCursor& rc, const CalcTextContext& ctx);
void WriteTimberFastenerConnectionText(TReportCursor& rc, const CalcTextContext& ctx, const CalcReactionClass* reaction,
                                       const VeskCompMemberBearingClass& bearing);
bool WriteTimberSupportCrushingText(TReportCursor& rc, const CalcTextContext& ctx);
// The crushing of a timber support under a member of the given material
// (timber or steel); a member of another material lists the factors the
// engine stored with the support's check.
bool WriteSupportCrushingText(TReportCursor& rc, const CalcTextContext& ctx, SpanMaterialTypeSet memberMaterial);
