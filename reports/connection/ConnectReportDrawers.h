#pragma once
// The steel connection's calculation report: per printed member and joint a
// page with the member and joint heading, the section properties of the
// column, rafter and haunches, the joint picture and the check table (a
// label column, then one column per design case with its design actions
// and check ratios), wrapped into bands below each other when the cases
// pass the right edge. The check table also serves the results view.
#include <QList>
#include <QString>
#include <QStringList>
#include <cmath>
#include <functional>

#include "ConnectReportView.h"
#include "VeskReportDispatcher.h"

class VeskSystemDataClass;

// A check ratio's cell text: "-.-" for 0, "fail" from 999, else 2 decimals
// below 10 and 1 from 10; "^#^" after a minimum-action value that is not 0.
// A value that is not a number was not checked.
// A ratio over the acceptable one gets the decimals that show it over.
QString ConnectCheckValueText(double value, bool minimum, double allowableStress = HUGE_VAL);
// A ratio: 2 decimals below 10, 1 from 10, more where a ratio over the
// acceptable one would read as it ("1.004", never "1.00").
QString ConnectRatioText(double value, double allowableStress);
// Whether the value prints red: above the member's acceptable ratio, or not
// a number; a cell of information never does.
bool ConnectCheckValueFails(double value, double allowableStress);
bool ConnectCheckValueFails(const ConnectReportCell& cell, double allowableStress);
// A design action: 2 decimals below 1000, 1 from 1000.
QString ConnectActionText(double value);
// The two columns of a section's property lines.
QStringList ConnectSectionPropertyLines(const ConnectReportSection& section, const VeskSystemDataClass& settings,
                                        int column);
// The label column's rows of the design actions and the case column's.
QStringList ConnectDesignActionLabels();
QStringList ConnectDesignActionValues(const ConnectReportCase& designCase);

// The lines under a designed joint's check table, as the beam/column and
// footing pages close: the verdict ("NOT ADEQUATE : " with each failing
// check and its ratio against the acceptable one, "NOT FULLY CHECKED : " with
// the checks not made, else "ADOPT : "), the key of "#" where a minimum
// action was used, and per case the design actions, Ze, the flange force
// and the prying factor a checker follows the ratios with.
struct ConnectNoteLine {
  QString text;
  int points = 0;  // larger by
  bool bold = false;
  std::int32_t colour = 0;  // 0x00BBGGRR, 0: the text colour
};
QList<ConnectNoteLine> ConnectJointNoteLines(const ConnectReportMember& member, const ConnectReportJoint& joint);

// The message a print closes with when marks of it could not be designed:
// one line a mark, with its reason.
QString ConnectNotDesignedMessage(const QStringList& marks);

// Every printed member of the list (PrintToComps, or CurrPrintToComps in a
// job report), each joint on a page of its own.
void PrintConnectCalculation(TReportRun& run, QList<ConnectReportMember>& members);
// The check table of one joint from the area's top left (the results view);
// reached is where it ended. A label too long to leave the case columns in
// the area is cut with "...".
void DrawConnectJointSummary(TVeskCanvas& canvas, ConnectReportMember& member, const ConnectReportJoint& joint,
                             TVeskRect& reached, const TVeskRect& area, const VeskSystemDataClass& settings);

// The members of a run's job model as the report prints them.
using TConnectReportSource = std::function<QList<ConnectReportMember>(TReportRun& run)>;
void RegisterConnectReportDrawers(TReportDispatchTable& table, TConnectReportSource source);
