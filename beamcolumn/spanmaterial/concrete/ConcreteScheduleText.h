#pragma once
// Schedule texts of a concrete element and the steps of the automatic
// selection through the sizes of its material.
#include <QString>
#include <vector>

#include "ConcreteMaterialSize.h"
#include "SpanScheduleDataRecord.h"

// Fills the record from the linked names (empty texts for parts not linked).
// A circular hollow size named by diameter and thickness reads as a tube, or
// as a solid rod when the thickness reaches the centre.
void ConcreteUpdateScheduleDataRecord(SpanScheduleDataRecord& record, const QString& materialName, ConcreteType type,
                                      const QString* sizeName, const QString* gradeName);
// The size text through the material's display format ("<SIZE>", "<GRADE>",
// "<MATERIAL_NAME>", first occurrence each), else size, grade and material;
// the number of members in front when more than one.
QString ConcreteSizeString(const SpanScheduleDataRecord& filled, const QString& displayFormat);
QString ConcreteSizeOnlyString(const SpanScheduleDataRecord& record);

struct ConcreteAutoSizeCandidate {
  double depth = 0;
  double width = 0;
  bool valid = true;
};
struct ConcreteAutoSizeLimits {
  bool allDepth = true, allWidth = true;
  double minDepth = 0, minWidth = 0, maxDepth = 0, maxWidth = 0;
};
// Index of the shallowest (then narrowest) valid size at or above the lower
// limits; -1 when none.
int ConcreteFirstAutoSize(const std::vector<ConcreteAutoSizeCandidate>& sizes, const ConcreteAutoSizeLimits& limits);
// The next valid size after current in list order when it keeps within the
// upper limits; -1 otherwise, even when later sizes would fit.
int ConcreteNextAutoSize(const std::vector<ConcreteAutoSizeCandidate>& sizes, int current,
                         const ConcreteAutoSizeLimits& limits);
