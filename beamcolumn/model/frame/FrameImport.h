#pragma once
// What the three frame-file readers share: the file's lines with their
// limits, strict number reading, and the frame as read, held apart from the
// frame model until the whole file has read. An error names the line and
// what was wrong; the frame model is touched only by ApplyFrameImport.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <functional>
#include <optional>
#include <vector>

#include "VeskCompLoadTypes.h"
#include "VeskCompMemberTypes.h"
#include "VeskGeometryTypes.h"
#include "VeskRounding.h"
#include "VeskTextUtils.h"

class VeskCompFrameModelClass;
class VeskSystemDataClass;

// Real lines are a few hundred characters; anything far longer is not a
// frame file and is refused before it is decoded.
inline constexpr int kMaxFrameLineLength = 65536;
// Coordinates beyond 500 km are no building frame. The longest span between
// two accepted nodes (2 sqrt(3) times this, 1.73e9 mm) keeps 1.1 times its
// length, the drawn axis of a span, within a 32-bit integer.
inline constexpr double kMaxFrameCoordinateMm = 5e8;

struct FrameImportError {
  int line = 0;  // 1-based; 0 when the file as a whole is wrong
  QString what;
  QString file;  // empty for the file picked; else the companion file read
};

// The lines of a file with a cursor on the line last read.
class FrameTextLines {
 public:
  // Throws FrameImportError for a line longer than kMaxFrameLineLength.
  explicit FrameTextLines(const QByteArray& bytes);
  int count() const { return int(p_Lines.size()); }
  const QString& at(int i) const { return p_Lines[size_t(i)]; }
  // 0-based index of the line last read; -1 before the first, count() at the end.
  int position() const { return p_Pos; }
  void setPosition(int i) { p_Pos = i; }
  bool atEnd() const { return p_Pos >= count(); }
  // 1-based number of the line last read (the last line at the end).
  int lineNumber() const { return std::min(p_Pos, count() - 1) + 1; }
  // The next line, or nullopt at the end.
  const QString* Next();
  // The next line; at the end the file is refused as ending early.
  const QString& NextRequired(const QString& what);
  // From the line last read (the first when none), reads on until a line
  // satisfies the test; false at the end of the file.
  template <class Test>
  bool Search(Test test) {
    for (int i = std::max(p_Pos, 0); i < count(); ++i)
      if (test(at(i))) {
        p_Pos = i;
        return true;
      }
    p_Pos = count();
    return false;
  }

 private:
  std::vector<QString> p_Lines;
  int p_Pos = -1;
};

// Refuses at the given 1-based line.
[[noreturn]] void FrameRefuse(int line, const QString& what);

// Adds the key with its value unless the hash holds it: the first of
// equal names is the one found.
template <class Hash, class Key, class Value>
void FrameKeepFirst(Hash& hash, const Key& key, const Value& value) {
  if (!hash.contains(key)) hash.insert(key, value);
}

// Strict readers: "." decimal point whatever the locale, blanks at both
// ends allowed, nothing else; infinities and NaN do not read.
std::optional<double> FrameReadReal(QStringView text);
std::optional<int> FrameReadWhole(QStringView text);
// The same or the file is refused naming the line and the field.
double FrameRequireReal(QStringView text, int line, const QString& field);
int FrameRequireWhole(QStringView text, int line, const QString& field);
// A coordinate in millimetres: the field times factor, refused when it does
// not read or lies beyond kMaxFrameCoordinateMm.
float FrameRequireCoordinate(QStringView text, double factor, int line, const QString& field);
// The rotation of a section: the part before the first "." (the whole text
// when there is none); nullopt for an empty part or one that does not read.
std::optional<double> FrameReadRotation(QStringView text);
// Characters a to b (1-based) of a line, trimmed; what exists of them.
QString FrameColumns(const QString& line, int a, int b);
// Blank-separated items, runs of blanks one separator.
QStringList FrameItems(const QString& line);
// The same items as views into the line, for lines read by the thousand.
using FrameItemViews = QVarLengthArray<QStringView, 16>;
FrameItemViews FrameItemViewsOf(QStringView line);
// The length factor of a unit text: blanks and then commas trimmed at both
// ends, the part after the first ":" (all of it without one): ft, in, m,
// cm; 1.0 (millimetres) for anything else.
double FrameLengthFactor(const QString& unitText);
// True when path names a file; otherwise shows missing + " source file does
// not exist." with the path.
bool FrameSourceFileExists(const QString& path, const char* missing);
// The same answer without a message.
bool FrameSourceFileIsThere(const QString& path);
// A rounding rule of the settings, or the default rule of that kind when
// there are no settings.
const VeskRoundingClass& FrameRounding(const VeskSystemDataClass* settings, VeskRoundingRule rule);
// A joint load in the shared item layout: the node, the kind code, six
// flags and six values with the one of component c (0 FX .. 5 MZ) set.
// MX has no code and is never written.
QString FrameJointLoadText(const QString& node, int component, const QString& value);
// A span's length between two nodes in whole millimetres.
double FrameSpanLength(const TPoint3D& a, const TPoint3D& b);
// The file's last-write time as the frame model stores it; 0 when unknown.
TDateTime FrameFileTime(const QString& path);
// The message for a file that was refused: path, line and what.
QString FrameRefusalMessage(const QString& path, const FrameImportError& e);

struct FrameImportLoad {
  QString name;
  FrameLoadTypeSet type = flt_Load;
  QString text;
};

struct FrameImportNode {
  QString name;
  TPoint3D point;
  bool hasSupport = false;
  QString restraints;
  std::optional<MemberSupportTypeSet> supportX, supportY;
  std::vector<FrameImportLoad> loads;
};

struct FrameImportSpan {
  QString name;
  int node1 = 0, node2 = 0;  // 0-based into the nodes
  std::optional<double> rotation;
  QString sectionSize;
  std::optional<int> sectionNumber;
  std::vector<FrameImportLoad> loads;
};

struct FrameImportSection {
  QString name;
  int number = 0;
};

// A data line of a block read by position: its fields (field 1 names the
// node or member) and its 1-based line number.
struct FrameFieldLine {
  QStringList fields;
  int line = 0;
};

// A load or result case as the combinations get it.
struct FrameImportCase {
  QString name;
  bool result = false;
};

// A frame as read from a file, applied to a frame model in one step.
struct FrameImportData {
  std::vector<FrameImportNode> nodes;
  std::vector<FrameImportSpan> spans;
  std::vector<FrameImportSection> sections;
  std::vector<FrameImportCase> cases;
  TDateTime dateEdited = 0;
  // Nodes that fewer than two spans meet are free unless restrained.
  bool freeEnds = false;
  // Shown once the frame model took the file.
  QString warning;
  FrameImportNode& AddNode(const QString& name, const TPoint3D& point);
  FrameImportSpan& AddSpan(const QString& name, int node1, int node2);
  // Index of the first node or span of that name (ignoring case); -1 when none.
  int NodeIndex(const QString& name) const;
  int SpanIndex(const QString& name) const;
  // Appends a case unless one of that name (case-sensitive) is there.
  void AddCase(const QString& name, bool result);
  // The spans (indices, in order) whose section size is name, ignoring
  // case, or whose section number is number: spans added since the last
  // call are taken in, so a section line matches the spans read before it.
  const std::vector<int>& SpansOfSectionSize(const QString& name);
  const std::vector<int>& SpansOfSectionNumber(int number);
  // The result cases of the load cases: for each load case name, the first
  // line after a trimmed "RESULTS" line that holds the name followed by
  // " (" gives a result case titled by that line, which gets copies of the
  // load case's node and span loads.
  void AddResultCases(const FrameTextLines& lines);
  // Node results, per case one line per node in node order: a displacement
  // gives fields 2 to 8; a reaction appends fields 3 to 8 to the case's
  // displacement, or stands alone with fields 2 to 8.
  void AddNodeDisplacements(const std::vector<FrameFieldLine>& block);
  void AddNodeReactions(const std::vector<FrameFieldLine>& block);
  // perCase lines of the block for each case in order; a block that stops
  // within a case is refused, one that stops between cases leaves the rest
  // without.
  template <class Take>
  void PerCase(const std::vector<FrameFieldLine>& block, size_t perCase, const char* what, Take take) const {
    if (perCase == 0) return;
    size_t next = 0;
    for (const FrameImportCase& c : cases) {
      if (next >= block.size()) return;
      if (block.size() - next < perCase)
        FrameRefuse(block.back().line,
                    QStringLiteral("the %1 block ends within case \"%2\"").arg(QLatin1String(what), c.name));
      for (size_t k = 0; k < perCase; ++k, ++next) take(c, k, block[next]);
    }
  }

 private:
  QHash<QString, int> p_NodeByName, p_SpanByName, p_CaseByName;
  QHash<QString, std::vector<int>> p_SpansBySize;
  QHash<int, std::vector<int>> p_SpansByNumber;
  size_t p_SpansBySizeTaken = 0, p_SpansByNumberTaken = 0;
};

// Replaces the frame model's nodes, spans and sections by the data's, keeps
// the frame loads of its combinations whose names recur (their apply flags
// too), adds the new ones and removes the others.
void ApplyFrameImport(VeskCompFrameModelClass& model, const FrameImportData& data);

// Reads the file at path, parses it and applies the result; a file that is
// refused shows the message and changes nothing. Returns whether the frame
// model took the file.
bool ImportFrameFile(VeskCompFrameModelClass& model, const QString& path,
                     const std::function<FrameImportData(const FrameTextLines&)>& parse);
