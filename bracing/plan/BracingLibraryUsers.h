#pragma once
// The walls, panels and openings of a plan that name items of its bracing
// library. When the library is replaced by a snapshot of itself its items
// are new objects, and when an item leaves it its users would keep nothing
// but an empty link: both are answered here, by name, as loading does.
#include <QString>
#include <vector>

class VeskBracingModelClass;
class VeskBracingWallDefinitionClass;
class VeskBracingCommonVoidClass;
class VeskObjectClass;

namespace bracing_library_users {

// The library names one wall or void links: definition or type, fastener
// group and fastener.
struct LinkedNames {
  QString item;
  QString fastenerGroup;
  QString fastener;
};
// Every wall, then each of its panels and openings, in model order.
struct PlanLinkedNames {
  std::vector<LinkedNames> walls;
  std::vector<LinkedNames> voids;
};

// The names every wall and void links now (their stored names brought up
// to date first).
PlanLinkedNames TakeLinkedNames(VeskBracingModelClass& model);

// After the library was read back from a snapshot: every wall's definition
// and fastener, every panel's and opening's type and fastener bound again
// to the library by the names taken (or their own, for one made since).
// A name the library lacks is recorded missing; a name found clears it.
void RebindToLibrary(VeskBracingModelClass& model, const PlanLinkedNames* names);

// A definition or panel or opening type read back in place: the walls and
// voids that link it are drawn and calculated again.
void MarkUsersChanged(VeskBracingModelClass& model, const VeskObjectClass* item);

// Removes the definition from the model's library. The walls that link it
// keep its name as missing, so that the repair form offers it, and link
// nothing. The number of such walls.
int RemoveWallDefinition(VeskBracingModelClass& model, VeskBracingWallDefinitionClass* definition);
// The same for a panel or opening type and the voids that link it.
int RemoveCommonVoid(VeskBracingModelClass& model, VeskBracingCommonVoidClass* type);

}  // namespace bracing_library_users
