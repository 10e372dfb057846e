#pragma once
// The job's joint K1, kept apart from the beam/column headers: the
// connection and beam/column libraries each name their result types, so
// their headers are never read together.
#include <QStringList>

class VeskModelClass;

namespace job_links_test {

// K1 joining column C1 and rafter R1 (at R1's second support) by one joint.
bool AddJointK1(VeskModelClass& job);
// What K1's links read of the beam/column marks, read again as the
// connection window reads them; one line per link.
QStringList JointK1Lines(VeskModelClass& job);

}  // namespace job_links_test
