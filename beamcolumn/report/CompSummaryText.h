#pragma once
// One axis block of the beam/column calculation summary: the mark, a small
// section picture, the size tried, section properties, the loads and
// combination factors, the design summary of the axis, the size to adopt
// (with a caution when a check failed) and the notes. The same routine
// measures (on a scratch canvas) and draws; it returns the extent covered.
#include <QString>
#include <QStringList>
#include <vector>

#include "ReportTextPrimitives.h"
#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskSystemDataClass;

struct CompSummaryParts {
  bool loads = true;       // the loads and actions section
  bool adopt = true;       // the verdict (size to adopt or failure), the cautions and the notes
  bool memberPart = true;  // heading, picture, title, section properties, variables
  QString notCalculated;   // why a member without results could not be calculated
};

// Writes the block of the member's current axis (set by the caller) from
// the area's top-left; extent: Right the widest line, Top/Bottom the lowest.
// passes is only ever cleared here (by a failed axis) and read by the
// verdict lines.
void DrawCompSummaryText(TReportCursor& rc, const TVeskRect& area, LoadAxisTypeSet axis, TVeskRect& extent,
                         VeskSystemDataClass& settings, bool& passes, const CompSummaryParts& parts,
                         VeskCompMemberClass& member);

// Whether an axial ("A") load acts on the axis.
bool HasAxialLoadOnAxis(LoadAxisTypeSet axis, const VeskCompMemberClass& member);
// "    With Caution (...)" of the worse axis; empty without a critical combination.
QString GetCompCautionText(const VeskCompMemberClass& member, const VeskSystemDataClass& settings);

// The bearing a manufactured beam needs at one support: the longest of the
// combinations' lateral bearings, and whether any asks for a web stiffener.
struct CompBearingNote {
  int support = 0;  // 1-based
  int length = 0;   // mm
  bool webStiffener = false;
};
// One note per support of the axis, however many supports.
std::vector<CompBearingNote> GatherCompBearingNotes(const VeskCompMemberClass& member, LoadAxisTypeSet axis);
// The note lines: support 1 is the LHE, the support after the last span the RHE.
QStringList CompBearingNoteLines(const std::vector<CompBearingNote>& notes, int numberOfSpans);
