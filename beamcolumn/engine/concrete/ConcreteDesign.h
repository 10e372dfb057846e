#pragma once
// The concrete route of a member's design checks: at each check point and
// applied load combination the bending strength, the point-load marks and
// the deflection; the section, stress, span-end and biaxial checks that are
// not made leave the axis marked as not fully checked.
class VeskCompMemberClass;
class VeskCompCalculationDataClass;
class VeskCompCheckPointClass;
class VeskSystemDataClass;
class VeskCompLoadCaseCollectionClass;
class VeskCompMemberSpanClass;
class MemberSpanConcreteDataClass;
#include <map>
#include <utility>
#include <vector>

#include "ConcreteCheckPoint.h"
#include "ConcreteSectionAnalysis.h"
#include "SteelData.h"  // LoadAxisTypeSet

// The member's deflection inputs of a combination on a span.
ConcreteDeflectionInputs ConcreteMemberDeflectionInputs(const VeskCompMemberClass& member,
                                                        const VeskCompLoadCaseCollectionClass& lc, int combination,
                                                        const VeskCompMemberSpanClass* span,
                                                        const VeskSystemDataClass* settings);

// The cracked stiffness of the combination and of combination 1 into the
// inputs, each worked once a design and kept on the axis's data; a
// stiffness not worked out leaves the deflection not checked.
void TakeConcreteStiffness(const VeskCompMemberClass& member, LoadAxisTypeSet axis, VeskCompCalculationDataClass& data,
                           int combination, ConcreteDeflectionInputs& inputs);

// Bending capacities already found at check points. A capacity depends on
// the point's section and bars and the moment's sign, never on the
// combination, so one design pass finds each at most twice, and points
// with the same bars share one analysis.
class ConcreteCapacityCache {
 public:
  const ConcreteBendingCapacity& At(const MemberSpanConcreteDataClass& concrete, const VeskCompCheckPointClass& point,
                                    bool positiveMoment);

 private:
  struct Section {
    const MemberSpanConcreteDataClass* concrete = nullptr;
    bool positiveMoment = true;
    std::vector<ConcreteSectionBar> bars;
    ConcreteBendingCapacity capacity;
  };
  std::map<std::pair<const VeskCompCheckPointClass*, bool>, ConcreteBendingCapacity> p_Found;
  std::vector<Section> p_Sections;
};

// Without a cache the capacity is found afresh.
void DesignConcreteCheckPoint(VeskCompMemberClass& member, LoadAxisTypeSet axis, VeskCompCalculationDataClass& data,
                              const VeskSystemDataClass* settings, int combination, VeskCompCheckPointClass& point,
                              bool checkDeflection, double deflectionLimit, double ratioLimit,
                              ConcreteCapacityCache* capacities = nullptr);

// A design compression above the section's squash load fails the point
// whatever the axial checks not made: the ratio goes on its axial record
// with the working. True when it fails.
bool CheckConcreteSquashLoad(VeskCompCheckPointClass& point, int combination, double compression,
                             const MemberSpanConcreteDataClass& concrete);

// Empty: these checks are not made; the dispatch marks the axis.
void CheckConcreteStresses();
void CheckConcreteSpanEnd();
void CheckConcreteBiaxialBending();

inline constexpr const char* kConcreteDeflectionNote =
    "Deflection of the elastic analysis taken to the cracked section's Ief (AS 3600 Cl 8.5.3).";
