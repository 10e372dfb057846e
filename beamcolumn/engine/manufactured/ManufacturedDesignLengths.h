#pragma once
// The design length of each check point of a cross-laminated, ZadUvova or
// webbed-beam member for each combination (the distance between the points
// of contraflexure around it, or the member ends) and the product's
// capacities worked out for that length, linked to the point's combination
// record. Each distinct length of a product is worked out once per axis.
#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskProgressClass;
class VeskSystemDataClass;

// Each removes the axis's results of its product, finds the contraflexure
// points of every combination and links every point of the list (drawing
// or calculation) for every combination record.
void UpdateCrossLamDesignLengths(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                 const VeskSystemDataClass* settings, bool drawing);
void UpdateZorIredDesignLengths(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                const VeskSystemDataClass* settings, bool drawing);
void UpdateWebbedBeamDesignLengths(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                   const VeskSystemDataClass* settings, bool drawing);
// The one the member's timber asks for: cross-laminated, else ZadUvova,
// else webbed beam; nothing for other members.
void UpdateManufacturedDesignLengths(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                     const VeskSystemDataClass* settings, bool drawing);

// The design lengths and links of an analysed axis. A panel's or webbed
// beam's stiffness depends on the length its moment keeps one sign over,
// and that length on how the continuous member shares its load: while the
// stiffness of such a span at its design lengths differs from the one the
// axis was solved with, the span takes it and the axis is solved again.
// After kManufacturedResolveRounds solutions that still move, a message
// says so and the last one stands.
inline constexpr int kManufacturedResolveRounds = 20;
void ResolveManufacturedBeams(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass* settings,
                              VeskProgressClass* progress, bool drawing);
inline constexpr const char* kManufacturedResolveMessage =
    "The load distribution of the cross-laminated or webbed beam spans did not settle after 20 rounds; "
    "the results of the last round are used.";
