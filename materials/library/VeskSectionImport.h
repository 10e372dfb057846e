#pragma once
// Reading the sizes of one steel material from a spreadsheet file: the
// file's heading and data lines, the linkage of its columns to the section
// properties (with its ".lin" file beside the spreadsheet), the preview of
// the values that would be imported, and the step that writes a checked
// preview into the material. Nothing reaches the material before Apply,
// and Apply changes nothing unless every row is clean.
#include <QByteArray>
#include <array>
#include <QList>
#include <QString>
#include <QStringList>

#include "VeskCommonTypes.h"
#include "VeskSectionCsv.h"
#include "VeskSectionProperties.h"

class ConcreteMaterialClass;
class SteelMaterialClass;

struct VeskLinkageRow {
  int property = 0;    // 1..55
  int source = 0;      // 1-based source field; 0 when not linked
  QString sourceText;  // the linked heading as shown
  QString mult, add, dp;
};

// One row of the preview: numbers are kept as the value shown (rounded to
// its decimals), texts as they stand; an empty cell leaves its property as
// it is.
struct VeskPreviewRow {
  int line = 0;  // line of the file
  bool process = true;

  // The cell of property 1..55 as shown.
  QString text(int property) const;
  // An edit of a cell: text for the text properties, else a finite number
  // or nothing; false (and no change) for anything else.
  bool setText(int property, QStringView text);
  void setNumber(int property, double value, int decimals);
  bool isEmpty(int property) const;
  // The value as shown (rounded to its decimals); 0 for an empty cell.
  double number(int property) const;

 private:
  std::array<double, 55> p_Values{};
  std::array<qint8, 55> p_Decimals = EmptyDecimals();  // -1: empty
  std::array<QString, 4> p_Texts;                     // properties 1, 48, 52, 54
  static constexpr std::array<qint8, 55> EmptyDecimals() {
    std::array<qint8, 55> d{};
    d.fill(-1);
    return d;
  }
};

class VeskSectionImport {
 public:
  explicit VeskSectionImport(SteelType kind);
  // The sizes of a steel or concrete material.
  explicit VeskSectionImport(section_properties::SectionKind kind);

  SteelType kind() const { return p_Kind.concrete ? NotDef : SteelType(p_Kind.kind); }
  section_properties::SectionKind sectionKind() const { return p_Kind; }
  // The offered properties in order: the linkage rows.
  const QList<VeskLinkageRow>& linkage() const { return p_Linkage; }
  VeskLinkageRow* row(int property);

  int rowsIgnore() const { return p_RowsIgnore; }
  int rowsHeading() const { return p_RowsHeading; }
  // 0 to 100 and 1 to 100; raises ESectionFileError otherwise.
  void setRowsIgnore(int value);
  void setRowsHeading(int value);

  // Reads the file's lines; raises ESectionFileError (naming the file and
  // the limit) and keeps what it had before.
  void SetSource(const QByteArray& bytes, const QString& fileName);
  const QString& fileName() const { return p_FileName; }
  const QList<section_csv::Line>& lines() const { return p_Lines; }
  // Entry k is the concatenation over the heading lines of field k and one
  // blank.
  QStringList SourceFields() const;

  void ClearRow(int property);
  void ClearLinkage();
  void Link(int property, int source);
  // Links every row to the first source field whose text, blanks removed,
  // equals the row's label ignoring case; the others keep their link.
  void AutoLink();

  // The ".lin" file: one line per offered row, nine fields (the last is the
  // property number, so hidden properties shift nothing).
  QByteArray LinkageFile(const QString& fontName = QString()) const;
  // Loads a linkage file over the cleared rows; the answer holds warnings
  // (links dropped or moved, an old file's line count). Raises
  // ESectionFileError for a bad file, keeping the linkage as it was.
  QStringList LoadLinkage(const QByteArray& bytes, const QString& linkageName);
  // The linkage file that belongs to a spreadsheet file: its base name
  // with ".lin" in its folder; empty for an empty name.
  static QString LinkageFileName(const QString& csvPath);
  // The picture that belongs to a spreadsheet file.
  static QString PictureFileName(const QString& csvPath);

  // The values that would be imported, one row per data line with values.
  // Raises ESectionFileError naming the line, the column heading and the
  // text for a linked field that is not a number, a line with values but no
  // size name, or more than 20,000 data lines.
  QList<VeskPreviewRow> BuildPreview() const;
  // The text of a value in the preview: Dp decimals, and at least four
  // significant digits.
  static QString PreviewText(double value, int dp);
  static int PreviewDecimals(double value, int dp);

  // Every problem of the rows; empty when they may be applied.
  QStringList CheckPreview(const QList<VeskPreviewRow>& rows) const;
  // Writes the ticked rows into the material (sizes found by name ignoring
  // case, else created), the grade properties into grade slot 1 to 3.
  // Raises ESectionFileError with every problem, having changed nothing.
  void Apply(SteelMaterialClass& material, const QList<VeskPreviewRow>& rows, int gradeSlot) const;
  // A concrete material has no grade slots to write.
  void Apply(ConcreteMaterialClass& material, const QList<VeskPreviewRow>& rows) const;

 private:
  QString Label(int property) const;
  [[noreturn]] void Fail(const QString& problem) const;

  section_properties::SectionKind p_Kind;
  int p_RowsIgnore = 0, p_RowsHeading = 1;
  QString p_FileName;
  QList<section_csv::Line> p_Lines;
  QList<VeskLinkageRow> p_Linkage;
};
