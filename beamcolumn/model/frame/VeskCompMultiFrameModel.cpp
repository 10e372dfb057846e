/*
 * Parses a fixed-column text file into a FrameImportData and passes that parse to ImportFrameFile
 * for the model object. A single line cursor moves through the blocks, and later blocks lean on
 * earlier ones: members check joint ordinals, sections look up spans by size, and loads look up
 * joints and members. Results come last, after the cursor is set back to the start, and are
 * matched by case name and then by line position. A malformed line ends the parse through
 * FrameRefuse, while a file without a results heading still parses and carries a warning.
 */
#include "VeskCompMultiFrameModel.h"

#include <QSet>



VESK_CLASS_IMPL(VeskCompMultiFrameModelClass, VeskCompFrameModelClass)

namespace {

// Takes out inner blanks as well as outer ones, so " JOINT S" becomes "JOINTS"; tabs stay. The
// restraint flags are closed up with it too.
QString MultiFrameSqueezed(const QString& s) {
  QString r = s;
  r.remove(QLatin1Char(' '));
  return r;
}

// Searches a block heading (blanks ignored) and refuses a file without it.
void MultiFrameBlock(FrameTextLines& lines, const char* key) {
  // The key is compared as given with a line that has lost its blanks, so a key that itself held a
  // blank would never match.
  const QString k = QString::fromLatin1(key);
  if (!lines.Search([&](const QString& s) { return MultiFrameSqueezed(s) == k; }))
    FrameRefuse(lines.count(), QStringLiteral("the file has no %1 block").arg(k));
}

// A count line: a whole number; 0 or less is an empty block.
int MultiFrameCount(FrameTextLines& lines, const QString& what) {
  const QString& s = lines.NextRequired(QStringLiteral("the count of ") + what);
  // The line number is taken after the read, so a message names the count's own line. A count of
  // -3 becomes 0, and the callers' loops from 1 to n then do not run.
  return std::max(0, FrameRequireWhole(s, lines.lineNumber(), QStringLiteral("the count of ") + what));
}

// Reads line k of n. If n is 5 and the file ends after three lines, the call with k = 4 reports
// "after 3 of 5". Nothing is returned after the refusal, so this relies on FrameRefuse not coming
// back.
const QString& MultiFrameLine(FrameTextLines& lines, int k, int n, const QString& what) {
  if (const QString* s = lines.Next()) return *s;
  FrameRefuse(lines.count(), QStringLiteral("the file ends after %1 of %2 %3").arg(k - 1).arg(n).arg(what));
}

// A joint named by its ordinal in columns 7 to 12.
int MultiFrameJoint(const QString& line, int lineNo, const FrameImportData& d) {
  // The file counts joints from 1, the node list from 0: "12" gives index 11. The range check lets
  // callers index d.nodes without a test of their own, and with no joints it refuses whatever
  // number is given.
  const int j = FrameRequireWhole(FrameColumns(line, 7, 12), lineNo, QStringLiteral("the joint"));
  if (j < 1 || j > int(d.nodes.size()))
    FrameRefuse(lineNo, QStringLiteral("joint %1 is not one of the %2 joints").arg(j).arg(d.nodes.size()));
  return j - 1;
}

// Items first..last of a load or result line must read as numbers.
void MultiFrameNumbers(const FrameItemViews& items, int first, int last, int lineNo, const QString& what) {
  // The size check must come first, since the loop indexes up to last - 1. first and last count
  // from 1, so 3 and 14 test items[2] to items[13]; earlier items are left to the caller.
  if (items.size() < last)
    FrameRefuse(lineNo, QStringLiteral("the %1 has %2 items, %3 expected").arg(what).arg(items.size()).arg(last));
  // The plain read decides; the message text is built just for an item that fails, which spares
  // large result tables a string per number.
  for (int i = first; i <= last; ++i)
    if (!FrameReadReal(items[i - 1]))
      FrameRequireReal(items[i - 1], lineNo, QStringLiteral("item %1 of the %2").arg(i).arg(what));
}

// A searched line of a load case, found before the next load case starts.
void MultiFrameCaseBlock(FrameTextLines& lines, const QString& key, const QString& caseName) {
  const int from = lines.lineNumber();
  // The search also stops at the next LOAD CASE or at RESULTS, so a case lacking this block cannot
  // take the one of a later case. Which of the three lines was hit is tested afterwards, and a
  // wrong one is refused with the line where the search began.
  if (!lines.Search([&](const QString& s) {
        const QString t = s.trimmed();
        return t == key || t == QLatin1String("LOAD CASE") || t == QLatin1String("RESULTS");
      }) ||
      lines.at(lines.position()).trimmed() != key)
    FrameRefuse(from, QStringLiteral("load case \"%1\" has no %2 block").arg(caseName, key));
}

// Must run before the other blocks, which check joint ordinals against d.nodes. A joint is named
// by its place in the list, so the first is "1", whatever stands in columns 1 to 6.
void MultiFrameJoints(FrameTextLines& lines, FrameImportData& d) {
  MultiFrameBlock(lines, "JOINTS");
  const int n = MultiFrameCount(lines, QStringLiteral("joints"));
  for (int k = 1; k <= n; ++k) {
    const QString& s = MultiFrameLine(lines, k, n, QStringLiteral("joints"));
    const int no = lines.lineNumber();
    // Metres in the file, millimetres in the model.
    const TPoint3D p{FrameRequireCoordinate(FrameColumns(s, 7, 18), 1000, no, QStringLiteral("the X coordinate")),
                     FrameRequireCoordinate(FrameColumns(s, 19, 30), 1000, no, QStringLiteral("the Y coordinate")),
                     FrameRequireCoordinate(FrameColumns(s, 31, 42), 1000, no, QStringLiteral("the Z coordinate"))};
    d.AddNode(QString::number(k), p);
  }
}

// Both joints are checked against the joints already read before their ordinals are lowered by one
// for AddSpan. The section size from columns 58 to 82 is kept as text; MultiFrameSections later
// uses it to find the spans of a section.
void MultiFrameMembers(FrameTextLines& lines, FrameImportData& d) {
  MultiFrameBlock(lines, "MEMBERS");
  const int n = MultiFrameCount(lines, QStringLiteral("members"));
  for (int k = 1; k <= n; ++k) {
    const QString& s = MultiFrameLine(lines, k, n, QStringLiteral("members"));
    const int no = lines.lineNumber();
    const QString name = FrameColumns(s, 1, 6);
    if (name.isEmpty()) FrameRefuse(no, QStringLiteral("the member has no name"));
    const int a = FrameRequireWhole(FrameColumns(s, 7, 12), no, QStringLiteral("the start joint"));
    const int b = FrameRequireWhole(FrameColumns(s, 13, 18), no, QStringLiteral("the end joint"));
    for (int j : {a, b})
      if (j < 1 || j > int(d.nodes.size()))
        FrameRefuse(no, QStringLiteral("member %1 names joint %2 of %3").arg(name).arg(j).arg(d.nodes.size()));
    if (a == b) FrameRefuse(no, QStringLiteral("member %1 starts and ends at joint %2").arg(name).arg(a));
    FrameImportSpan& span = d.AddSpan(name, a - 1, b - 1);
    span.rotation = FrameReadRotation(FrameColumns(s, 31, 42));
    span.sectionSize = FrameColumns(s, 58, 82);
  }
}

void MultiFrameSections(FrameTextLines& lines, FrameImportData& d) {
  MultiFrameBlock(lines, "SECTIONS");
  int n = MultiFrameCount(lines, QStringLiteral("sections"));
  if (n <= 0) return;
  // The first line after the count may be a second count.
  const QString* first = &lines.NextRequired(QStringLiteral("the sections"));
  // A line with a single item replaces the first count, and first is cleared so that the loop
  // reads on from the next line. Otherwise this line is already section 1 and must be used without
  // another read, or every section would shift by one.
  if (FrameItems(*first).size() == 1) {
    n = std::max(0, FrameRequireWhole(*first, lines.lineNumber(), QStringLiteral("the count of sections")));
    first = nullptr;
  }
  for (int k = 1; k <= n; ++k) {
    const QString& s = first ? *first : MultiFrameLine(lines, k, n, QStringLiteral("sections"));
    first = nullptr;
    const QString name = FrameColumns(s, 1, 25);
    d.sections.push_back({name, k});
    // Links by name: the 25 columns here match the 25 that members keep as their size. The
    // section's ordinal k becomes the span's section number, so members have to be read by now.
    for (const int i : d.SpansOfSectionSize(name)) d.spans[size_t(i)].sectionNumber = k;
    // A short section line goes on on the next.
    if (FrameItems(s).size() < 10) MultiFrameLine(lines, k, n, QStringLiteral("sections"));
  }
}

void MultiFrameRestraints(FrameTextLines& lines, FrameImportData& d) {
  lines.Next();
  MultiFrameBlock(lines, "RESTRAINTS");
  const int n = MultiFrameCount(lines, QStringLiteral("restraints"));
  for (int k = 1; k <= n; ++k) {
    const QString& s = MultiFrameLine(lines, k, n, QStringLiteral("restraints"));
    FrameImportNode& node = d.nodes[size_t(MultiFrameJoint(s, lines.lineNumber(), d))];
    node.hasSupport = true;
    // mid counts from 0, so this takes columns 13 to 48, six fields of six columns. With one-digit
    // flags the squeezed text has a character per field, such as "111010".
    node.restraints = MultiFrameSqueezed(s.mid(12, 36));
    const QString& r = node.restraints;
    // The fifth flag matters just when the third is set: "111010" gives mst_Fixed, "111000" gives
    // mst_Pin, and "110010" leaves supportY as it was. The size tests guard short lines.
    if (r.size() >= 3 && r[2] == QLatin1Char('1'))
      node.supportY = r.size() >= 5 && r[4] == QLatin1Char('1') ? mst_Fixed : mst_Pin;
    node.supportX = FrameColumns(s, 43, 48) == QLatin1String("1") ? mst_Fixed : mst_Pin;
  }
}

// Each case must hold a JOINT LOAD block and then a MEMBER LOAD block, even if their counts are 0.
// Loads are stored as the trimmed file line under the case name, after their items have been
// checked, so whoever reads that text later finds numbers where they are expected.
void MultiFrameLoadCases(FrameTextLines& lines, FrameImportData& d) {
  MultiFrameBlock(lines, "LOADS");
  const int n = MultiFrameCount(lines, QStringLiteral("load cases"));
  for (int k = 1; k <= n; ++k) {
    if (!lines.Search([](const QString& s) { return s.trimmed() == QLatin1String("LOAD CASE"); }))
      FrameRefuse(lines.count(), QStringLiteral("the file ends after %1 of %2 load cases").arg(k - 1).arg(n));
    const QString name = lines.NextRequired(QStringLiteral("the name of a load case")).trimmed();
    if (name.isEmpty()) FrameRefuse(lines.lineNumber(), QStringLiteral("the load case has no name"));
    d.AddCase(name, false);
    MultiFrameCaseBlock(lines, QStringLiteral("JOINT LOAD"), name);
    const int joints = MultiFrameCount(lines, QStringLiteral("joint loads"));
    for (int j = 1; j <= joints; ++j) {
      const QString& s = MultiFrameLine(lines, j, joints, QStringLiteral("joint loads"));
      const int no = lines.lineNumber();
      FrameImportNode& node = d.nodes[size_t(MultiFrameJoint(s, no, d))];
      const QString text = s.trimmed();
      MultiFrameNumbers(FrameItemViewsOf(text), 3, 14, no, QStringLiteral("joint load"));
      node.loads.push_back({name, flt_JointLoad, text});
    }
    MultiFrameCaseBlock(lines, QStringLiteral("MEMBER LOAD"), name);
    const int members = MultiFrameCount(lines, QStringLiteral("member loads"));
    for (int j = 1; j <= members; ++j) {
      const QString& s = MultiFrameLine(lines, j, members, QStringLiteral("member loads"));
      const int no = lines.lineNumber();
      const QString member = FrameColumns(s, 7, 12);
      const int span = d.SpanIndex(member);
      if (span < 0) FrameRefuse(no, QStringLiteral("the member load names member \"%1\", which the frame lacks").arg(member));
      const QString text = s.trimmed();
      const FrameItemViews items = FrameItemViewsOf(text);
      MultiFrameNumbers(items, 4, 7, no, QStringLiteral("member load"));
      // Item 3, the load kind, must be a whole number; items 4 to 7 may have decimals. The check
      // above has already ensured that items[2] exists.
      FrameRequireWhole(items[2], no, QStringLiteral("the load kind"));
      d.spans[size_t(span)].loads.push_back({name, flt_Load, text});
    }
  }
}

// Results of every case: a line holding the case's name, then one line per
// joint after DISPLACEMENTS AND REACTIONS and one per member after MEMBER
// ACTIONS, taken by position.
void MultiFrameResults(FrameTextLines& lines, FrameImportData& d, const QString& path, const QString& frameName) {
  // The earlier blocks have moved the cursor on, so the heading is looked for from the top again.
  lines.setPosition(-1);
  if (!lines.Search([](const QString& s) { return QStringView(s).trimmed() == QLatin1String("RESULTS"); })) {
    // No heading is not a refusal: the geometry and loads read so far are kept and the caller gets
    // this warning.
    d.warning = QStringLiteral("It appears that the frame \"") + path + QStringLiteral("\" for model \"") + frameName +
                QStringLiteral("\" has not been analysed before being saved as a text file. Analyse this frame and "
                               "resave as a text file to ensure the correct forces are transfered into VESKcomp.");
    return;
  }
  const int results = lines.position();
  const std::vector<FrameImportCase> cases = d.cases;
  // The first line of each case's name after the heading, found in one
  // pass, so the order of the cases in the file does not matter.
  std::vector<int> at(cases.size(), -1);
  // Holds one index per name, so of two cases with the same name just one can get a line in at;
  // the other stays at -1.
  QHash<QString, size_t> caseByName;
  QSet<qsizetype> lengths;
  for (size_t k = 0; k < cases.size(); ++k) {
    FrameKeepFirst(caseByName, cases[k].name, k);
    lengths.insert(cases[k].name.size());
  }
  for (int i = results; i < lines.count(); ++i) {
    const QStringView t = QStringView(lines.at(i)).trimmed();
    // Comparing lengths first avoids building a string and hashing it for most lines of a long
    // results table.
    if (!lengths.contains(t.size())) continue;
    if (const auto k = caseByName.constFind(t.toString()); k != caseByName.constEnd() && at[*k] < 0) at[*k] = i;
  }
  for (size_t k = 0; k < cases.size(); ++k) {
    const FrameImportCase& c = cases[k];
    // A case whose name does not appear after the heading is passed over without results.
    if (at[k] < 0) continue;
    lines.setPosition(at[k]);
    // Looks for the heading from the current line on and hands the following count lines to take
    // with an index from 0. A missing heading ends the block quietly, but a file that stops inside
    // it is refused. As count is the size of the node or span list, the index stays within that
    // list.
    const auto block = [&](const char* key, auto&& take, int count, const QString& what) {
      const QString k = QString::fromLatin1(key);
      if (!lines.Search([&](const QString& s) { return QStringView(s).trimmed() == k; })) return;
      for (int i = 1; i <= count; ++i) {
        // The message is made only for a file that ends early.
        const QString* s = lines.Next();
        if (!s) FrameRefuse(lines.count(), QStringLiteral("the file ends before the %1 of case \"%2\"").arg(what, c.name));
        take(size_t(i - 1), s->trimmed(), lines.lineNumber());
      }
    };
    block("DISPLACEMENTS AND REACTIONS", [&](size_t i, const QString& text, int no) {
      MultiFrameNumbers(FrameItemViewsOf(text), 2, 7, no, QStringLiteral("displacement line"));
      d.nodes[i].loads.push_back({c.name, flt_Result, text});
    }, int(d.nodes.size()), QStringLiteral("displacements"));
    block("MEMBER ACTIONS", [&](size_t i, const QString& text, int no) {
      MultiFrameNumbers(FrameItemViewsOf(text), 2, 13, no, QStringLiteral("member action line"));
      d.spans[i].loads.push_back({c.name, flt_Action, text});
    }, int(d.spans.size()), QStringLiteral("member actions"));
  }
}

}  // namespace

FrameImportData ParseMultiFrameText(const FrameTextLines& source, const QString& path, const QString& frameName) {
  // Reading moves the cursor, so the parse works on its own copy and leaves the caller's lines as
  // they were.
  FrameTextLines lines = source;
  FrameImportData d;
  d.freeEnds = true;
  MultiFrameJoints(lines, d);
  MultiFrameMembers(lines, d);
  MultiFrameSections(lines, d);
  MultiFrameRestraints(lines, d);
  MultiFrameLoadCases(lines, d);
  // Has to precede the results step, which takes its list of cases from d.cases when it starts.
  d.AddResultCases(lines);
  MultiFrameResults(lines, d, path, frameName);
  return d;
}

VeskCompMultiFrameModelClass::VeskCompMultiFrameModelClass(VeskObjectClass* parent)
    : VeskCompFrameModelClass(parent) {}

bool VeskCompMultiFrameModelClass::HasSourceFile() const { return FrameSourceFileExists(sourceFile(), "Multiframe"); }

// The settings go unused because loads and results keep the file's own text and no value is
// rounded here.
bool VeskCompMultiFrameModelClass::LoadDataFromFile(VeskSystemDataClass*) {
  const QString path = sourceFile();
  if (!FrameSourceFileExists(path, "Multiframe")) return false;
  return ImportFrameFile(*this, path,
                         [&](const FrameTextLines& lines) { return ParseMultiFrameText(lines, path, name()); });
}
