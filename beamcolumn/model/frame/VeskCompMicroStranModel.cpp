/*
 * Imports a frame from a MicroStran text archive, with member actions from an optional results
 * file beside it. LoadDataFromFile, which the refresh in the base class calls, finds both files
 * and passes their lines to ParseMicroStranText through ImportFrameFile. Once the UNIT line is
 * found, one forward-only walker goes through the NODE, MEMB, PROP and CASE records to END. That
 * order matters, because members look up nodes and properties look up members already read. Node
 * loads, result blocks and member actions are added after the walk. A refusal names the line it
 * concerns and ends the import.
 */
#include "VeskCompMicroStranModel.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>


VESK_CLASS_IMPL(VeskCompMicroStranModelClass, VeskCompFrameModelClass)

namespace {

// The key may stand anywhere in the line, while Begins asks for it at the start. UNIT and MBLD are
// not in the list, so ParseMicroStranText looks for them in the lines directly.
bool IsMicroStranRecord(const QString& line) {
  for (const char* k : {"NODE", "MEMB", "MATL", "PROP", "CASE", "NDLD", "END", "COMB"})
    if (line.contains(QLatin1String(k))) return true;
  return false;
}

// Walks the archive record by record; lines that are no records are passed over.
class MicroStranRecords {
 public:
  explicit MicroStranRecords(FrameTextLines& lines) : p_Lines(lines) {}
  // Reads one line: a record becomes the current one, any other line
  // leaves it; at the end of the file there is none.
  void StepLine() {
    const QString* s = p_Lines.Next();
    p_LastWasRecord = s && IsMicroStranRecord(*s);
    if (p_LastWasRecord) {
      p_Current = *s;
      p_Items = FrameItems(*s);
    } else if (!s) {
      p_Current.clear();
      p_Items.clear();
    }
  }
  // Lines up to the next record, so no record is taken twice.
  void Step() {
    do StepLine();
    while (!p_LastWasRecord && !p_Lines.atEnd());
  }
  bool lastWasRecord() const { return p_LastWasRecord; }
  bool Begins(const char* k) const { return p_Current.startsWith(QLatin1String(k)); }
  // Steps until the record begins with k; refused at the end of the file.
  void WalkTo(const char* k) {
    // A current record that already begins with k is kept, so the record that ended the previous
    // group is not skipped. An empty current record means the end of the file.
    while (!Begins(k)) {
      Step();
      if (p_Current.isEmpty())
        FrameRefuse(p_Lines.count(), QStringLiteral("the file has no %1 records").arg(QLatin1String(k)));
    }
  }
  const QString& current() const { return p_Current; }
  // Counts from 1, with the record's key as item 1; a missing item is empty.
  QString Item(int n) const { return n <= p_Items.size() ? p_Items[n - 1] : QString(); }
  int itemCount() const { return int(p_Items.size()); }
  int line() const { return p_Lines.lineNumber(); }

 private:
  FrameTextLines& p_Lines;
  QString p_Current;
  QStringList p_Items;
  bool p_LastWasRecord = false;
};

// The node results after the first line whose trimmed text is key, up to
// the next record or result heading; "*" lines are comments. Fields are
// separated by blanks or commas, as either form of the block writes them.
std::vector<FrameFieldLine> MicroStranResultBlock(const FrameTextLines& lines, QLatin1String key) {
  std::vector<FrameFieldLine> block;
  int i = 0;
  while (i < lines.count() && QStringView(lines.at(i)).trimmed() != key) ++i;
  // When the heading is absent, i already equals the count and the block comes back empty.
  for (++i; i < lines.count(); ++i) {
    const QString& s = lines.at(i);
    const QStringView t = QStringView(s).trimmed();
    if (IsMicroStranRecord(s) || t == QLatin1String("DISPLACEMENTS") || t == QLatin1String("REACTIONS") ||
        t == QLatin1String("RESULTS"))
      break;
    if (t.isEmpty() || t.startsWith(QLatin1Char('*'))) continue;
    block.push_back({FrameItems(QString(s).replace(QLatin1Char(','), QLatin1Char(' '))), i + 1});
  }
  return block;
}

// Held until END is reached; only then are the entries turned into loads of the nodes.
struct MicroStranCase {
  QString title;
  std::vector<std::pair<QStringList, int>> nodeLoads;  // items and line
};

}  // namespace

QString MicroStranResultsFile(const QString& archive) {
  const QFileInfo info(archive);
  // completeBaseName drops only the last suffix, so a.b.arc leads to a.b.mf.
  const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
  for (const char* ext : {".mf", ".MF"})
    if (QFileInfo(base + QLatin1String(ext)).isFile()) return base + QLatin1String(ext);
  return QString();
}

FrameImportData ParseMicroStranText(const FrameTextLines& archive, const FrameTextLines* results,
                                    const QString& resultsPath, const VeskSystemDataClass* settings) {
  // A copy, because searching and walking move the position kept in the lines.
  FrameTextLines lines = archive;
  FrameImportData d;
  if (lines.count() == 0 || !lines.at(0).contains(QLatin1Char('*')))
    FrameRefuse(1, QStringLiteral("the first line holds no \"*\"; this is not an archive of this kind"));
  // Member loads have no conversion; refusing keeps them from being dropped.
  for (int i = 0; i < lines.count(); ++i)
    if (FrameItems(lines.at(i)).value(0) == QLatin1String("MBLD"))
      FrameRefuse(i + 1, QStringLiteral("member loads (MBLD) cannot be imported; apply them as node loads or "
                                        "import the frame from another format"));
  double factor = 1.0;
  if (!lines.Search([](const QString& s) { return s.contains(QLatin1String("UNIT")); }))
    FrameRefuse(lines.count(), QStringLiteral("the file has no UNIT record"));
  factor = FrameLengthFactor(FrameItems(lines.at(lines.position())).value(2));
  MicroStranRecords r(lines);
  r.WalkTo("NODE");
  for (; r.Begins("NODE"); r.Step()) {
    const int no = r.line();
    if (r.Item(2).isEmpty()) FrameRefuse(no, QStringLiteral("the node has no name"));
    d.AddNode(r.Item(2), {FrameRequireCoordinate(r.Item(3), factor, no, QStringLiteral("the X coordinate")),
                          FrameRequireCoordinate(r.Item(4), factor, no, QStringLiteral("the Y coordinate")),
                          FrameRequireCoordinate(r.Item(5), factor, no, QStringLiteral("the Z coordinate"))});
  }
  r.WalkTo("MEMB");
  for (; r.Begins("MEMB"); r.Step()) {
    const int no = r.line();
    const QString name = r.Item(2);
    if (name.isEmpty()) FrameRefuse(no, QStringLiteral("the member has no name"));
    int ends[2];
    for (int e = 0; e < 2; ++e) {
      ends[e] = d.NodeIndex(r.Item(3 + e));
      if (ends[e] < 0)
        FrameRefuse(no, QStringLiteral("member %1 names node \"%2\", which the frame lacks").arg(name, r.Item(3 + e)));
    }
    if (ends[0] == ends[1]) FrameRefuse(no, QStringLiteral("member %1 starts and ends at one node").arg(name));
    FrameImportSpan& span = d.AddSpan(name, ends[0], ends[1]);
    span.rotation = FrameReadRotation(r.Item(5));
    span.sectionNumber = FrameRequireWhole(r.Item(6), no, QStringLiteral("the section number"));
  }
  r.WalkTo("PROP");
  while (r.Begins("PROP")) {
    const int no = r.line();
    const int number = FrameRequireWhole(r.Item(2), no, QStringLiteral("the section number"));
    const QString name = (r.Item(5).trimmed() + QLatin1Char(' ') + r.Item(7).trimmed());
    d.sections.push_back({name, number});
    // The spans were read with section numbers only, so the PROP records must follow the MEMB
    // records for the names to reach them.
    for (const int i : d.SpansOfSectionNumber(number)) d.spans[size_t(i)].sectionSize = name;
    // A property takes two lines: two lines are read, and on to the next
    // record when the second was none.
    r.StepLine();
    r.StepLine();
    if (!r.lastWasRecord()) r.Step();
  }
  std::vector<MicroStranCase> cases;
  while (true) {
    // Records between the groups, such as COMB, are passed over until the next CASE or END.
    while (!r.Begins("CASE") && !r.Begins("END")) {
      r.Step();
      if (r.current().isEmpty()) FrameRefuse(lines.count(), QStringLiteral("the file ends before its END record"));
    }
    if (r.Begins("END")) break;
    QStringList title;
    // The title is made of items 3 to 12: CASE 1 DEAD LOAD gives DEAD LOAD. It later serves as the
    // name that ties loads to their case.
    for (int n = 3; n <= std::min(12, r.itemCount()); ++n) title << r.Item(n);
    const QString t = title.join(QLatin1Char(' ')).trimmed();
    if (t.isEmpty()) FrameRefuse(r.line(), QStringLiteral("the load case has no title"));
    cases.push_back({t, {}});
    r.Step();
    for (; r.Begins("NDLD"); r.Step()) {
      QStringList items;
      for (int n = 1; n <= r.itemCount(); ++n) items << r.Item(n);
      cases.back().nodeLoads.push_back({items, r.line()});
    }
  }
  const VeskRoundingClass& force = FrameRounding(settings, VeskRoundingRule::Force);
  const VeskRoundingClass& moment = FrameRounding(settings, VeskRoundingRule::Moment);
  for (const MicroStranCase& c : cases) {
    d.AddCase(c.title, false);
    // The node loads follow their case record.
    for (const auto& [items, no] : c.nodeLoads) {
      const QString nodeName = items.value(1);
      const int node = d.NodeIndex(nodeName);
      if (node < 0) FrameRefuse(no, QStringLiteral("the node load names node \"%1\", which the frame lacks").arg(nodeName));
      for (int k = 0; k < 6; ++k) {
        // Items 3 to 8 hold three forces and three moments, and all six are read as required
        // numbers, even the one then left out. The values 0 -10 0 0 0 2.5 give two loads: k = 1
        // with the force rounding and k = 5 with the moment rounding.
        const double v = FrameRequireReal(items.value(2 + k), no, QStringLiteral("a node load value"));
        if (k == 3 || std::fabs(v) <= 1e-6) continue;  // MX is not carried
        d.nodes[size_t(node)].loads.push_back(
            {c.title, flt_JointLoad, FrameJointLoadText(nodeName, k, k < 3 ? force.GetString(v) : moment.GetString(v))});
      }
    }
  }
  d.AddResultCases(lines);
  d.AddNodeDisplacements(MicroStranResultBlock(lines, QLatin1String("DISPLACEMENTS")));
  d.AddNodeReactions(MicroStranResultBlock(lines, QLatin1String("REACTIONS")));
  // The results file is optional; without it the spans get no member actions here.
  if (!results || d.spans.empty()) return d;
  // One line per member and case after a heading line, by position.
  try {
    std::vector<std::pair<QStringList, int>> rows;
    for (int i = 1; i < results->count(); ++i)
      if (!results->at(i).trimmed().isEmpty()) rows.push_back({FrameItems(results->at(i)), i + 1});
    size_t next = 0;
    // Rows go by position: all spans of one case, then all of the next. With 3 spans and 2 cases,
    // rows 1 to 3 belong to the first case and 4 to 6 to the second; 5 rows are refused, while 3
    // leave the second case without actions.
    for (const FrameImportCase& c : d.cases) {
      if (next >= rows.size()) break;
      if (rows.size() - next < d.spans.size())
        FrameRefuse(rows.back().second, QStringLiteral("the member actions end within case \"%1\"").arg(c.name));
      for (FrameImportSpan& s : d.spans) {
        const auto& [items, no] = rows[next++];
        if (items.size() < 14)
          FrameRefuse(no, QStringLiteral("the member action line has %1 items, 14 expected").arg(items.size()));
        // Item 2 is dropped: item 1 and items 3 to 14 make a string of 13 items, with the numbers
        // checked but kept as written.
        QStringList t{items[0]};
        for (int n = 3; n <= 14; ++n) {
          FrameRequireReal(items[n - 1], no, QStringLiteral("item %1 of the member action line").arg(n));
          t << items[n - 1];
        }
        s.loads.push_back({c.name, flt_Action, t.join(QLatin1Char(' '))});
      }
    }
  } catch (FrameImportError& e) {
    // Names the results file, so that the line number is not taken for one in the archive.
    e.file = resultsPath;
    throw;
  }
  return d;
}

VeskCompMicroStranModelClass::VeskCompMicroStranModelClass(VeskObjectClass* parent) : VeskCompFrameModelClass(parent) {}

bool VeskCompMicroStranModelClass::LoadDataFromFile(VeskSystemDataClass* settings) {
  // The picked path stays as it is: its case matters on some file systems.
  const QString path = sourceFile();
  if (!FrameSourceFileExists(path, "MICROSTRAN")) return false;
  return ImportFrameFile(*this, path, [&](const FrameTextLines& lines) {
    const QString resultsPath = MicroStranResultsFile(path);
    // A missing results file leaves this empty and is no error, but one that exists and cannot be
    // opened stops the import.
    std::optional<FrameTextLines> results;
    if (!resultsPath.isEmpty()) {
      QFile f(resultsPath);
      if (!f.open(QIODevice::ReadOnly))
        throw FrameImportError{0, QStringLiteral("the results file cannot be opened"), resultsPath};
      try {
        results.emplace(f.readAll());
      } catch (FrameImportError& e) {
        e.file = resultsPath;
        throw;
      }
    }
    return ParseMicroStranText(lines, results ? &*results : nullptr, resultsPath, settings);
  });
}
