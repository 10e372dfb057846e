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
  const int v = t.toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return v;
}

double FrameRequireReal(QStringView text, int line, const QString& field) {
  if (auto v = FrameReadReal(text)) return *v;
  FrameRefuse(line, QStringLiteral("%1 \"%2\" is not a number").arg(field, text.trimmed().left(40).toString()));
}

int FrameRequireWhole(QStringView text, int line, const QString& field) {
  if (auto v = FrameReadWhole(text)) return *v;
  FrameRefuse(line,
              QStringLiteral("%1 \"%2\" is not a whole number").arg(field, text.trimmed().left(40).toString()));
}

float FrameRequireCoordinate(QStringView text, double factor, int line, const QString& field) {
  const double mm = FrameRequireReal(text, line, field) * factor;
  if (!(std::fabs(mm) <= kMaxFrameCoordinateMm)) FrameRefuse(line, QStringLiteral("%1 is out of range").arg(field));
  return float(mm);
}

std::optional<double> FrameReadRotation(QStringView text) {
  const QStringView t = text.trimmed();
  const qsizetype dot = t.indexOf(QLatin1Char('.'));
  const QStringView whole = dot < 0 ? t : t.left(dot);
  const auto v = FrameReadReal(whole);
  if (!v || std::fabs(*v) > 1e6) return std::nullopt;
  return v;
}

QString FrameColumns(const QString& line, int a, int b) {
  if (a > line.size() || b < a) return QString();
  return line.mid(a - 1, b - a + 1).trimmed();
}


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
  const QString u = colon < 0 ? t : t.mid(colon + 1);
  // 1 ft = 304.8 mm, 1 in = 25.4 mm exactly.
  if (VeskSameText(u, u"ft")) return 304.8;
  if (VeskSameText(u, u"in")) return 25.4;
  if (VeskSameText(u, u"m")) return 1000;
  if (VeskSameText(u, u"cm")) return 10;
  return 1.0;
}

bool FrameSourceFileExists(const QString& path, const char* missing) {
  if (!path.isEmpty() && QFileInfo(path).isFile()) return true;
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
  const int i = int(rule);
  return defaults[i < 4 ? i : 0];
}

QString FrameJointLoadText(const QString& node, int component, const QString& value) {
  static const char* const codes[6] = {"3", "23", "13", "", "15", "25"};
  QString t = node + QLatin1Char(' ') + QLatin1String(codes[component]);
  for (int i = 0; i < 6; ++i) t += i == component ? QLatin1String(" 1") : QLatin1String(" 0");
  for (int i = 0; i < 6; ++i) t += QLatin1Char(' ') + (i == component ? value : QStringLiteral("0.0"));
  return t;
}

double FrameSpanLength(const TPoint3D& a, const TPoint3D& b) {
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
  if (!p_NodeByName.contains(key)) p_NodeByName.insert(key, int(nodes.size()));
  FrameImportNode& n = nodes.emplace_back();
  n.name = name;
  n.point = point;
  return n;
}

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

void FrameImportData::AddCase(const QString& name, bool result) {
  for (FrameImportCase& c : cases)
    if (c.name == name) {
      c.result = c.result || result;
      return;
    }
  cases.push_back({name, result});
}

void FrameImportData::AddResultCases(const FrameTextLines& lines) {
  int results = -1;
  for (int i = 0; i < lines.count() && results < 0; ++i)
    if (QStringView(lines.at(i)).trimmed() == QLatin1String("RESULTS")) results = i;
  if (results < 0) return;
  std::vector<QString> loadCases;
  for (const FrameImportCase& c : cases)
    if (!c.result) loadCases.push_back(c.name);
  // The first line holding each name with " (" after it, in one pass.
  std::vector<int> at(loadCases.size(), -1);
  size_t pending = loadCases.size();
  for (int i = results; i < lines.count() && pending > 0; ++i) {
    const QString& s = lines.at(i);
    // The single character first: most result lines hold no bracket.
    if (!s.contains(QLatin1Char('(')) || !s.contains(QLatin1String(" ("))) continue;
    for (size_t k = 0; k < loadCases.size(); ++k)
      if (at[k] < 0 && s.contains(loadCases[k] + QStringLiteral(" ("))) {
        at[k] = i;
        --pending;
      }
  }
  for (size_t k = 0; k < loadCases.size(); ++k) {
    const QString& name = loadCases[k];
    if (at[k] < 0) continue;
    {
      const int i = at[k];
      const QString title = lines.at(i).trimmed();
      AddCase(title, true);
      auto copy = [&](std::vector<FrameImportLoad>& loads) {
        const size_t n = loads.size();
        for (size_t j = 0; j < n; ++j)
          if (VeskSameText(loads[j].name, name)) loads.push_back({title, loads[j].type, loads[j].text});
      };
      for (FrameImportNode& nd : nodes) copy(nd.loads);
      for (FrameImportSpan& s : spans) copy(s.loads);
    }
  }
}

namespace {

// Fields first to last joined by blanks; from field 3 on each must be a number.
QString FrameResultItems(const FrameFieldLine& l, int first, int last, const char* what) {
  QStringList items;
  for (int n = first; n <= last; ++n) {
    const QString f = l.fields.value(n - 1);
    if (n >= 3) FrameRequireReal(f, l.line, QString::fromLatin1(what));
    items << f;
  }
  return items.join(QLatin1Char(' ')).trimmed();
}

}  // namespace

void FrameImportData::AddNodeDisplacements(const std::vector<FrameFieldLine>& block) {
  PerCase(block, nodes.size(), "DISPLACEMENTS", [&](const FrameImportCase& c, size_t k, const FrameFieldLine& l) {
    nodes[k].loads.push_back({c.name, flt_Result, FrameResultItems(l, 2, 8, "a displacement")});
  });
}

void FrameImportData::AddNodeReactions(const std::vector<FrameFieldLine>& block) {
  PerCase(block, nodes.size(), "REACTIONS", [&](const FrameImportCase& c, size_t k, const FrameFieldLine& l) {
    for (FrameImportLoad& r : nodes[k].loads)
      if (r.type == flt_Result && r.name == c.name) {
        r.text = (r.text + QLatin1Char(' ') + FrameResultItems(l, 3, 8, "a reaction")).trimmed();
        return;
      }
    nodes[k].loads.push_back({c.name, flt_Result, FrameResultItems(l, 2, 8, "a reaction")});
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

void ApplyFrameImport(VeskCompFrameModelClass& model, const FrameImportData& data) {
  model.setDateEdited(data.dateEdited);
  model.ClearSpans();
  model.ClearNodes();
  model.ClearSections();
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
    comb->setSelected(false);
    for (int j = 1; j <= comb->numberOfFrameLoads(); ++j) comb->GetFrameLoad(j)->setSelected(false);
    for (const FrameImportCase& fc : data.cases) {
      VeskCompFrameLoadClass* load = comb->GetFrameLoadByName(fc.name);
      if (!load) {
        load = comb->CreateAndAddFrameLoad();
        load->setLoadType(flt_Load);
      }
      load->setName(fc.name);
      if (fc.result) load->setLoadType(flt_Result);
      load->setSelected(true);
    }
    for (int j = comb->numberOfFrameLoads(); j >= 1; --j)
      if (VeskCompFrameLoadClass* load = comb->GetFrameLoad(j); !load->selected()) comb->RemoveFrameLoad(load);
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
  try {
    const FrameTextLines lines(file.readAll());
    FrameImportData data = parse(lines);
    // The picked file's time, which the refresh query compares with.
    data.dateEdited = FrameFileTime(path);
    ApplyFrameImport(model, data);
    if (!data.warning.isEmpty()) ShowMessageNoDimmer(data.warning);
  } catch (const FrameImportError& e) {
    ShowMessageNoDimmer(FrameRefusalMessage(path, e));
    return false;
  }
  return true;
}
