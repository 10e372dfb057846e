/*
 * Carries section sizes from a comma-separated file into a steel or concrete material. SetSource
 * splits the file, and the linkage table ties each property to a source column, by hand, by
 * AutoLink or from a saved linkage file. BuildPreview turns the data lines into preview rows,
 * CheckPreview tests the ticked rows, and Apply writes them into the sizes. The counts of ignored
 * and heading rows split the lines into skipped, heading and data lines for all these steps.
 * Problems in the rows are raised before the material is changed.
 */
#include "VeskSectionImport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <QFileInfo>

#include "ConcreteMaterial.h"
#include "SteelMaterial.h"
#include "VeskTextChecks.h"
#include "VeskSectionProperties.h"

namespace sp = section_properties;

namespace {

// Removes spaces only. Headings joined from several rows carry a space after each part, so "Size
// Name " and "SizeName" compare equal.
QString NoBlanks(const QString& text) {
  QString t = text;
  t.remove(u' ');
  return t;
}

// Accepts "3" and "3.0" but not "3.5". The range is tested before the cast, which would be
// undefined for a number too large for an int, and value is left alone on failure.
bool ReadWhole(const QString& text, int low, int high, int& value) {
  double v = 0;
  if (!section_csv::ReadNumber(text, v) || v != std::floor(v) || v < low || v > high) return false;
  value = static_cast<int>(v);
  return true;
}

// No section of the tables comes near. The largest, 1200WB455 (b 500, d
// 1200, tf 40, tw 16): Ixx = (500 x 1200^3 - 484 x 1120^3) / 12 = 15,330 x
// 10^6 mm^4; J = (2 x 500 x 40^3 + 1120 x 16^3) / 3 = 22.9 x 10^6 mm^4, so
// GJ = 80,000 x 22.9e6 = 1.8 x 10^6 in 10^6 Nmm^2; A = 58,000 mm^2. A value
// past 1e9 in its column's units is a slip of the file, not a size, and the
// products the design makes of it would leave the range of a real.
constexpr double kLargestValue = 1e9;

bool InIntRange(double v) {
  return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// Properties held within 32-bit integers: the depth and width (decimals
// kept), and the yield stresses the grade slots keep in whole MPa.
bool IsWholeRange(int property) {
  return property == 2 || property == 3 || sp::KindOf(property) == sp::ValueKind::Whole || property == 49 ||
         property == 50;
}

}  // namespace

VeskSectionImport::VeskSectionImport(SteelType kind) : VeskSectionImport(sp::SteelKind(kind)) {}

// Rows are made only for the properties the kind offers, in rising property order. That order
// matters: LoadLinkage matches lines without a property number by their position in this list.
VeskSectionImport::VeskSectionImport(sp::SectionKind kind) : p_Kind(kind) {
  for (int p = 1; p <= sp::Count(kind); ++p)
    if (sp::Offered(kind, p)) p_Linkage.append(VeskLinkageRow{p, 0, {}, {}, {}, {}});
  ClearLinkage();
}

// Null for a property the kind does not offer; callers test for it.
VeskLinkageRow* VeskSectionImport::row(int property) {
  for (VeskLinkageRow& r : p_Linkage)
    if (r.property == property) return &r;
  return nullptr;
}

QString VeskSectionImport::Label(int property) const { return sp::Label(p_Kind, property); }

// Always throws, so the checks that call it need no return of their own.
void VeskSectionImport::Fail(const QString& problem) const {
  throw ESectionFileError(QStringLiteral("Can Not open file '%1'. %2").arg(p_FileName, problem));
}

void VeskSectionImport::setRowsIgnore(int value) {
  if (value < 0 || value > 100) Fail(QStringLiteral("The number of rows to ignore must be between 0 and 100."));
  p_RowsIgnore = value;
}

// At least one heading row is needed, because the first one sets the number of columns in
// SourceFields.
void VeskSectionImport::setRowsHeading(int value) {
  if (value < 1 || value > 100) Fail(QStringLiteral("The number of heading rows must be between 1 and 100."));
  p_RowsHeading = value;
}

void VeskSectionImport::SetSource(const QByteArray& bytes, const QString& fileName) {
  // Read into a local first: if the file is refused, the earlier source and its name stay in
  // place.
  QList<section_csv::Line> lines = section_csv::Read(bytes, fileName);
  p_FileName = fileName;
  p_Lines = std::move(lines);
}

// Joins the heading rows down each column, with a space after each part: the rows "Ix,Iy" and
// "mm4,mm4" give "Ix mm4 " and "Iy mm4 ". The first heading row fixes the number of columns; extra
// fields in later rows are dropped and missing ones add only the space. The list is empty when the
// file ends before the heading.
QStringList VeskSectionImport::SourceFields() const {
  QStringList entries;
  for (int i = p_RowsIgnore; i < p_RowsIgnore + p_RowsHeading && i < p_Lines.size(); ++i) {
    const section_csv::Line& line = p_Lines[i];
    if (i == p_RowsIgnore) entries = QStringList(line.size());
    for (qsizetype k = 0; k < entries.size(); ++k) entries[k] += line.field(k).toString() + u' ';
  }
  return entries;
}

void VeskSectionImport::ClearRow(int property) {
  VeskLinkageRow* r = row(property);
  if (!r) return;
  // Sources count from 1, so 0 stands for no link.
  r->source = 0;
  r->sourceText.clear();
  const sp::ValueKind kind = sp::KindOf(property);
  r->mult = kind == sp::ValueKind::Text ? QString() : QStringLiteral("1");
  // A 0 here is a value, not a blank: BuildPreview gives an unlinked numeric property this number,
  // and only an empty Add makes it skip the property.
  r->add = kind == sp::ValueKind::Text ? QString() : QStringLiteral("0");
  r->dp = kind == sp::ValueKind::Decimal ? QStringLiteral("2") : QString();
}

void VeskSectionImport::ClearLinkage() {
  // The loop walks a copy because ClearRow changes p_Linkage itself.
  for (const VeskLinkageRow& r : QList<VeskLinkageRow>(p_Linkage)) ClearRow(r.property);
}

// A source outside the heading or a property without a row changes nothing. The heading text is
// kept beside the number so that a saved linkage can be checked against another file.
void VeskSectionImport::Link(int property, int source) {
  VeskLinkageRow* r = row(property);
  const QStringList fields = SourceFields();
  if (!r || source < 1 || source > fields.size()) return;
  r->source = source;
  r->sourceText = fields[source - 1];
}

// Compares headings and labels without spaces and without regard to case. Of several equal
// headings the leftmost is taken, and a row that finds none keeps the link it had.
void VeskSectionImport::AutoLink() {
  const QStringList fields = SourceFields();
  for (VeskLinkageRow& r : p_Linkage) {
    const QString label = NoBlanks(Label(r.property));
    for (qsizetype k = 0; k < fields.size(); ++k)
      if (NoBlanks(fields[k]).compare(label, Qt::CaseInsensitive) == 0) {
        r.source = int(k + 1);
        r.sourceText = fields[k];
        break;
      }
  }
}

QString VeskSectionImport::LinkageFileName(const QString& csvPath) {
  if (csvPath.isEmpty()) return {};
  const QFileInfo info(csvPath);
  // Only the last extension is replaced: "beams.v2.csv" gives "beams.v2.lin" in the same folder.
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".lin"));
}

QString VeskSectionImport::PictureFileName(const QString& csvPath) {
  if (csvPath.isEmpty()) return {};
  const QFileInfo info(csvPath);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".bmp"));
}

// Writes nine fields a line: heading, Mult, source, font, ignored rows, heading rows, Add, Dp and
// property number. LoadLinkage reads them by these positions. The two row counts repeat on every
// line, though only the first line's are read back, and an unlinked source is written as an empty
// field.
QByteArray VeskSectionImport::LinkageFile(const QString& fontName) const {
  QList<QStringList> lines;
  for (const VeskLinkageRow& r : p_Linkage)
    lines.append({section_csv::TextField(r.sourceText), section_csv::TextField(r.mult),
                  r.source > 0 ? QString::number(r.source) : QString(), section_csv::TextField(fontName),
                  QString::number(p_RowsIgnore), QString::number(p_RowsHeading), section_csv::TextField(r.add),
                  section_csv::TextField(r.dp), QString::number(r.property)});
  return section_csv::FileBytes(lines);
}

// Builds the new linkage in a copy and moves it into this object at the end, so a refused file
// changes nothing. Bad settings refuse the file, while a link that does not fit the source is
// moved or dropped with a warning in the returned list.
QStringList VeskSectionImport::LoadLinkage(const QByteArray& bytes, const QString& linkageName) {
  const QList<section_csv::Line> all = section_csv::Read(bytes, linkageName);
  QList<section_csv::Line> lines;
  // Blank lines are taken out first, as they would shift the lines matched by position.
  for (const section_csv::Line& l : all)
    if (!l.blank()) lines.append(l);
  // Names the linkage file and its line, where Fail would name the source file.
  auto refuse = [&](const section_csv::Line& l, const QString& problem) {
    throw ESectionFileError(QStringLiteral("Can Not open file '%1'. Line %2: %3").arg(linkageName).arg(l.number).arg(problem));
  };
  // Counts fields from 1. A field beyond the end of a short line reads as empty, so lines with
  // fewer fields need no case of their own.
  auto field = [](const section_csv::Line& l, int k) { return l.field(k - 1).toString(); };

  VeskSectionImport work(*this);
  work.ClearLinkage();
  QStringList warnings;
  if (!lines.isEmpty()) {
    // An empty count in the first line keeps the current setting.
    int ignore = p_RowsIgnore, heading = p_RowsHeading;
    const section_csv::Line& first = lines.first();
    if (!field(first, 5).isEmpty() && !ReadWhole(field(first, 5), 0, 100, ignore))
      refuse(first, QStringLiteral("the number of rows to ignore must be between 0 and 100."));
    if (!field(first, 6).isEmpty() && !ReadWhole(field(first, 6), 1, 100, heading))
      refuse(first, QStringLiteral("the number of heading rows must be between 1 and 100."));
    work.p_RowsIgnore = ignore;
    work.p_RowsHeading = heading;
  }
  // Taken after the row counts are set, because they decide which lines form the headings.
  const QStringList sources = work.SourceFields();
  bool byPosition = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const section_csv::Line& l = lines[i];
    VeskLinkageRow* r = nullptr;
    // The ninth field is the property number, so such a line finds its row wherever it stands in
    // the file.
    if (l.size() >= 9) {
      int property = 0;
      if (!ReadWhole(field(l, 9), 1, sp::Count(work.p_Kind), property))
        refuse(l, QStringLiteral("'%1' is not a property number.").arg(field(l, 9)));
      r = work.row(property);
      if (!r) continue;  // a property this kind does not use
    } else {
      byPosition = true;
      // Lines beyond the last property are ignored here and lead to the warning after the loop.
      if (i >= work.p_Linkage.size()) continue;
      r = &work.p_Linkage[i];
    }
    const sp::ValueKind kind = sp::KindOf(r->property);
    const QString label = work.Label(r->property);
    if (kind != sp::ValueKind::Text) {
      double v = 0;
      const QString mult = field(l, 2);
      if (!mult.isEmpty() && !section_csv::ReadNumber(mult, v))
        refuse(l, QStringLiteral("the Mult of '%1' must be a finite number, not '%2'.").arg(label, mult));
      // An empty Mult keeps the default of 1, but an empty Add is stored below as it is, since it
      // means that an unlinked property gets no value.
      if (!mult.isEmpty()) r->mult = mult;
      const QString add = field(l, 7);
      if (!add.isEmpty() && !section_csv::ReadNumber(add, v))
        refuse(l, QStringLiteral("the Add of '%1' must be a finite number, not '%2'.").arg(label, add));
      r->add = add;
    } else {
      r->add = field(l, 7);
    }
    if (kind == sp::ValueKind::Decimal && !field(l, 8).isEmpty()) {
      int dp = 0;
      if (!ReadWhole(field(l, 8), 0, 6, dp))
        refuse(l, QStringLiteral("the Dp of '%1' must be between 0 and 6, not '%2'.").arg(label, field(l, 8)));
      r->dp = QString::number(dp);
    }
    const QString link = field(l, 3);
    // Without a link the row keeps source 0 from ClearLinkage, with the Mult, Add and Dp just
    // read.
    if (link.isEmpty()) continue;
    int source = 0;
    if (!ReadWhole(link, 1, section_csv::kMaxFields, source)) {
      warnings << QStringLiteral("The link of '%1' to field '%2' is dropped: the file has no such field.").arg(label, link);
      continue;
    }
    // The saved heading names the column meant; a file of another layout
    // moves the link to the column of that heading, or drops it.
    const QString saved = NoBlanks(field(l, 1));
    // Without a saved heading the column number alone decides. The lambda indexes sources
    // directly, so k must lie between 1 and the number of columns; the test below ensures this for
    // source.
    auto matches = [&](int k) { return saved.isEmpty() || NoBlanks(sources[k - 1]).compare(saved, Qt::CaseInsensitive) == 0; };
    if (source > sources.size()) {
      warnings << QStringLiteral("The link of '%1' to field %2 is dropped: the file has no such field.").arg(label).arg(source);
      continue;
    }
    // The saved column is tried before the search, so a link to the second of two equal headings
    // stays there instead of moving to the first.
    if (matches(source)) {
      r->source = source;
      r->sourceText = sources[source - 1];
      continue;
    }
    int moved = 0;
    // Suppose the saved link is field 3 with heading "Ix", but field 3 now holds "Iy" and field 5
    // holds "Ix": the link moves to 5, with a warning. The leftmost match is taken.
    for (int k = 1; k <= sources.size() && !saved.isEmpty(); ++k)
      if (matches(k)) {
        moved = k;
        break;
      }
    if (moved > 0) {
      r->source = moved;
      r->sourceText = sources[moved - 1];
      warnings << QStringLiteral("The link of '%1' moves from field %2 to field %3, which holds '%4'.")
                      .arg(label)
                      .arg(source)
                      .arg(moved)
                      .arg(sources[moved - 1].trimmed());
    } else {
      warnings << QStringLiteral("The link of '%1' to field %2 is dropped: that field holds '%3', not '%4'.")
                      .arg(label)
                      .arg(source)
                      .arg(sources[source - 1].trimmed(), field(l, 1).trimmed());
    }
  }
  if (byPosition && lines.size() != work.p_Linkage.size())
    warnings << QStringLiteral("The linkage file '%1' has %2 lines for %3 properties; its lines were matched by position.")
                    .arg(linkageName)
                    .arg(lines.size())
                    .arg(work.p_Linkage.size());
  *this = std::move(work);
  return warnings;
}

// With a Dp of 2, 0.0456 steps the magnitude down from 2 to -2 and gets 3 + 2 = 5 decimals, shown
// as 0.04560. A Dp that already gives more decimals wins, and 15 is the most.
int VeskSectionImport::PreviewDecimals(double value, int dp) {
  // Four significant digits: 3 - floor(log10 |v|) decimals, found by
  // comparison since most values need only their Dp.
  const double a = std::fabs(value);
  // Zero has no magnitude to find, and from 1000 up four digits stand before the point, so Dp
  // alone decides.
  if (a >= 1000 || a == 0 || !std::isfinite(a)) return std::min(dp, 15);
  int magnitude = 2;
  double power = 100;
  // The stop at -12 matches the limit of 15 decimals, as 3 + 12 = 15.
  while (a < power && magnitude > -12) {
    power /= 10;
    --magnitude;
  }
  return std::min(std::max(dp, 3 - magnitude), 15);
}

QString VeskSectionImport::PreviewText(double value, int dp) {
  return section_csv::FixedText(value, PreviewDecimals(value, dp));
}

// Checks and parses the linkage settings once, then applies them to each data line. Problems in
// the lines are collected so that one message can list them together; if there are any, no rows
// are returned.
QList<VeskPreviewRow> VeskSectionImport::BuildPreview() const {
  struct Plan {
    const VeskLinkageRow* row;
    sp::ValueKind kind;
    // These values hold when the row's Mult or Add is blank.
    double mult = 1, add = 0;
    bool hasAdd = false;
    int dp = 2;
    bool wholeRange = false;
  };
  QList<Plan> plans;
  for (const VeskLinkageRow& r : p_Linkage) {
    Plan p{&r, sp::KindOf(r.property)};
    p.wholeRange = IsWholeRange(r.property);
    const QString label = Label(r.property);
    // The Add of a text property is plain text and must not be parsed as a number.
    if (p.kind != sp::ValueKind::Text) {
      if (!r.mult.trimmed().isEmpty() && !section_csv::ReadNumber(r.mult, p.mult))
        Fail(QStringLiteral("The Mult of '%1' must be a finite number, not '%2'.").arg(label, r.mult));
      p.hasAdd = !r.add.trimmed().isEmpty();
      if (p.hasAdd && !section_csv::ReadNumber(r.add, p.add))
        Fail(QStringLiteral("The Add of '%1' must be a finite number, not '%2'.").arg(label, r.add));
      if (p.kind == sp::ValueKind::Decimal && !ReadWhole(r.dp.isEmpty() ? QStringLiteral("2") : r.dp, 0, 6, p.dp))
        Fail(QStringLiteral("The Dp of '%1' must be between 0 and 6, not '%2'.").arg(label, r.dp));
    }
    plans.append(p);
  }
  const QStringList headings = SourceFields();
  // The number of fields a data line must reach. A final comma counts as one more, so "1,2," is
  // long enough for a heading of three fields.
  const int width = int(headings.size());
  QList<VeskPreviewRow> rows;
  rows.reserve(std::min<qsizetype>(p_Lines.size(), section_csv::kMaxDataLines));
  QStringList problems;
  // With 1 ignored and 2 heading rows the data starts at index 3, the fourth line read.
  for (qsizetype i = qsizetype(p_RowsIgnore) + p_RowsHeading; i < p_Lines.size(); ++i) {
    const section_csv::Line& line = p_Lines[i];
    if (line.blank()) continue;
    if (rows.size() >= section_csv::kMaxDataLines)
      Fail(QStringLiteral("It has more than %1 data lines.").arg(section_csv::kMaxDataLines));
    // A line shorter than the heading has lost fields: which ones is a guess.
    if (line.size() + (line.finalComma ? 1 : 0) < width) {
      problems << QStringLiteral("Line %1 has %2 fields where the heading has %3.")
                      .arg(line.number)
                      .arg(line.size() + (line.finalComma ? 1 : 0))
                      .arg(width);
      // Reading stops at the 21st problem, so a file of a wrong layout does not fill the message
      // with all its lines.
      if (problems.size() > 20) break;
      continue;
    }
    // Filled where it stands: a row with a problem is never returned, as
    // the preview then fails.
    VeskPreviewRow& out = rows.emplaceBack();
    out.line = line.number;
    for (const Plan& p : plans) {
      const int k = p.row->source;
      const bool linked = k > 0;
      // A link past the heading's last column reads as empty, even where a data line is longer
      // than the heading.
      const QStringView text = linked && k <= width ? line.field(k - 1) : QStringView();
      const int property = p.row->property;
      if (p.kind == sp::ValueKind::Text) {
        // An unlinked text property takes its Add as the same text for every line.
        const QStringView value = linked ? text : QStringView(p.row->add);
        const QString problem = VeskControlCharacterProblem(value);
        if (!problem.isEmpty()) {
          problems << QStringLiteral("Line %1, column '%2': %3.")
                          .arg(line.number)
                          .arg(linked ? headings[k - 1].trimmed() : Label(property), problem);
          continue;
        }
        out.setText(property, value);
        continue;
      }
      double v = 0;
      if (linked) {
        if (text.isEmpty()) continue;  // an empty field leaves the property as it is
        if (!section_csv::ReadNumber(text, v)) {
          problems << QStringLiteral("Line %1, column '%2': '%3' is not a finite number.")
                          .arg(line.number)
                          .arg(headings[k - 1].trimmed(), text.toString());
          continue;
        }
        // Mult scales a linked value: "2.5" with a Mult of 1000 gives 2500. Add takes no part
        // here; it is the constant for an unlinked property.
        v *= p.mult;
      } else {
        if (!p.hasAdd) continue;
        v = p.add;
      }
      // Tested after scaling, so the limit applies to the value in the units of the property, not
      // to the number in the file.
      if (!std::isfinite(v) || std::fabs(v) > kLargestValue ||
          (p.wholeRange && !InIntRange(std::nearbyint(v)))) {
        problems << QStringLiteral("Line %1, column '%2': '%3' is out of range.")
                        .arg(line.number)
                        .arg(linked ? headings[k - 1].trimmed() : Label(property), text.toString());
        continue;
      }
      // Whole properties are rounded to an integer and shown without decimals; the others keep the
      // full value, and their decimals are applied when the row is read.
      if (p.kind == sp::ValueKind::Whole)
        out.setNumber(property, std::nearbyint(v), 0);
      else
        out.setNumber(property, v, PreviewDecimals(v, p.dp));
    }
    if (out.text(1).trimmed().isEmpty())
      problems << QStringLiteral("Line %1 has values but no size name.").arg(line.number);
    if (problems.size() > 20) break;
  }
  if (!problems.isEmpty()) Fail(QStringLiteral("\n") + problems.join(u'\n'));
  return rows;
}

// Returns the problems instead of throwing, and stops soon after twenty. Rows without a tick are
// passed over, so unticking a bad row is enough to let the others through. The length of texts is
// tested here and not in BuildPreview, so a name that is too long still appears in the preview.
QStringList VeskSectionImport::CheckPreview(const QList<VeskPreviewRow>& rows) const {
  QStringList problems;
  for (const VeskPreviewRow& row : rows) {
    if (!row.process) continue;
    if (row.text(1).trimmed().isEmpty()) problems << QStringLiteral("Line %1 has no size name.").arg(row.line);
    for (const VeskLinkageRow& r : p_Linkage) {
      if (row.isEmpty(r.property)) continue;
      const QString where = QStringLiteral("Line %1, column '%2'").arg(row.line).arg(Label(r.property));
      if (sp::KindOf(r.property) == sp::ValueKind::Text) {
        // Trimmed as in Apply, so the length tested is the length written.
        const QString text = row.text(r.property).trimmed();
        if (const QString problem = VeskControlCharacterProblem(text); !problem.isEmpty())
          problems << QStringLiteral("%1: %2.").arg(where, problem);
        else if (text.size() > sp::TextLimit(r.property))
          problems << QStringLiteral("%1: '%2' is longer than %3 characters.").arg(where, text).arg(sp::TextLimit(r.property));
      } else if (std::fabs(row.number(r.property)) > kLargestValue ||
                 (IsWholeRange(r.property) && !InIntRange(std::nearbyint(row.number(r.property))))) {
        problems << QStringLiteral("%1: '%2' is out of range.").arg(where, row.text(r.property));
      }
    }
    if (problems.size() > 20) break;
  }
  return problems;
}

namespace {

// Every ticked row into the size of its name (ignoring case), made when
// missing: write sets one linked, non-empty property of a size.
template <class Material, class Size, class Prepare, class Write>
void ApplyRows(Material& material, const QList<VeskPreviewRow>& rows, const QList<VeskLinkageRow>& linkage,
               Prepare prepare, Write write) {
  // Rows are taken in order. When two name the same size, the second finds the size the first one
  // wrote and its values replace the earlier ones, while properties left empty in it keep theirs.
  for (const VeskPreviewRow& row : rows) {
    if (!row.process) continue;
    Size* size = material.GetSizeByName(row.text(1).trimmed());
    // The new size gets its name through write, as property 1 is one of the values of the row.
    if (!size) size = material.CreateAndAddSize();
    // Comes before the writes, which need the grade slot to exist.
    prepare(*size);
    for (const VeskLinkageRow& r : linkage)
      if (!row.isEmpty(r.property)) write(*size, r.property, row);
  }
}

}  // namespace

// The slot and all ticked rows are checked before the first write. A size with fewer grades than
// the slot is given more: with one grade and slot 3, two are added.
void VeskSectionImport::Apply(SteelMaterialClass& material, const QList<VeskPreviewRow>& rows, int gradeSlot) const {
  if (gradeSlot < 1 || gradeSlot > 3) Fail(QStringLiteral("The grade must be 1, 2 or 3."));
  const QStringList problems = CheckPreview(rows);
  if (!problems.isEmpty()) Fail(QStringLiteral("\n") + problems.join(u'\n'));
  ApplyRows<SteelMaterialClass, SteelMaterialSizeClass>(
      material, rows, p_Linkage,
      [gradeSlot](SteelMaterialSizeClass& size) {
        while (size.numberOfGrades() < gradeSlot) size.CreateAndAddGrade();
      },
      [gradeSlot](SteelMaterialSizeClass& size, int property, const VeskPreviewRow& row) {
        if (sp::KindOf(property) == sp::ValueKind::Text)
          sp::SetSteelText(size, property, gradeSlot, row.text(property).trimmed());
        else
          sp::SetSteelNumber(size, property, gradeSlot, row.number(property));
      });
}

// Concrete sizes have no grade slot to fill, so the prepare step does nothing.
void VeskSectionImport::Apply(ConcreteMaterialClass& material, const QList<VeskPreviewRow>& rows) const {
  const QStringList problems = CheckPreview(rows);
  if (!problems.isEmpty()) Fail(QStringLiteral("\n") + problems.join(u'\n'));
  ApplyRows<ConcreteMaterialClass, ConcreteMaterialSizeClass>(
      material, rows, p_Linkage, [](ConcreteMaterialSizeClass&) {},
      [](ConcreteMaterialSizeClass& size, int property, const VeskPreviewRow& row) {
        if (sp::KindOf(property) == sp::ValueKind::Text)
          sp::SetConcreteText(size, property, row.text(property).trimmed());
        else
          sp::SetConcreteNumber(size, property, row.number(property));
      });
}

namespace {

// Maps the text properties to their places in p_Texts, with -1 for a numeric one. It must agree
// with KindOf, which the import uses to choose between text and number.
int TextIndex(int property) {
  switch (property) {
    case 1: return 0;
    case 48: return 1;
    case 52: return 2;
    case 54: return 3;
    default: return -1;
  }
}

}  // namespace

QString VeskPreviewRow::text(int property) const {
  if (property < 1 || property > sp::kSteelCount) return {};
  const int t = TextIndex(property);
  if (t >= 0) return p_Texts[t];
  // A negative count of decimals marks a number that was never set or was cleared.
  const int d = p_Decimals[property - 1];
  return d < 0 ? QString() : section_csv::FixedText(p_Values[property - 1], d);
}

// A property number outside the range counts as empty, and so does a text of blanks.
bool VeskPreviewRow::isEmpty(int property) const {
  if (property < 1 || property > sp::kSteelCount) return true;
  const int t = TextIndex(property);
  return t >= 0 ? p_Texts[t].trimmed().isEmpty() : p_Decimals[property - 1] < 0;
}

void VeskPreviewRow::setNumber(int property, double value, int decimals) {
  // Text properties and values that are not finite are ignored, and the row keeps what it had.
  if (property < 1 || property > sp::kSteelCount || TextIndex(property) >= 0 || !std::isfinite(value)) return;
  p_Values[property - 1] = value;
  // The clamp keeps a set value from being given a negative count, which would mark it as empty.
  p_Decimals[property - 1] = qint8(std::clamp(decimals, 0, 15));
}

double VeskPreviewRow::number(int property) const {
  if (property < 1 || property > sp::kSteelCount || p_Decimals[property - 1] < 0) return 0;
  // The value applied is the one shown.
  const double value = p_Values[property - 1];
  // Wide enough for any double: 309 digits before the point, up to 15 after it, a sign and the
  // point make 326 characters.
  char buffer[400];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                     int(p_Decimals[property - 1]));
  // Printing and reading back gives the rounded number: 12.3456 with 2 decimals becomes 12.35. A
  // value that rounds to -0.00 is returned as plain 0.
  double shown = value;
  if (written.ec == std::errc()) std::from_chars(buffer, written.ptr, shown);
  return shown == 0 ? 0.0 : shown;
}

// Takes a value as text. A blank clears a number, and a false result, for an unreadable number or
// an unknown property, leaves the row unchanged.
bool VeskPreviewRow::setText(int property, QStringView text) {
  if (property < 1 || property > sp::kSteelCount) return false;
  const int t = TextIndex(property);
  if (t >= 0) {
    p_Texts[t] = text.toString();
    return true;
  }
  const QStringView trimmed = text.trimmed();
  if (trimmed.isEmpty()) {
    p_Decimals[property - 1] = -1;
    return true;
  }
  double v = 0;
  if (!section_csv::ReadNumber(trimmed, v)) return false;
  int decimals = 0;
  // The decimals follow the text: "12.50" keeps 2. With an exponent the digits after the point say
  // nothing about the size of the value, so "4.56e-2" gets 5 decimals from PreviewDecimals.
  if (sp::KindOf(property) != sp::ValueKind::Whole) {
    const qsizetype dot = trimmed.indexOf(u'.');
    if (trimmed.contains(u'e') || trimmed.contains(u'E'))
      decimals = VeskSectionImport::PreviewDecimals(v, 2);
    else
      decimals = dot < 0 ? 0 : int(trimmed.size() - dot - 1);
  } else {
    // Rounded before storing, as whole properties are kept with no decimals.
    v = std::nearbyint(v);
  }
  setNumber(property, v, decimals);
  return true;
}
