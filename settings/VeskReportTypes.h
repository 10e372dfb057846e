#pragma once
// The report kinds of the suite, one range per module. Stored as one byte;
// files hold the enumerator names.
#include <QString>
#include <array>
#include <cstdint>

#include "VeskClassRegistry.h"
#include "VeskExceptions.h"

enum ReportTypeSet : std::uint8_t {
  rt_Wind = 0,
  rt_WindCalculation = 1,
  rt_Load = 2,
  rt_LoadCalculation = 3,
  rt_Comp = 4,
  rt_CompSchedule = 5,
  rt_CompFrameSummary = 6,
  rt_CompCalculation = 7,
  rt_CompCriticalCalculation = 8,
  rt_CompAllCalculation = 9,
  rt_CompReactions = 10,
  rt_CompReactionsF = 11,
  rt_CompReactionsUF = 12,
  rt_CompReactionsFC = 13,
  rt_CompReactionsUFC = 14,
  rt_Bracing = 15,
  rt_BracingFloorLayout = 16,
  rt_BracingDetails = 17,
  rt_BracingPlaneLayout = 18,
  rt_BracingStudDetails = 19,
  // 20 to 23: modules no longer part of the suite; never made active.
  rt_Brick = 20,
  rt_BrickCalculation = 21,
  rt_Earth = 22,
  rt_EarthCalculation = 23,
  rt_Didudi = 24,
  rt_DidudiCalculation = 25,
  rt_Foot = 26,
  rt_FootSchedule = 27,
  rt_FootCalculation = 28,
  rt_FootCriticalCalculation = 29,
  rt_FootAllCalculation = 30,
  rt_Connect = 31,
  rt_ConnectCalculation = 32,
  rt_STD = 33,
  rt_STDStandard = 34,
  rt_STDExtra = 35,
  rt_Report = 36,
  rt_ReportContents = 37,
  rt_Appendix = 38,
  rt_AppendixList = 39,
  rt_RevisionsSchedule = 40,
  rt_TimberTreatmentSchedule = 41,
  rt_SteelTreatmentSchedule = 42,
  // 43 to 54: the schedule range; only its ends have names here.
  srt_TieDown = 43,
  srt_SteelTreatmentSchedule = 54,
  rt_None = 55,
  // Kinds added later follow rt_None, so a stored byte keeps its meaning.
  rt_WindBayReport = 56,
};

constexpr int ReportTypeCount = 57;

namespace VeskReportTypeDetail {
inline constexpr std::array<const char*, ReportTypeCount> Names = {
    "rt_Wind", "rt_WindCalculation", "rt_Load", "rt_LoadCalculation", "rt_Comp",
    "rt_CompSchedule", "rt_CompFrameSummary", "rt_CompCalculation",
    "rt_CompCriticalCalculation", "rt_CompAllCalculation", "rt_CompReactions",
    "rt_CompReactionsF", "rt_CompReactionsUF", "rt_CompReactionsFC", "rt_CompReactionsUFC",
    "rt_Bracing", "rt_BracingFloorLayout", "rt_BracingDetails", "rt_BracingPlaneLayout",
    "rt_BracingStudDetails", "rt_Brick", "rt_BrickCalculation", "rt_Earth",
    "rt_EarthCalculation", "rt_Didudi", "rt_DidudiCalculation", "rt_Foot",
    "rt_FootSchedule", "rt_FootCalculation", "rt_FootCriticalCalculation",
    "rt_FootAllCalculation", "rt_Connect", "rt_ConnectCalculation", "rt_STD",
    "rt_STDStandard", "rt_STDExtra", "rt_Report", "rt_ReportContents", "rt_Appendix",
    "rt_AppendixList", "rt_RevisionsSchedule", "rt_TimberTreatmentSchedule",
    "rt_SteelTreatmentSchedule", "srt_TieDown", nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "srt_SteelTreatmentSchedule",
    "rt_None", "rt_WindBayReport"};
}  // namespace VeskReportTypeDetail

// The enumerator name of a kind as files hold it. A value of the schedule
// range without a name here is written as its decimal number, so that it
// still reads back.
inline QString ReportTypeName(ReportTypeSet type) {
  const int i = int(type);
  if (i < ReportTypeCount && VeskReportTypeDetail::Names[size_t(i)])
    return QString::fromLatin1(VeskReportTypeDetail::Names[size_t(i)]);
  return QString::number(i);
}

// Reads an enumerator name (letter case ignored) or such a decimal number.
// Any other text answers `unknown`: a report kind this version does not know
// leaves the field as it was rather than failing the whole file.
inline ReportTypeSet XMLTextToReportType(const QString& text, ReportTypeSet unknown) {
  const QString t = text.trimmed();
  for (int i = 0; i < ReportTypeCount; ++i)
    if (const char* n = VeskReportTypeDetail::Names[size_t(i)];
        n && VeskSameText(t, QString::fromLatin1(n)))
      return ReportTypeSet(i);
  bool ok = false;
  const int value = t.toInt(&ok);
  if (ok && value >= 0 && value < ReportTypeCount) return ReportTypeSet(value);
  return unknown;
}
