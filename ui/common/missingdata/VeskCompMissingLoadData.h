#pragma once
// The names the load tabs of the repair form list and change: the UDL list
// names the members' loads refer to, and the members' load-combination
// headings against the module's library of headings. No widgets here: the
// grid frames read the lists and hand back the rows the user filled in.
#include <QString>
#include <QStringList>
#include <vector>

#include "VeskCommonTypes.h"

class VeskCompLoadCombinationFactorsClass;
class VeskCompModelClass;

// One grid row: the name shown and the name chosen for it. In replace mode
// only ticked rows count.
struct VeskCompLoadNameRow {
  QString oldName;
  QString newName;
  bool ticked = true;
};

namespace comp_missing_load {

// "DL", "BC1".."BC15", "LC1".."LC15" in any case: never listed or changed.
bool IsDefaultHeading(const QString& name);

// Update mode: the UDL names no load of any member can link, in member and
// X-then-Y load order, each once (case ignored). Replace mode: the first
// member's UDL list.
QStringList UDLNames(const VeskCompModelClass& model, bool replaceMode);
// The drop-down: the first member's UDL list, then "USER".
QStringList UDLChoices(const VeskCompModelClass& model);
// Relinks, for each counting row whose new name differs (case ignored), the
// loads of every member that name the old one: a linked load by its link's
// name, an unlinked one by its stored name. "USER" links each load to its
// own user UDL; a member whose list lacks the new name keeps its loads.
void ApplyUDLRows(VeskCompModelClass& model, const std::vector<VeskCompLoadNameRow>& rows, bool replaceMode);

// Update mode: the non-default headings of members the library lacks (case
// ignored). Replace mode: every member's non-default headings. Each once.
QStringList HeadingNames(const VeskCompModelClass& model, bool replaceMode);
// The drop-down: the library's headings in library order.
QStringList HeadingChoices(const VeskCompModelClass& model);
// Empty when no member that the rows rename in would end with two headings
// of one name (a heading no counting row renames keeps its own); else the
// message naming the first such pair and member.
QString SameNewHeadingsMessage(const VeskCompModelClass& model, const std::vector<VeskCompLoadNameRow>& rows,
                               bool replaceMode);
// Renames the members' headings per counting row (update mode: members
// with missing headings; replace mode: every member), each heading once by
// the name it had. With addAll each row's
// old name joins the library when it lacks it; true when any did.
bool UpdateLoadHeadings(VeskCompModelClass& model, const std::vector<VeskCompLoadNameRow>& rows, bool replaceMode,
                        bool addAll, MaterialCodeTypeSet code);
// A heading made in the library has no job to take its K1 from: each
// method's K1 left at 0 takes the least of the code's durations.
void SetNewHeadingK1(VeskCompLoadCombinationFactorsClass& heading, MaterialCodeTypeSet code);

}  // namespace comp_missing_load
