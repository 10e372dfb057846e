#pragma once
// The job's wind mark and joint, kept apart from the beam/column headers:
// the connection and beam/column libraries each name their result types,
// so their headers are never read together.
#include <QStringList>

class VeskModelClass;
class VeskSystemDataClass;

namespace job_links_test {

// Wind mark W1 on the wind tests' hand example (region A2, ARI 500/20,
// terrain category 2.5, a building 20 x 10 m with eaves at 7.5 m and a flat
// roof; its windward wall 0.677 kPa), calculated, and the
// pressures of its wall A for the structure under the strength limit state
// appended to load mark LoadMark as its live loads, as the load window's
// wind-load picker gives them. The live loads' texts; none when the wind
// mark does not calculate.
QStringList AddWindToLoadMark(VeskModelClass& job, VeskSystemDataClass* settings, const QString& loadMark);
// K1 joining column C1 and rafter R1 (at R1's second support) by one joint,
// its links read from the marks as the links dialog leaves them.
bool AddJointK1(VeskModelClass& job);
// K1 as the connection window leaves it for a design: the new-mark form's
// defaults, "Add"'s joint fitted to its sections, and the column's and the
// rafter's sections taken from C1 and R1 in the links dialog.
bool MakeJointK1Designable(VeskModelClass& job, VeskSystemDataClass* settings);
// What K1's links read of the beam/column marks, read again as the
// connection window reads them; one line per link.
QStringList JointK1Lines(VeskModelClass& job);
// K1 designed again, as the connection window's Calculate, on what its
// links read of the beam/column marks now: its state, and per joint and
// reaction the design actions (N, V, M, each marked when the minimum of
// AS 4100 Cl 9.1.4 governs) and the largest stress ratio, to the last digit.
QStringList JointK1DesignActions(VeskModelClass& job, VeskSystemDataClass* settings);

}  // namespace job_links_test
