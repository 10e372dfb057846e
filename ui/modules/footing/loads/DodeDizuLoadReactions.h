#pragma once
// What the footing load dialogs read of the beam/column marks, without a
// window: the marks a member load may name, the reactions a mark offers,
// the reaction value of one combination shown under the mouse, and the
// member loads made from the entries picked at frame nodes.
#include <QList>
#include <QString>
#include <QStringList>

class DodeDizuLoadCollectionClass;
class DodeDizuMemberLoadClass;
class VeskCompMemberClass;
class VeskCompModelClass;
class VeskRoundingClass;

// Member-load grid columns of the actions, in the grid's order.
enum FootLoadActionColumn { flc_Fx = 4, flc_Mx = 5, flc_Fy = 6, flc_My = 7, flc_Fa = 8 };

// Each plain or draft mark followed by its alternatives other than
// alternative sizes, each frame by the marks taken from it (the frame
// itself not listed); held marks are left out.
QList<VeskCompMemberClass*> FootReactionMarks(const VeskCompModelClass* compModel);

// "1", "2", ...: one number a support that is not free; none without a
// member.
QStringList FootReactionNumbers(const VeskCompMemberClass* member);

// The reaction shown for combination c (1 to 15) of an action column: an
// empty text when the combination is not there or not applied on the axis.
struct TFootReactionText {
  QString text;
  bool applied = false;  // drawn black, else in the grey-text colour
};
TFootReactionText FootReactionText(const VeskCompMemberClass& member, const DodeDizuMemberLoadClass& load, int column,
                                   int c, bool limitState, const VeskRoundingClass* round);

// Each ticked entry of the group's loads for nodes that names a mark and a
// reaction not yet in the group (the mark in any letter case) becomes a
// member load with the entry's mark, description and reaction; the number
// made.
int AddMemberLoadsForNodes(DodeDizuLoadCollectionClass& group);

// A new member load named after the model's first beam/column mark (none
// without one); compCalculated unless that mark is held.
DodeDizuMemberLoadClass* AddFirstMarkMemberLoad(DodeDizuLoadCollectionClass& group, const VeskCompModelClass* compModel);
// The load takes the mark's name and description; compCalculated unless
// the mark is held.
void TakeMarkOfMember(DodeDizuMemberLoadClass& load, const VeskCompMemberClass& member);
