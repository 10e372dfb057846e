/*
 * Builds the size, grade and material texts of a concrete schedule row and steps through candidate
 * sizes for automatic selection. The record is filled first; the two string functions then read
 * its SectDepth, Grade, Material and NumOf. The selection functions keep no state between calls:
 * they exchange indexes into the caller's list, with -1 for no candidate.
 */
#include "ConcreteScheduleText.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

void ConcreteUpdateScheduleDataRecord(SpanScheduleDataRecord& record, const QString& materialName, ConcreteType type,
                                      const QString* sizeName, const QString* gradeName) {
  record.SpanMaterialType = smt_Concrete;
  record.Material = materialName.trimmed();
  if (type == ct_CHS) {
    if (sizeName) {
      const QStringList items = sizeName->split(' ', Qt::SkipEmptyParts);
      bool dOk = false, tOk = false;
      const double d = items.value(0).toDouble(&dOk);
      const double t = items.value(1).toDouble(&tOk);
      // "60 5" adds "60 x 5 thick CHS" because 30 > 5, while "60 30" adds "60 dia ROD". If either
      // of the first two items is not a number, Size stays unchanged.
      if (dOk && tOk) record.Size += d / 2 > t ? items[0] + " x " + items[1] + " thick CHS" : items[0] + " dia ROD";
    }
  } else if (sizeName) {
    // Size is appended to, so text already in the record stays in front; Grade and SectDepth are
    // replaced.
    record.Size += *sizeName;
  }
  if (gradeName) record.Grade = gradeName->trimmed();
  if (sizeName) record.SectDepth = sizeName->trimmed();
}

namespace concrete_schedule_text {
QString WithNumberOf(const QString& text, int numOf) { return numOf > 1 ? QString::number(numOf) + "/" + text : text; }
void ReplaceFirst(QString& text, const QString& tag, const QString& value) {
  const qsizetype at = text.indexOf(tag);
  if (at >= 0) text.replace(at, tag.size(), value);
}
}  // namespace concrete_schedule_text

QString ConcreteSizeString(const SpanScheduleDataRecord& filled, const QString& displayFormat) {
  using namespace concrete_schedule_text;
  QString text;
  if (!displayFormat.isEmpty()) {
    text = displayFormat;
    ReplaceFirst(text, QStringLiteral("<SIZE>"), filled.SectDepth);
    ReplaceFirst(text, QStringLiteral("<GRADE>"), filled.Grade);
    ReplaceFirst(text, QStringLiteral("<MATERIAL_NAME>"), filled.Material);
  } else {
    text = filled.SectDepth + " " + filled.Grade + " " + filled.Material;
  }
  return WithNumberOf(text, filled.NumOf);
}

QString ConcreteSizeOnlyString(const SpanScheduleDataRecord& record) {
  return concrete_schedule_text::WithNumberOf(record.SectDepth, record.NumOf);
}

int ConcreteFirstAutoSize(const std::vector<ConcreteAutoSizeCandidate>& sizes, const ConcreteAutoSizeLimits& limits) {
  std::vector<int> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Only the indexes are sorted, so the result still refers to the caller's list; equal sizes keep
  // their list order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (sizes[a].depth != sizes[b].depth) return sizes[a].depth < sizes[b].depth;
    return sizes[a].width < sizes[b].width;
  });
  for (int i : order) {
    const auto& s = sizes[i];
    if (!s.valid) continue;
    // An "all" flag lifts the limit of its own dimension.
    if ((limits.allDepth || s.depth >= limits.minDepth) && (limits.allWidth || s.width >= limits.minWidth)) return i;
  }
  return -1;
}

int ConcreteNextAutoSize(const std::vector<ConcreteAutoSizeCandidate>& sizes, int current,
                         const ConcreteAutoSizeLimits& limits) {
  // A current of -1 starts at the first entry.
  for (int i = std::max(current + 1, 0); i < int(sizes.size()); ++i) {
    const auto& s = sizes[i];
    if (!s.valid) continue;
    const bool within = (limits.allDepth || s.depth <= limits.maxDepth) && (limits.allWidth || s.width <= limits.maxWidth);
    // The first valid size decides: with a maxDepth of 400, the depths 300, 450, 350 end after
    // 300.
    return within ? i : -1;
  }
  return -1;
}
