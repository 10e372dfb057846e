#include "CalcPointLoad.h"

#include "ResultRecordIO.h"
#include "VeskCompMemberInterfaces.h"  // FindCompAncestor
#include "VeskCompResultInterfaces.h"
#include "VeskTextUtils.h"

VESK_CLASS_IMPL(CalcPointLoadClass, VeskObjectClass)

CalcPointLoadClass::CalcPointLoadClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ZeroRecord(pointData);
}

void CalcPointLoadClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_ReactionData.Clear();
}

namespace {
struct ResultToken {
  const char* text;
  ReactionActionType kind;
};
constexpr ResultToken kResultTokens[] = {{"R>", rat_Reaction}, {"A>", rat_Axial}, {"M>", rat_Moment}};

// The first result token in the text, or none (kind rat_None).
ResultToken EarliestResultToken(const QString& upper) {
  ResultToken found{nullptr, rat_None};
  qsizetype at = -1;
  for (const ResultToken& token : kResultTokens) {
    const qsizetype p = upper.indexOf(QLatin1String(token.text));
    if (p >= 0 && (at < 0 || p < at)) {
      at = p;
      found = token;
    }
  }
  return found;
}
}  // namespace

// Each term is taken where it stands: a term is never dropped with the text
// before a later one, so every member referred to is found (and drawn).
void CalcPointLoadClass::UpdateReactionList() {
  auto* model = FindCompAncestor<IVeskCompResultModel>(this);
  if (!model) return;
  p_ReactionData.Clear();
  QString rest = magnitude().toUpper();
  for (ResultToken token = EarliestResultToken(rest); token.kind != rat_None; token = EarliestResultToken(rest)) {
    const QString tokenText = QLatin1String(token.text);
    const VeskTokenSplit split = SplitAtToken(rest, tokenText);
    rest = split.After;
    const QString term = split.Word.mid(tokenText.size());
    int support = 0;
    QString mark = term;
    if (token.kind != rat_Axial) {
      const QChar c = term.isEmpty() ? QChar() : term.at(0);
      support = c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
      mark = term.mid(1);
    }
    auto* reference = p_ReactionData.Add(std::make_unique<VeskCompReactionDataClass>(this));
    reference->setReactionType(token.kind);
    IVeskCompResultMember* member = model->GetResultMemberByMarkName(mark);
    reference->setReactionMember(member);
    if (member) reference->setReactionIndex(member->GetReactionIndex(token.kind, support));
  }
}

void CalcPointLoadClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<CalcPointLoadClass*>(target);
  if (!t) return;
  t->setLoadType(loadType());
  t->setMagnitude(magnitude());
  CalcPointLoadSaveDataType& d = t->pointData;
  d.PtL = pointData.PtL;
  d.PtA = pointData.PtA;
  d.PtM = pointData.PtM;
  d.G42 = pointData.G42;
  d.Ptloc = pointData.Ptloc;
  d.PtlocOrig = pointData.PtlocOrig;
  d.LoadHeightType = pointData.LoadHeightType;
  d.HOffsetType = pointData.HOffsetType;
  d.VOffsetType = pointData.VOffsetType;
  d.GlobalOffset = pointData.GlobalOffset;
  d.EndOffset = pointData.EndOffset;
}

VESK_RESULT_RECORD_IO(CalcPointLoadClass, VeskObjectClass, pointData)
