/*
 * Turns the bytes of a frame file into a frame model in two stages. ImportFrameFile splits the
 * file into lines and hands them to a parser, which fills a FrameImportData with the help of the
 * strict readers here. ApplyFrameImport then rebuilds the model from that data. Anything
 * unreadable throws through FrameRefuse, and because this happens before the second stage, a
 * refused file leaves the model alone. Nodes and spans refer to each other by index, so their
 * order in the data must not change once spans exist.
 */
#include "FrameImport.h"

#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cmath>

#include "VeskCompFrameModel.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

FrameTextLines::FrameTextLines(const QByteArray& bytes) {
  const char* data = bytes.constData();
  const qsizetype n = bytes.size();
  qsizetype start = 0;
  // A final line break adds no empty line, while empty lines inside the file are kept so that
  // numbers in messages match the file: "a\r\n\r\nb\n" gives "a", "" and "b".
  while (start < n) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = n;
    qsizetype stop = end;
    if (stop > start && data[stop - 1] == '\r') --stop;
    if (stop - start > kMaxFrameLineLength)
      FrameRefuse(int(p_Lines.size()) + 1,
                  QStringLiteral("the line is longer than %1 characters").arg(kMaxFrameLineLength));
    // Latin-1 keeps one character per byte, so the column layouts hold.
    p_Lines.push_back(QString::fromLatin1(data + start, stop - start));
    start = end + 1;
  }
}

const QString* FrameTextLines::Next() {
  // The cursor stops at count(), so further calls at the end keep returning null.
  if (p_Pos < count()) ++p_Pos;
  return p_Pos < count() ? &at(p_Pos) : nullptr;
}

const QString& FrameTextLines::NextRequired(const QString& what) {
  if (const QString* s = Next()) return *s;
  FrameRefuse(count(), QStringLiteral("the file ends before %1").arg(what));
}

void FrameRefuse(int line, const QString& what) { throw FrameImportError{line, what, QString()}; }

std::optional<double> FrameReadReal(QStringView text) {
  const QStringView t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  // A plain decimal, nearly every number of a frame file, is read without
  // the locale machinery, which took most of an import's time; anything
  // else falls back to it, so both accept the same texts.
  char plain[64];
  // Up to 63 characters fit the buffer; longer texts go straight to the slower reader.
  if (t.size() < qsizetype(sizeof plain)) {
    qsizetype n = 0;
    for (const QChar c : t) {
      if (c.unicode() >= 0x80) break;
      plain[n++] = char(c.unicode());
    }
    if (n == t.size()) {
      const char* first = plain;
      // from_chars takes no '+', and "+-1" is no number.
      if (n > 1 && plain[0] == '+' && plain[1] != '-' && plain[1] != '+') ++first;
      double v = 0;
      const auto [end, error] = std::from_chars(first, plain + n, v);
      if (error == std::errc() && end == plain + n) {
        if (!std::isfinite(v)) return std::nullopt;
        return v;
      }
    }
  }
  bool ok = false;
  const double v = t.toDouble(&ok);  // always the C locale
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> FrameReadWhole(QStringView text) {
  const QStringView t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  bool ok = false;
  // Text with a decimal point, such as "5.0", and numbers too big for an int both fail here.
  const int v = t.toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return v;
}

double FrameRequireReal(QStringView text, int line, const QString& field) {
  if (auto v = FrameReadReal(text)) return *v;
  // At most 40 characters of the field are quoted, which keeps the message short when a long line
  // is read wrongly.
  FrameRefuse(line, QStringLiteral("%1 \"%2\" is not a number").arg(field, text.trimmed().left(40).toString()));
}

int FrameRequireWhole(QStringView text, int line, const QString& field) {
  if (auto v = FrameReadWhole(text)) return *v;
  FrameRefuse(line,
              QStringLiteral("%1 \"%2\" is not a whole number").arg(field, text.trimmed().left(40).toString()));
}

float FrameRequireCoordinate(QStringView text, double factor, int line, const QString& field) {
  const double mm = FrameRequireReal(text, line, field) * factor;
  // The limit applies after the conversion to millimetres: 1e6 ft becomes 3.048e8 and passes, 2e6
  // ft becomes 6.096e8 and is refused. The negated test would also catch a NaN, which a plain
  // "greater than" would let through.
  if (!(std::fabs(mm) <= kMaxFrameCoordinateMm)) FrameRefuse(line, QStringLiteral("%1 is out of range").arg(field));
  return float(mm);
}

std::optional<double> FrameReadRotation(QStringView text) {
  const QStringView t = text.trimmed();
  const qsizetype dot = t.indexOf(QLatin1Char('.'));
  // Decimals are cut off, not rounded: "90.7" gives 90, and ".5" leaves an empty part and so no
  // rotation. Values beyond a million either way also count as none.
  const QStringView whole = dot < 0 ? t : t.left(dot);
  const auto v = FrameReadReal(whole);
  if (!v || std::fabs(*v) > 1e6) return std::nullopt;
  return v;
}

QString FrameColumns(const QString& line, int a, int b) {
  // A line that ends before column a gives an empty text, and one that ends between a and b gives
  // the part that is there. Columns 5 to 8 become mid(4, 4).
  if (a > line.size() || b < a) return QString();
  return line.mid(a - 1, b - a + 1).trimmed();
}


// The views point into the caller's text, which must outlive them. Only the space character
// separates, so a tab stays inside its item.
FrameItemViews FrameItemViewsOf(QStringView line) {
  FrameItemViews items;
  const qsizetype n = line.size();
  for (qsizetype i = 0; i < n;) {
    while (i < n && line[i] == u' ') ++i;
    const qsizetype start = i;
    while (i < n && line[i] != u' ') ++i;
    if (i > start) items.push_back(line.sliced(start, i - start));
  }
  return items;
}

QStringList FrameItems(const QString& line) {
  QStringList items;
  for (const QStringView item : FrameItemViewsOf(line)) items << item.toString();
  return items;
}

double FrameLengthFactor(const QString& unitText) {
  QString t = unitText.trimmed();
  while (t.startsWith(QLatin1Char(','))) t.remove(0, 1);
  while (t.endsWith(QLatin1Char(','))) t.chop(1);
  const qsizetype colon = t.indexOf(QLatin1Char(':'));
  // Only the first colon splits: "Units:in," gives "in" and 25.4, whereas "a:b:ft" leaves "b:ft",
  // which matches no unit and gives 1.0.
  const QString u = colon < 0 ? t : t.mid(colon + 1);
  // 1 ft = 304.8 mm, 1 in = 25.4 mm exactly.
  if (VeskSameText(u, u"ft")) return 304.8;
  if (VeskSameText(u, u"in")) return 25.4;
  if (VeskSameText(u, u"m")) return 1000;
  if (VeskSameText(u, u"cm")) return 10;
  return 1.0;
}

bool FrameSourceFileIsThere(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

bool FrameSourceFileExists(const QString& path, const char* missing) {
  if (FrameSourceFileIsThere(path)) return true;
  ShowMessageNoDimmer(QLatin1String(missing) + QStringLiteral(" source file does not exist.\r\n(") + path +
                      QLatin1Char(')'));
  return false;
}

const VeskRoundingClass& FrameRounding(const VeskSystemDataClass* settings, VeskRoundingRule rule) {
  if (settings)
    if (const VeskRoundingClass* r = settings->rounding(rule)) return *r;
  static const VeskRoundingClass defaults[] = {
      VeskRoundingClass(nullptr, VeskRoundingRule::Force), VeskRoundingClass(nullptr, VeskRoundingRule::Moment),
      VeskRoundingClass(nullptr, VeskRoundingRule::Pressure), VeskRoundingClass(nullptr, VeskRoundingRule::Distance)};
  // The table is indexed by the rule's own number, so its order has to follow the enumeration. A
  // number of 4 or more gets the Force entry.
  const int i = int(rule);
  return defaults[i < 4 ? i : 0];
}

// The component must lie in 0 to 5, as it indexes the codes unchecked. Node "7", component 1 and
// value "-5" give "7 23 0 1 0 0 0 0 0.0 -5 0.0 0.0 0.0 0.0".
QString FrameJointLoadText(const QString& node, int component, const QString& value) {
  static const char* const codes[6] = {"3", "23", "13", "", "15", "25"};
  QString t = node + QLatin1Char(' ') + QLatin1String(codes[component]);
  for (int i = 0; i < 6; ++i) t += i == component ? QLatin1String(" 1") : QLatin1String(" 0");
  for (int i = 0; i < 6; ++i) t += QLatin1Char(' ') + (i == component ? value : QStringLiteral("0.0"));
  return t;
}

double FrameSpanLength(const TPoint3D& a, const TPoint3D& b) {
  // Widened to double before subtracting, so the differences are not rounded to float. Offsets of
  // 3000, 4000 and 0 give 5000, and two nodes at one point give 0.
  const double dx = double(a.X) - b.X, dy = double(a.Y) - b.Y, dz = double(a.Z) - b.Z;
  return std::nearbyint(std::sqrt(dx * dx + dy * dy + dz * dz));
}

TDateTime FrameFileTime(const QString& path) {
  const QFileInfo info(path);
  return info.exists() ? QDateTimeToDateTime(info.lastModified().toLocalTime()) : 0;
}

QString FrameRefusalMessage(const QString& path, const FrameImportError& e) {
  const QString file = e.file.isEmpty() ? path : e.file;
  const QString where = e.line > 0 ? QStringLiteral("%1, line %2").arg(file).arg(e.line) : file;
  return QStringLiteral("The frame file could not be read and the frame model was left unchanged.\r\n(%1: %2.)")
      .arg(where, e.what);
}

// ---- the frame as read ----

FrameImportNode& FrameImportData::AddNode(const QString& name, const TPoint3D& point) {
  const QString key = name.toCaseFolded();
  // A repeated name still adds a node, but lookups by name keep finding the first one. The
  // returned reference holds only until the next AddNode, which may move the vector's elements.
  if (!p_NodeByName.contains(key)) p_NodeByName.insert(key, int(nodes.size()));
  FrameImportNode& n = nodes.emplace_back();
  n.name = name;
  n.point = point;
  return n;
}

// Both indices must be valid positions in nodes, because ApplyFrameImport uses them without a
// check; a -1 from NodeIndex has to be dealt with before this call.
FrameImportSpan& FrameImportData::AddSpan(const QString& name, int node1, int node2) {
  const QString key = name.toCaseFolded();
  if (!p_SpanByName.contains(key)) p_SpanByName.insert(key, int(spans.size()));
  FrameImportSpan& s = spans.emplace_back();
  s.name = name;
  s.node1 = node1;
  s.node2 = node2;
  return s;
}

int FrameImportData::NodeIndex(const QString& name) const { return p_NodeByName.value(name.toCaseFolded(), -1); }

int FrameImportData::SpanIndex(const QString& name) const { return p_SpanByName.value(name.toCaseFolded(), -1); }

const std::vector<int>& FrameImportData::SpansOfSectionSize(const QString& name) {
  // Each span is indexed once, under the size it has at this moment, so sectionSize must be set
  // before the first lookup that follows AddSpan. The returned list is part of the hash and should
  // not be held across a later call, which may insert and move it.
  for (; p_SpansBySizeTaken < spans.size(); ++p_SpansBySizeTaken)
    p_SpansBySize[VeskUpperAscii(spans[p_SpansBySizeTaken].sectionSize)].push_back(int(p_SpansBySizeTaken));
  static const std::vector<int> none;
  const auto it = p_SpansBySize.constFind(VeskUpperAscii(name));
  return it == p_SpansBySize.constEnd() ? none : *it;
}

const std::vector<int>& FrameImportData::SpansOfSectionNumber(int number) {
  // A span without a number is passed over for good, even if it gets one later.
  for (; p_SpansByNumberTaken < spans.size(); ++p_SpansByNumberTaken)
    if (const std::optional<int> n = spans[p_SpansByNumberTaken].sectionNumber)
      p_SpansByNumber[*n].push_back(int(p_SpansByNumberTaken));
  static const std::vector<int> none;
  const auto it = p_SpansByNumber.constFind(number);
  return it == p_SpansByNumber.constEnd() ? none : *it;
}

void FrameImportData::AddCase(const QString& name, bool result) {
  if (const auto at = p_CaseByName.constFind(name); at != p_CaseByName.constEnd()) {
    FrameImportCase& c = cases[size_t(*at)];
    // A repeated name merges into the existing case, and once either entry is a result the case
    // stays a result.
    c.result = c.result || result;
    return;
  }
  p_CaseByName.insert(name, int(cases.size()));
  cases.push_back({name, result});
}

void FrameImportData::AddResultCases(const FrameTextLines& lines) {
  int results = -1;
  for (int i = 0; i < lines.count() && results < 0; ++i)
    if (QStringView(lines.at(i)).trimmed() == QLatin1String("RESULTS")) results = i;
  if (results < 0) return;
  // The names are copied first because AddCase below appends to cases, which could otherwise move
  // or grow during the work.
  std::vector<QString> loadCases;
  for (const FrameImportCase& c : cases)
    if (!c.result) loadCases.push_back(c.name);
  // The first line holding each name with " (" after it, in one pass: the
  // texts before each " (" of a line are looked up, up to the longest name.
  QHash<QString, size_t> caseByName;
  qsizetype longest = 0;
  for (size_t k = 0; k < loadCases.size(); ++k) {
    FrameKeepFirst(caseByName, loadCases[k], k);
    longest = std::max(longest, loadCases[k].size());
  }
  std::vector<int> at(loadCases.size(), -1);
  size_t pending = loadCases.size();
  for (int i = results; i < lines.count() && pending > 0; ++i) {
    const QString& s = lines.at(i);
    // The single character first: most result lines hold no bracket.
    if (!s.contains(QLatin1Char('('))) continue;
    for (qsizetype p = s.indexOf(QLatin1String(" (")); p >= 0; p = s.indexOf(QLatin1String(" ("), p + 1))
      for (qsizetype n = 0; n <= std::min(longest, p); ++n) {
        const auto k = caseByName.constFind(s.mid(p - n, n));
        // Later lines with the same name are ignored; the count of pending names ends the scan
        // early once each has its line.
        if (k != caseByName.constEnd() && at[*k] < 0) {
          at[*k] = i;
          --pending;
        }
      }
  }
  // Every load by its name ignoring case, where it is: the copies of a
  // result case join the loads of their owner.
  struct LoadAt {
    // A vector and an index are stored instead of a pointer to the load, since adding copies may
    // move the loads. The node and span vectors must not grow while these entries are in use.
    std::vector<FrameImportLoad>* loads;
    size_t index;
  };
  QHash<QString, std::vector<LoadAt>> loadsByName;
  const auto take = [&](std::vector<FrameImportLoad>& loads) {
    for (size_t j = 0; j < loads.size(); ++j) loadsByName[VeskUpperAscii(loads[j].name)].push_back({&loads, j});
  };
  for (FrameImportNode& nd : nodes) take(nd.loads);
  for (FrameImportSpan& sp : spans) take(sp.loads);
  for (size_t k = 0; k < loadCases.size(); ++k) {
    if (at[k] < 0) continue;
    const QString title = lines.at(at[k]).trimmed();
    AddCase(title, true);
    const auto found = loadsByName.constFind(VeskUpperAscii(loadCases[k]));
    if (found == loadsByName.constEnd()) continue;
    // Copied out because the lookup on the next line may insert into the hash and invalidate what
    // was found; it also keeps the loop from walking a list it extends.
    const std::vector<LoadAt> named = *found;
    std::vector<LoadAt>& copies = loadsByName[VeskUpperAscii(title)];
    for (const LoadAt& l : named) {
      const FrameImportLoad load = (*l.loads)[l.index];
      l.loads->push_back({title, load.type, load.text});
      // Registered under the title as well, so a later load case of that name finds these copies
      // too.
      copies.push_back({l.loads, l.loads->size() - 1});
    }
  }
}

namespace {

// Fields first to last joined by blanks; from field 3 on each must be a number.
QString FrameResultItems(const FrameFieldLine& l, int first, int last, const char* what) {
  QStringList items;
  for (int n = first; n <= last; ++n) {
    // A missing field reads as empty text, so from field 3 on a short line is refused just like
    // one with a bad number. Field 2 is passed on unchecked.
    const QString f = l.fields.value(n - 1);
    if (n >= 3) FrameRequireReal(f, l.line, QString::fromLatin1(what));
    items << f;
  }
  return items.join(QLatin1Char(' ')).trimmed();
}

}  // namespace

void FrameImportData::AddNodeDisplacements(const std::vector<FrameFieldLine>& block) {
  // The match is by position, not by the name in field 1: with 3 nodes, the fifth line belongs to
  // the second case and its second node.
  PerCase(block, nodes.size(), "DISPLACEMENTS", [&](const FrameImportCase& c, size_t k, const FrameFieldLine& l) {
    nodes[k].loads.push_back({c.name, flt_Result, FrameResultItems(l, 2, 8, "a displacement")});
  });
}

void FrameImportData::AddNodeReactions(const std::vector<FrameFieldLine>& block) {
  // Each node's first result load of each case, found by name.
  std::vector<QHash<QString, size_t>> resultOf(nodes.size());
  std::vector<size_t> taken(nodes.size(), 0);
  // Displacements have to be added before reactions for the two to share a load: the 7
  // displacement items are then followed by 6 reaction items in one text.
  PerCase(block, nodes.size(), "REACTIONS", [&](const FrameImportCase& c, size_t k, const FrameFieldLine& l) {
    std::vector<FrameImportLoad>& loads = nodes[k].loads;
    // Only loads added since the node's last visit are looked at, so many cases do not mean
    // scanning the whole list again for each line.
    for (; taken[k] < loads.size(); ++taken[k])
      if (loads[taken[k]].type == flt_Result) FrameKeepFirst(resultOf[k], loads[taken[k]].name, taken[k]);
    if (const auto r = resultOf[k].constFind(c.name); r != resultOf[k].constEnd()) {
      FrameImportLoad& load = loads[*r];
      load.text = (load.text + QLatin1Char(' ') + FrameResultItems(l, 3, 8, "a reaction")).trimmed();
      return;
    }
    loads.push_back({c.name, flt_Result, FrameResultItems(l, 2, 8, "a reaction")});
  });
}

namespace {

template <class Owner>
void AddFrameImportLoads(Owner* owner, const std::vector<FrameImportLoad>& loads) {
  for (const FrameImportLoad& l : loads) {
    VeskCompFrameMemberSpanLoadClass* load = owner->CreateAndAddLoad();
    load->setName(l.name);
    load->setLoadType(l.type);
    load->setLoadString(l.text);
    load->setSelected(true);
  }
}

}  // namespace

// Expects complete data and does no checking of its own. The order matters: nodes come before the
// spans that join them, and supports wait until the spans exist.
void ApplyFrameImport(VeskCompFrameModelClass& model, const FrameImportData& data) {
  model.setDateEdited(data.dateEdited);
  model.ClearSpans();
  model.ClearNodes();
  model.ClearSections();
  // Holds the created nodes in the order of the data, so that a span's 0-based index leads
  // straight to its node.
  std::vector<VeskCompFrameNodeClass*> nodes;
  nodes.reserve(data.nodes.size());
  for (const FrameImportNode& n : data.nodes) {
    VeskCompFrameNodeClass* node = model.CreateAndAddNode(n.point);
    node->setName(n.name);
    nodes.push_back(node);
  }
  for (const FrameImportSpan& s : data.spans) {
    VeskCompFrameMemberSpanClass* span = model.CreateAndAddMemberSpanBetween(nodes[size_t(s.node1)], nodes[size_t(s.node2)]);
    span->setName(s.name);
    if (s.rotation) span->setSectionRotation(*s.rotation);
    span->setSectionSize(s.sectionSize);
    if (s.sectionNumber) span->setSectionNumber(*s.sectionNumber);
    AddFrameImportLoads(span, s.loads);
  }
  for (const FrameImportSection& s : data.sections) {
    VeskCompFrameSectionClass* section = model.CreateAndAddSection();
    section->setName(s.name);
    section->setSectionNumber(s.number);
  }
  for (size_t i = 0; i < nodes.size(); ++i) {
    const FrameImportNode& n = data.nodes[i];
    VeskCompFrameNodeClass* node = nodes[i];
    // The references can be counted only now that the spans are in. Supports given by the file are
    // set afterwards and so override the free ends.
    if (data.freeEnds && node->numberOfReferences() < 2) {
      node->setSupportTypeX(mst_Free);
      node->setSupportTypeY(mst_Free);
    }
    if (n.hasSupport) {
      node->setHasSupport(true);
      node->setRestraintList(n.restraints);
    }
    if (n.supportX) node->setSupportTypeX(*n.supportX);
    if (n.supportY) node->setSupportTypeY(*n.supportY);
    AddFrameImportLoads(node, n.loads);
  }
  // The combinations keep the frame loads the file names again, as the same
  // objects with their apply flags; the others go.
  for (int c = 1; c <= model.numberOfLoadCombinations(); ++c) {
    VeskCompFrameLoadCombinationClass* comb = model.GetLoadCombination(c);
    // Clears all marks first; the loads still unmarked after the cases have been matched are the
    // ones removed at the end of this pass.
    comb->setSelected(false);
    for (int j = 1; j <= comb->numberOfFrameLoads(); ++j) comb->GetFrameLoad(j)->setSelected(false);
    // The first load of each name, as GetFrameLoadByName finds it.
    QHash<QString, VeskCompFrameLoadClass*> byName;
    byName.reserve(comb->numberOfFrameLoads() + qsizetype(data.cases.size()));
    for (int j = 1; j <= comb->numberOfFrameLoads(); ++j) FrameKeepFirst(byName, comb->GetFrameLoad(j)->name(), comb->GetFrameLoad(j));
    for (const FrameImportCase& fc : data.cases) {
      // A new name inserts a null entry, which the reference lets the creation below fill in, so
      // the name is then known in this combination.
      VeskCompFrameLoadClass*& load = byName[fc.name];
      if (!load) {
        load = comb->CreateAndAddFrameLoad();
        load->setLoadType(flt_Load);
      }
      load->setName(fc.name);
      // A kept load changes its type only when the file calls it a result.
      if (fc.result) load->setLoadType(flt_Result);
      load->setSelected(true);
    }
    comb->RemoveUnselectedFrameLoads();
  }
  model.RenumberComponents();
  model.FixUp();
}

bool ImportFrameFile(VeskCompFrameModelClass& model, const QString& path,
                     const std::function<FrameImportData(const FrameTextLines&)>& parse) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ShowMessageNoDimmer(FrameRefusalMessage(path, {0, QStringLiteral("the file cannot be opened"), QString()}));
    return false;
  }
  // Reading and parsing finish before the model is touched. Only FrameImportError is caught; other
  // exceptions pass to the caller.
  try {
    const FrameTextLines lines(file.readAll());
    // The parser gets the lines as const, so one that moves the cursor with Next or Search needs
    // its own copy.
    FrameImportData data = parse(lines);
    // The picked file's time, which the refresh query compares with.
    data.dateEdited = FrameFileTime(path);
    ApplyFrameImport(model, data);
    // Shown only after the model has been rebuilt; a warning does not make the import fail.
    if (!data.warning.isEmpty()) ShowMessageNoDimmer(data.warning);
  } catch (const FrameImportError& e) {
    ShowMessageNoDimmer(FrameRefusalMessage(path, e));
    return false;
  }
  return true;
}
