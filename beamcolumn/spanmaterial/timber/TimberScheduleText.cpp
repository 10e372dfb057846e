/*
 * Produces size texts in two stages: FillTimberScheduleRecord puts names and sizes into a record,
 * and the two string functions format that record. The filling leaves NumOf alone, so the caller
 * must set it before formatting. For a manufactured material it also leaves depth, width and grade
 * as they were.
 */
#include "TimberScheduleText.h"

#include "TimberMaterial.h"

namespace timber_schedule {

// The grade (or size) with the material, once when they read the same.
QString WithMaterial(const QString& first, const QString& material) {
  // Case is ignored: "LVL" and "lvl" give "LVL", while "F7" and "Pine" give "F7 Pine".
  return first.compare(material, Qt::CaseInsensitive) == 0 ? first : first + QLatin1Char(' ') + material;
}

QString NumberPrefix(int numOf) { return numOf >= 2 ? QString::number(numOf) + QLatin1Char('/') : QString(); }

void ReplaceFirst(QString& text, QLatin1String tag, const QString& value) {
  const qsizetype at = text.indexOf(tag);
  // A tag that the format lacks changes nothing; a repeated tag is replaced once.
  if (at >= 0) text.replace(at, tag.size(), value);
}

}  // namespace timber_schedule

void FillTimberScheduleRecord(SpanScheduleDataRecord& record, const TimberMaterialClass* material,
                              const QString& gradeName, const QString& codeName, const QString& depthText,
                              const QString& widthText) {
  if (!material) return;
  record.SpanMaterialType = smt_Timber;
  record.Material = material->name();
  if (material->manufactured()) {
    // The code is appended, so text already in Size stays in front of it. Sawn sizes below are
    // appended too, while round timber overwrites Size.
    record.Size += codeName;
    return;
  }
  record.SectDepth = depthText;
  record.SectWidth = widthText;
  if (!depthText.isEmpty() && !widthText.isEmpty()) {
    if (material->roundTimber())
      record.Size = depthText + QLatin1Char('-') + widthText;
    else
      record.Size += depthText + QLatin1Char('x') + widthText;
  }
  record.Grade = gradeName;
}

QString TimberSizeString(const SpanScheduleDataRecord& r, const TimberMaterialClass& material) {
  using namespace timber_schedule;
  QString format = material.displayFormat();
  // A display format takes precedence for every kind of timber, round included; a NumOf of 2 still
  // puts "2/" in front.
  if (!format.isEmpty()) {
    ReplaceFirst(format, QLatin1String("<SIZE>"), r.Size);
    ReplaceFirst(format, QLatin1String("<WIDTH>"), r.SectWidth);
    ReplaceFirst(format, QLatin1String("<DEPTH>"), r.SectDepth);
    ReplaceFirst(format, QLatin1String("<GRADE>"), r.Grade);
    ReplaceFirst(format, QLatin1String("<MATERIAL_NAME>"), r.Material);
    return r.NumOf > 1 ? QString::number(r.NumOf) + QLatin1Char('/') + format : format;
  }
  const QString gradeAndMaterial = WithMaterial(r.Grade, r.Material);
  // Round timber is tested first and shows no member count.
  if (material.roundTimber()) return r.SectDepth + QLatin1Char('-') + r.SectWidth + QLatin1Char(' ') + gradeAndMaterial;
  if (material.manufactured()) return NumberPrefix(r.NumOf) + WithMaterial(r.Size, r.Material);
  return NumberPrefix(r.NumOf) + r.SectDepth + QLatin1Char('x') + r.SectWidth + QLatin1Char(' ') + gradeAndMaterial;
}

// The display format plays no part here.
QString TimberSizeOnlyString(const SpanScheduleDataRecord& r, const TimberMaterialClass& material) {
  if (material.roundTimber()) return r.SectDepth + QLatin1Char('-') + r.SectWidth;
  if (material.manufactured()) return timber_schedule::NumberPrefix(r.NumOf) + r.Size;
  return timber_schedule::NumberPrefix(r.NumOf) + r.SectDepth + QLatin1Char('x') + r.SectWidth;
}
