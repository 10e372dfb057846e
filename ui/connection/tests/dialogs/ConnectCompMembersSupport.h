#pragma once
// Designed beam/column members in a job's beam/column model, for the links
// of connection joints to them. Built in a unit of its own: the
// beam/column headers and the connection's share names.
#include <QByteArray>
#include <QStringList>

class VeskModelClass;
class VeskSystemDataClass;

// The beam/column model's classes, registered before a job is made.
void RegisterCompForConnectTests();
// The steel beam B1 (410UB59.7, 6000 mm, "Portal rafter") and the steel
// column C1 (310UC118, 4000 mm, "Portal column"), each simply supported on
// two pins (reactions 1 and 2 of its one span) under 3 kN/m G and 2 kN/m Q,
// analysed and designed. False without a beam/column model.
bool AddSteelCompMembers(VeskModelClass& job, const VeskSystemDataClass* settings);

// The portal's beam/column marks as a user makes them, not yet calculated:
// the rafter R1 (250UB25.7 over 4000 mm under G 1.49 and Q 1.57 kN/m) and
// the column C1 (310UC96.8, 6000 mm high, taking R1's second reaction as
// its axial load), each pinned at both ends (reactions 1 and 2 of its one
// span). False without a beam/column model.
bool AddRoadPortalMarks(VeskModelClass& job, VeskSystemDataClass* settings);
// The mark deleted from the beam/column model, as its window deletes it.
bool DeleteCompMark(VeskModelClass& job, const char* mark);
// A load row about X added to the mark as its load grid takes it (the
// mark then to be calculated again). False without that mark.
bool AddCompLoad(VeskModelClass& job, const char* mark, const char* loadCase, const char* type,
                 const QString& magnitude);

class VeskCompMemberClass;
// The beam/column member of that mark in the job, as the member viewer is given it.
VeskCompMemberClass* CompMemberOf(VeskModelClass& job, const char* mark);
// The viewer's selection: the first selected span and the reaction number
// of each selected support (0 for none).
int SelectedSpanOf(VeskCompMemberClass* member);
int SelectedReactionOf(VeskCompMemberClass* member);
// What a user clicks in the viewer: that span and the support of that
// reaction alone.
void SelectInViewer(VeskCompMemberClass* member, int span, int reaction);

// B1 and C1 as members of the frame model "Portal" (nodes N1, N2, N3): C1
// on N1 (reaction 1) and N2 (reaction 2), B1 on N2 (reaction 1) and N3
// (reaction 2).
bool AddPortalFrameModel(VeskModelClass& job, const VeskSystemDataClass* settings);
// The nodes of those names alone selected in the first frame model.
void SelectFrameNodes(VeskModelClass& job, const QStringList& names);
// That support of the member free, as a frame's unrestrained node leaves it.
void SetCompSupportFree(VeskModelClass& job, const char* mark, int support);
// The first frame model as it is saved, to compare before and after.
QByteArray FrameModelBytes(VeskModelClass& job);
// A node of the first frame model where no member stands.
void AddFrameNode(VeskModelClass& job, const char* name);
// The name a pick in the frame's 3D view reports for that node (0 none).
int FrameNodePick(VeskModelClass& job, const char* name);
// The first frame model's selected nodes by name, in node order.
QStringList SelectedFrameNodes(VeskModelClass& job);
