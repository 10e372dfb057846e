#pragma once
// The member checks and the joint checks the validation makes itself:
// materials against joint and connection types, column and rafter welds,
// the column end plate against the column, the bolt groups against the
// column, the support of a simple joint, the apex depths and the circular
// end plate.
class ConnectCheckRun;
struct ConnectJointCheck;
class ZoziRuvururMemberClass;

// Member checks M1 to M7.
bool ValidateConnectMember(ConnectCheckRun& run, ZoziRuvururMemberClass* member);
// J1 to J5 (before the joint's geometry is derived).
bool ValidateConnectJointEntries(const ConnectJointCheck& ctx);
// J7 and J8 (after the geometry).
bool ValidateConnectJointSupport(const ConnectJointCheck& ctx);
// J9 for a circular column end plate and for a welded joint.
bool ValidateConnectJointPlates(const ConnectJointCheck& ctx);
// J10 and J11.
bool ValidateConnectJointWelds(const ConnectJointCheck& ctx);
