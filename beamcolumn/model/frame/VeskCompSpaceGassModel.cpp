/*
 * Turns a comma-separated frame text into a FrameImportData through a reader object that is used
 * once. The reader first fixes the length unit, then files the data lines under their section
 * keywords, so the order of sections in the file does not matter. It handles them in order of
 * need: nodes, members, restraints, section names, load cases and finally results. Loads are
 * rewritten as blank-separated text with rounded values, while result tables are fetched straight
 * from the lines. A line that breaks a rule ends the parse through FrameRefuse.
 */
#include "VeskCompSpaceGassModel.h"

#include <cmath>
#include <map>


VESK_CLASS_IMPL(VeskCompSpaceGassModelClass, VeskCompFrameModelClass)

namespace {

// Sections that are not imported, such as OFFSETS or THERMAL, are listed too: a keyword ends the
// section before it. Without OFFSETS here, its lines would be filed under the previous keyword and
// read as, say, members.
const char* const kSpaceGassKeywords[] = {
    "HEADINGS",   "NODES",      "MEMBERS",      "RESTRAINTS",    "SECTIONS",     "MATERIALS",
    "CONSTRAINTS", "OFFSETS",   "NODELOADS",    "NODEDISPS",     "MEMBCONC",     "MEMBFORCES",
    "MEMBTORSION", "THERMAL",   "SELFWEIGHT",   "COMBINATIONS",  "TITLES",       "LUMPEDMASS",
    "SPECTRAL",   "STEELMEMBERS", "STEELCONNECT", "DISPLACEMENTS", "MEMBER FORCES AND MOMENTS", "REACTIONS",
    "END"};

// The whole line must equal a keyword, so a data line that merely contains the word NODES does not
// start a section.
bool IsSpaceGassKeyword(const QString& line) {
  for (const char* k : kSpaceGassKeywords)
    if (line == QLatin1String(k)) return true;
  return false;
}

// Comma-separated fields, trimmed; a field starting with "." gets a "0".
QStringList SpaceGassFields(const QString& line) {
  // Empty fields are kept by the split, so "7,,3" still has its 3 in field 3 and field numbers
  // stay fixed.
  QStringList f = line.split(QLatin1Char(','));
  for (QString& s : f) {
    s = s.trimmed();
    if (s.startsWith(QLatin1Char('.'))) s.prepend(QLatin1Char('0'));
  }
  return f;
}

// n counts from 1, and a field past the end of the line reads as empty, so callers need no length
// check of their own.
QString SpaceGassField(const QStringList& f, int n) { return n <= f.size() ? f[n - 1] : QString(); }

// Quotes inside the text stay. The second trim drops blanks that stood within the quotes: "\" Beam
// \"" ends as Beam.
QString SpaceGassUnquoted(QString s) {
  s = s.trimmed();
  while (s.startsWith(QLatin1Char('"'))) s.remove(0, 1);
  while (s.endsWith(QLatin1Char('"'))) s.chop(1);
  return s.trimmed();
}

using SpaceGassLine = FrameFieldLine;

// Keeps references to the lines and the rounding rules, so it must not outlive them. The private
// steps share p_Factor, p_Sections and p_Data and count on the order set by Read.
class SpaceGassReader {
 public:
  SpaceGassReader(const FrameTextLines& lines, const VeskSystemDataClass* settings)
      : p_Lines(lines),
        p_Force(FrameRounding(settings, VeskRoundingRule::Force)),
        p_Moment(FrameRounding(settings, VeskRoundingRule::Moment)),
        p_Distance(FrameRounding(settings, VeskRoundingRule::Distance)) {}

  // Call it once per reader, as the result is moved out at the end. Units come before any
  // coordinate, nodes before members, and members before sections and loads, because the later
  // steps look up what the earlier ones stored.
  FrameImportData Read() {
    if (p_Lines.count() == 0 || !p_Lines.at(0).contains(QLatin1String("SPACE GASS")))
      FrameRefuse(1, QStringLiteral("the first line does not name the program; this is not a file of this kind"));
    ReadUnits();
    Collect();
    // Collect makes an entry when it stores a data line, so a NODES heading with nothing below it
    // is refused as well. The other sections may be absent: the map then yields an empty list and
    // their loops do nothing.
    if (!p_Sections.count(QStringLiteral("NODES")))
      FrameRefuse(p_Lines.count(), QStringLiteral("the file has no NODES section"));
    for (const auto& l : p_Sections[QStringLiteral("NODES")]) Node(l);
    for (const auto& l : p_Sections[QStringLiteral("MEMBERS")]) Member(l);
    for (const auto& l : p_Sections[QStringLiteral("RESTRAINTS")]) Restraint(l);
    for (const auto& l : p_Sections[QStringLiteral("SECTIONS")]) Section(l);
    LoadCases();
    p_Data.AddResultCases(p_Lines);
    Displacements();
    Reactions();
    MemberForces();
    return std::move(p_Data);
  }

 private:
  // The first line holding the text decides. p_Factor turns the file's lengths into millimetres
  // and is needed by Node and Position, so a file without the line is refused, not read with a
  // default.
  void ReadUnits() {
    for (int i = 1; i < p_Lines.count(); ++i) {
      const QString& s = p_Lines.at(i);
      if (!s.contains(QLatin1String("UNITS LENGTH:"))) continue;
      p_Factor = FrameLengthFactor(SpaceGassFields(s).value(0));
      return;
    }
    FrameRefuse(p_Lines.count(), QStringLiteral("the file has no \"UNITS LENGTH:\" line"));
  }

  // Every data line under its section keyword, whatever the order of the
  // sections in the file.
  void Collect() {
    // Lines ahead of the first keyword belong to no section and are dropped. A keyword that comes
    // twice adds to the same list. The stored number is i + 1, so messages count lines from 1.
    QString keyword;
    for (int i = 1; i < p_Lines.count(); ++i) {
      const QString& s = p_Lines.at(i);
      if (IsSpaceGassKeyword(s)) {
        keyword = s.toUpper();
        continue;
      }
      if (keyword.isEmpty() || s.trimmed().isEmpty()) continue;
      p_Sections[keyword].push_back({SpaceGassFields(s), i + 1});
    }
  }

  void Node(const SpaceGassLine& l) {
    const QString name = SpaceGassField(l.fields, 1);
    if (name.isEmpty()) FrameRefuse(l.line, QStringLiteral("the node has no name"));
    p_Data.AddNode(name, {FrameRequireCoordinate(SpaceGassField(l.fields, 2), p_Factor, l.line, QStringLiteral("the X coordinate")),
                          FrameRequireCoordinate(SpaceGassField(l.fields, 3), p_Factor, l.line, QStringLiteral("the Y coordinate")),
                          FrameRequireCoordinate(SpaceGassField(l.fields, 4), p_Factor, l.line, QStringLiteral("the Z coordinate"))});
  }

  // Nodes are found by name, not by position. The index returned is never negative, which is why
  // callers use it on p_Data.nodes directly.
  int RequireNode(const QString& name, int line, const QString& who) const {
    const int i = p_Data.NodeIndex(name);
    if (i < 0) FrameRefuse(line, QStringLiteral("%1 names node \"%2\", which the frame lacks").arg(who, name));
    return i;
  }

  int RequireSpan(const QString& name, int line) const {
    const int i = p_Data.SpanIndex(name);
    if (i < 0) FrameRefuse(line, QStringLiteral("the load names member \"%1\", which the frame lacks").arg(name));
    return i;
  }

  // Field 1 is the name, 2 the rotation, 6 and 7 the end nodes and 8 the section number. That
  // number is all that ties the span to its section until Section fills in the size.
  void Member(const SpaceGassLine& l) {
    const QString name = SpaceGassField(l.fields, 1);
    if (name.isEmpty()) FrameRefuse(l.line, QStringLiteral("the member has no name"));
    const QString who = QStringLiteral("member ") + name;
    const int a = RequireNode(SpaceGassField(l.fields, 6), l.line, who);
    const int b = RequireNode(SpaceGassField(l.fields, 7), l.line, who);
    if (a == b) FrameRefuse(l.line, QStringLiteral("member %1 starts and ends at one node").arg(name));
    FrameImportSpan& span = p_Data.AddSpan(name, a, b);
    span.rotation = FrameReadRotation(SpaceGassField(l.fields, 2));
    span.sectionNumber = FrameRequireWhole(SpaceGassField(l.fields, 8), l.line, QStringLiteral("the section number"));
  }

  void Restraint(const SpaceGassLine& l) {
    FrameImportNode& node =
        p_Data.nodes[size_t(RequireNode(SpaceGassField(l.fields, 1), l.line, QStringLiteral("the restraint")))];
    const QString code = SpaceGassField(l.fields, 2);
    // A code shorter than six characters leaves the rest released.
    const auto fixed = [&](int i) { return code.size() > i && code[i].toUpper() == QLatin1Char('F'); };
    node.hasSupport = true;
    node.restraints = code;
    // The fourth character of the code sets supportY and the sixth supportX, in either letter
    // case: "FFFFRR" gives mst_Fixed and mst_Pin.
    node.supportY = fixed(3) ? mst_Fixed : mst_Pin;
    node.supportX = fixed(5) ? mst_Fixed : mst_Pin;
  }

  void Section(const SpaceGassLine& l) {
    const int number = FrameRequireWhole(SpaceGassField(l.fields, 1), l.line, QStringLiteral("the section number"));
    const QString name = SpaceGassUnquoted(SpaceGassField(l.fields, 2));
    p_Data.sections.push_back({name, number});
    // Spans whose number has no line in SECTIONS keep the section size they had.
    for (const int i : p_Data.SpansOfSectionNumber(number)) p_Data.spans[size_t(i)].sectionSize = name;
  }

  QString Force(double v) const { return p_Force.GetString(v); }
  QString Moment(double v) const { return p_Moment.GetString(v); }
  // Takes millimetres and writes metres: 2500 is rounded and printed as 2.5.
  QString Distance(double mm) const { return p_Distance.GetString(mm / 1000); }

  double Real(const SpaceGassLine& l, int n, const char* what) const {
    return FrameRequireReal(SpaceGassField(l.fields, n), l.line, QString::fromLatin1(what));
  }

  // The load lines of every kind grouped by the case number in field 1.
  void LoadCases() {
    const auto& titles = p_Sections[QStringLiteral("TITLES")];
    // The pointers lead into the lists of p_Sections, which stay unchanged once Collect is done.
    // Adding a load line to those lists here would leave them dangling.
    std::map<int, std::vector<std::pair<int, const SpaceGassLine*>>> byCase;
    int kind = 0;
    for (const char* k : {"NODELOADS", "MEMBCONC", "MEMBFORCES"}) {
      for (const SpaceGassLine& l : p_Sections[QString::fromLatin1(k)]) {
        const int s = FrameRequireWhole(SpaceGassField(l.fields, 1), l.line, QStringLiteral("the load case number"));
        // A case number is the place of its title in TITLES: case 3 belongs to the third title
        // line. This check keeps numbers without a title from being passed over in the loop below.
        if (s < 1 || s > int(titles.size()))
          FrameRefuse(l.line, QStringLiteral("load case %1 has no title (%2 titles)").arg(s).arg(titles.size()));
        // The kinds are filed one after the other, so within a case node loads come first, then
        // concentrated and then distributed ones, each in file order.
        byCase[s].push_back({kind, &l});
      }
      ++kind;
    }
    for (size_t i = 0; i < titles.size(); ++i) {
      const QString title = SpaceGassUnquoted(SpaceGassField(titles[i].fields, 2));
      if (title.isEmpty()) FrameRefuse(titles[i].line, QStringLiteral("the load case has no title"));
      p_Data.AddCase(title, false);
      // A title without loads gets an empty list here; its case has been added all the same.
      for (const auto& [k, l] : byCase[int(i) + 1]) {
        if (k == 0) NodeLoad(*l, title);
        else if (k == 1) ConcentratedLoad(*l, title);
        else DistributedLoad(*l, title);
      }
    }
  }

  void NodeLoad(const SpaceGassLine& l, const QString& title) {
    const QString nodeName = SpaceGassField(l.fields, 2);
    FrameImportNode& node = p_Data.nodes[size_t(RequireNode(nodeName, l.line, QStringLiteral("the node load")))];
    // Fields 3 to 8 hold three forces and three moments, and each value that counts becomes a load
    // of its own. All six must read as numbers, even the one dropped. A line with 0, -10, 0, 0, 0,
    // 5 gives two loads.
    for (int c = 0; c < 6; ++c) {
      const double v = Real(l, 3 + c, "a node load value");
      if (c == 3 || std::fabs(v) <= 1e-6) continue;  // MX is not carried
      node.loads.push_back({title, flt_JointLoad, FrameJointLoadText(nodeName, c, c < 3 ? Force(v) : Moment(v))});
    }
  }

  double SpanLengthOf(const FrameImportSpan& s) const {
    return FrameSpanLength(p_Data.nodes[size_t(s.node1)].point, p_Data.nodes[size_t(s.node2)].point);
  }

  double Position(const SpaceGassLine& l, int n, double length) const {
    const double v = Real(l, n, "a load position");
    // With "%" in field 5 the value is a share of the length: 25 on 6000 mm gives 1500. Otherwise
    // it is a length in file units, so 1.5 with a factor of 1000 gives 1500 too.
    const double at = SpaceGassField(l.fields, 5) == QLatin1String("%") ? length * v / 100 : p_Factor * v;
    // The length is rounded to whole millimetres: a position may pass it by
    // less than one.
    if (!std::isfinite(at) || at < -1 || at > length + 1)
      FrameRefuse(l.line, QStringLiteral("a load position lies outside its member"));
    return at;
  }

  // Builds the text "case member code rest", where an "A" in field 4 puts a minus before the code:
  // case 2, member 7, code 14 begins "2 7 -14". The case number stays in the text although the
  // load also carries the title.
  void AddSpanLoad(const SpaceGassLine& l, const QString& title, const QString& code, const QString& rest) {
    FrameImportSpan& span = p_Data.spans[size_t(RequireSpan(SpaceGassField(l.fields, 2), l.line))];
    const QString sign = SpaceGassField(l.fields, 4) == QLatin1String("A") ? QStringLiteral("-") : QString();
    span.loads.push_back({title, flt_Load,
                          (SpaceGassField(l.fields, 1) + QLatin1Char(' ') + SpaceGassField(l.fields, 2) +
                           QLatin1Char(' ') + sign + code + QLatin1Char(' ') + rest)
                              .trimmed()});
  }

  void ConcentratedLoad(const SpaceGassLine& l, const QString& title) {
    const FrameImportSpan& span = p_Data.spans[size_t(RequireSpan(SpaceGassField(l.fields, 2), l.line))];
    const double length = SpanLengthOf(span);
    const double a = Position(l, 6, length);
    // The place is written as the distances from both ends: 1500 on a 6000 mm span gives 1.5 and
    // 4.5.
    const QString where = Distance(a) + QLatin1Char(' ') + Distance(length - a);
    static const char* const codes[6] = {"3", "13", "23", "5", "15", "25"};
    for (int c = 0; c < 6; ++c) {
      const double v = Real(l, 7 + c, "a member load value");
      if (std::fabs(v) <= 1e-6) continue;
      const QString value = c < 3 ? Force(v) : Moment(v);
      // The value is written twice to fill the start and end places that a distributed load uses,
      // so both kinds share one layout of seven items. codes runs parallel to fields 7 to 12.
      AddSpanLoad(l, title, QLatin1String(codes[c]), where + QLatin1Char(' ') + value + QLatin1Char(' ') + value);
    }
  }

  void DistributedLoad(const SpaceGassLine& l, const QString& title) {
    const FrameImportSpan& span = p_Data.spans[size_t(RequireSpan(SpaceGassField(l.fields, 2), l.line))];
    const double length = SpanLengthOf(span);
    const double a = Position(l, 6, length), e = Position(l, 7, length);
    // Field 7 is measured from the start, like field 6, so the second distance is what remains
    // beyond the load's end: 1000 to 4000 on 6000 mm gives 1 and 2.
    const QString where = Distance(a) + QLatin1Char(' ') + Distance(length - e);
    // FZ, FY, FX: fields 12/13, 10/11, 8/9.
    const std::pair<const char*, int> kinds[3] = {{"24", 12}, {"14", 10}, {"4", 8}};
    for (const auto& [code, f] : kinds) {
      const double w1 = Real(l, f, "a member load value"), w2 = Real(l, f + 1, "a member load value");
      // Dropped just when both ends are zero, so a triangular load from 0 to 5 is kept.
      if (std::fabs(w1) <= 1e-6 && std::fabs(w2) <= 1e-6) continue;
      AddSpanLoad(l, title, QLatin1String(code), where + QLatin1Char(' ') + Force(w1) + QLatin1Char(' ') + Force(w2));
    }
  }

  // The data lines after the first line whose trimmed text is one of keys,
  // up to the next section keyword; empty without such a line.
  std::vector<SpaceGassLine> ResultBlock(std::initializer_list<const char*> keys) const {
    std::vector<SpaceGassLine> block;
    int i = 0;
    for (; i < p_Lines.count(); ++i) {
      const QStringView t = QStringView(p_Lines.at(i)).trimmed();
      bool hit = false;
      for (const char* k : keys) hit = hit || t == QLatin1String(k);
      if (hit) break;
    }
    // Steps past the heading. If none was found, i already equals the line count and the loop does
    // not run, which leaves the block empty.
    for (++i; i < p_Lines.count(); ++i) {
      const QString& s = p_Lines.at(i);
      if (IsSpaceGassKeyword(s)) break;
      if (!s.trimmed().isEmpty()) block.push_back({SpaceGassFields(s), i + 1});
    }
    return block;
  }

  void Displacements() { p_Data.AddNodeDisplacements(ResultBlock({"DISPLACEMENTS"})); }

  void Reactions() { p_Data.AddNodeReactions(ResultBlock({"REACTIONS"})); }

  // A force of the forces block as five decimals, negated when asked;
  // below 0.001 in size it is 0.0. Whole numbers are negated as well.
  QString ForceItem(const SpaceGassLine& l, int n, bool negate) const {
    double v = FrameRequireReal(SpaceGassField(l.fields, n), l.line, QStringLiteral("a member force"));
    if (negate) v = -v;
    // The size is tested after the sign change, so a tiny value never appears as "-0.00000":
    // 0.0004 gives "0.0", while 12.5 negated gives "-12.50000".
    return std::fabs(v) < 0.001 ? QStringLiteral("0.0") : QString::number(v, 'f', 5);
  }

  // Expects two lines per span, near end then far end, and finds the span by position: k = 4 and k
  // = 5 both belong to span 2. The near line starts a new load with field 2 and six values.
  void MemberForces() {
    p_Data.PerCase(ResultBlock({"MEMBER FORCES AND MOMENTS", "FORCES"}), p_Data.spans.size() * 2, "MEMBER FORCES",
            [&](const FrameImportCase& c, size_t k, const SpaceGassLine& l) {
              FrameImportSpan& span = p_Data.spans[k / 2];
              if (k % 2 == 0) {
                QString t = SpaceGassField(l.fields, 2);
                for (int n = 4; n <= 9; ++n) t += QLatin1Char(' ') + ForceItem(l, n, false);
                span.loads.push_back({c.name, flt_Action, t.trimmed()});
                return;
              }
              // The far end's actions turned into the member's sign rule.
              QString t = span.loads.back().text;
              // Adds seven values to the load the near line has just pushed, so the two lines must
              // arrive in that order. Fields 6 and 9 keep their sign and the others are turned;
              // the finished text has one name and thirteen numbers.
              for (int n = 4; n <= 10; ++n) t += QLatin1Char(' ') + ForceItem(l, n, n != 6 && n != 9);
              span.loads.back().text = t.trimmed();
            });
  }

  const FrameTextLines& p_Lines;
  const VeskRoundingClass& p_Force;
  const VeskRoundingClass& p_Moment;
  const VeskRoundingClass& p_Distance;
  double p_Factor = 1.0;
  std::map<QString, std::vector<SpaceGassLine>> p_Sections;
  FrameImportData p_Data;
};

}  // namespace

FrameImportData ParseSpaceGassText(const FrameTextLines& lines, const VeskSystemDataClass* settings) {
  return SpaceGassReader(lines, settings).Read();
}

VeskCompSpaceGassModelClass::VeskCompSpaceGassModelClass(VeskObjectClass* parent) : VeskCompFrameModelClass(parent) {}

// The settings supply the rounding rules for the forces, moments and distances written into the
// load texts. A missing file returns false before the model is touched.
bool VeskCompSpaceGassModelClass::LoadDataFromFile(VeskSystemDataClass* settings) {
  const QString path = sourceFile();
  if (!FrameSourceFileExists(path, "SPACE GASS")) return false;
  return ImportFrameFile(*this, path, [&](const FrameTextLines& lines) { return ParseSpaceGassText(lines, settings); });
}
