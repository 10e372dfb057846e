#pragma once
// The connection model as its report prints it: each member's joints with
// their sections, design cases and the rows of their check table, filled
// from the model's own classes and the calculation records of each case.
#include <QList>

#include "ConnectReportView.h"

struct TReportRun;
class ZoziRuvururMemberClass;

// One member's view; the joint picture is drawn by the member itself with
// the joint made current for the time of the drawing.
ConnectReportMember ConnectReportMemberView(ZoziRuvururMemberClass& member);
// The members of the run's connection model (or the run's one member).
QList<ConnectReportMember> ConnectReportModelViews(TReportRun& run);
