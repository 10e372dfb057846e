// Loads taken from other marks, without a window: the marks offered and
// their reaction boxes, the reference texts, refused picks, the totals
// beside the multipliers, the loads the multiple and framing-plan editors
// add, and the magnitude and load area pads' checks. Results are filled by
// hand.
#include <cmath>
#include <limits>

#include "CalculationCombinationData.h"
#include "CombinationReactionData.h"
#include "CompLoadCalculatorRules.h"
#include "CompLoadsTestSupport.h"
#include "CompReactionRules.h"
#include "CompWindowTestSupport.h"
#include "EventWaits.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompCombinationMultipliers.h"
#include "VeskCompSupport.h"
#include "VeskInputEditorCore.h"
#include "VeskJobModelServices.h"
#include "VeskNode.h"
#include "VeskStream.h"
#include "VeskCompReactionEditor.h"
#include "VeskCompLoadAreaCalculator.h"
#include "VeskCompLoadAreaEquationField.h"
#include "VeskCompLoadCalculator.h"
#include "VeskCompMultipleLoadEditor.h"
#include "VeskCompReactionFromDraftEditor.h"
#include "VeskCompFrameMemberViewer.h"

#include <QPushButton>

using namespace comp_window_test;

namespace {

// The nodes of a framing plan the tests draw; nothing else of a job.
class TestPlan : public IVeskJobModelServices {
 public:
  VeskRevisionClass* GetRevisionByName(const QString&) const override { return nullptr; }
  QString currentUserName() const override { return QString(); }
  MaterialCodeTypeSet materialCodeType() const override { return MaterialCodeTypeSet{}; }
  double allowableStress() const override { return 0; }
  VeskObjectClass* materialCollection() const override { return nullptr; }
  VeskObjectClass* boltCollection() const override { return nullptr; }
  VeskNodeClass* FindPlanNodeByName(const QString& name) const override {
    auto it = nodes.find(name);
    return it == nodes.end() ? nullptr : it->second.get();
  }
  void Node(const QString& name, float x, float y) {
    auto node = std::make_unique<VeskNodeClass>(nullptr);
    node->nodeData.Point = TPoint3D{x, y, 0};
    nodes[name] = std::move(node);
  }
  std::map<QString, std::unique_ptr<VeskNodeClass>> nodes;
};

class CompReactionRulesTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    current = Add(QStringLiteral("B3"));
    current->memberLoadsX()->ClearLoads();
    current->memberLoadsY()->ClearLoads();
    VeskModuleUndoController().Clear();
    VeskHeadlessMessages().clear();
  }
  int Told(const QString& text) const {
    int n = 0;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) n += r.Text == text;
    return n;
  }
  // Headings "DL" and "BC2" applied with limit state dead 1.35 and live 1.5.
  static void Headings(VeskCompMemberClass* m) {
    for (VeskCompCommonLCFactorsCollectionClass* c :
         {static_cast<VeskCompCommonLCFactorsCollectionClass*>(m->LCFactorsCollection()),
          static_cast<VeskCompCommonLCFactorsCollectionClass*>(m->appliedLCFactorsCollection())}) {
      while (c->numberOfLoadCombinationFactors() < 2) c->CreateAndAddLoadCombinationFactors();
      c->GetLoadCombinationFactors(1)->setName(QStringLiteral("DL"));
      c->GetLoadCombinationFactors(2)->setName(QStringLiteral("BC2"));
      for (int i = 3; i <= c->numberOfLoadCombinationFactors(); ++i)
        c->GetLoadCombinationFactors(i)->setName(QStringLiteral("X") + QString::number(i));
    }
    VeskCompAppliedLCFactorsCollectionClass* a = m->appliedLCFactorsCollection();
    while (a->numberOfLoadCombinationFactors() > 2) a->RemoveHeading(a->GetLoadCombinationFactors(3));
    a->GetLoadCombinationFactors(1)->lSStrength()->setDeadLoad(1.35);
    a->GetLoadCombinationFactors(2)->lSStrength()->setLiveLoad(1.5);
  }
  // A calculated mark of the spans given whose gravity reactions are set
  // by hand: reactions[c][i] at support place i + 1 under combination c + 1.
  VeskCompMemberClass* Calculated(const QString& name, const QString& spans, const QList<QList<double>>& reactions,
                                  MemberTypeSet type = mt_Comp, VeskMemberClass* source = nullptr,
                                  const QStringList& nodes = {}) {
    VeskCompMemberClass* m = Add(name, type, source);
    m->compData.BM_lengthXAxis = spans;
    m->RecalculateSpans(lat_XAxis);
    // Plan nodes first: placing a support asks for a new calculation.
    for (int i = 0; i < nodes.size(); ++i) m->GetMemberSupport(i + 1)->setGridNode(nodes[i]);
    Fill(m, reactions);
    return m;
  }
  // Results after the mark's last edit (an edit asks for a new calculation).
  static void Fill(VeskCompMemberClass* m, const QList<QList<double>>& reactions) {
    Headings(m);
    VeskCompCalculationDataClass& x = *m->calculationDataX();
    x.LCCollection()->AdjustNumberOfLoadCombinations();
    x.UpdateCombinationDataList(int(reactions.size()));
    for (int c = 0; c < reactions.size(); ++c)
      for (int i = 0; i < reactions[c].size(); ++i) {
        CombinationBasicReactionDataSaveDataType& g =
            x.GetCombinationData(c + 1)->GetReactionData(i + 1)->globalData()->reactionData;
        g.ElasticReaction = g.ActualReaction = reactions[c][i];
      }
    m->setCalculationStatus(cst_CalculationPass);
  }
  static QList<int> Numbers(const CompReactionRow& row) {
    QList<int> n;
    for (const CompReactionBox& b : row.boxes) n.append(b.number);
    return n;
  }
  static QStringList Marks(const QList<CompReactionRow>& rows) {
    QStringList marks;
    for (const CompReactionRow& r : rows) marks.append(r.member->markName());
    return marks;
  }
  CompReactionRules Rules(ReactionActionType kind = rat_Reaction, LoadAxisTypeSet axis = lat_XAxis) const {
    return CompReactionRules(model, current, kind, axis);
  }
  QByteArray Loads() const {
    VeskMemoryStream stream;
    current->memberLoadsX()->SaveIt(stream);
    current->memberLoadsY()->SaveIt(stream);
    return stream.data();
  }
  void Undo() { VeskModuleUndoController().Undo(road->model()); }
  QStringList Magnitudes() const {
    QStringList m;
    for (int i = 1; i <= current->memberLoadsX()->numberOfMemberLoads(); ++i)
      m.append(current->memberLoadsX()->GetMemberLoad(i)->magnitude());
    return m;
  }
  CompLoadGridRules Grid() {
    CompLoadGridRules grid(lat_XAxis);
    grid.setJobModel(road->model());
    grid.setSettings(Settings());
    return grid;
  }
  void FillTo(int count) {
    CompLoadGridRules grid = Grid();
    while (current->memberLoadsX()->numberOfMemberLoads() < count) grid.AddUnitLoad(QStringLiteral("P"), 1);
    VeskModuleUndoController().Clear();
  }

  VeskCompMemberClass* current = nullptr;
};

// B2 "-1000 3000 3000": the cantilever's tip is a free first support, so
// reaction 1 is support 2, and its box stands in grid column 2 (heading
// "1"); a tick there returns "1B2", which every reader takes as support 2.
TEST_F(CompReactionRulesTest, AFreeFirstSupportIsSkippedByTheReactionNumber) {
  VeskCompMemberClass* b2 = Calculated(QStringLiteral("B2"), QStringLiteral("-1000 3000 3000"), {{0, 4, 9, 3}});
  ASSERT_TRUE(b2->GetMemberSupport(1)->isFree());
  CompReactionRules rules = Rules();
  const QList<CompReactionRow> rows = rules.Candidates();
  ASSERT_EQ(Marks(rows), QStringList{QStringLiteral("B2")});
  EXPECT_EQ(Numbers(rows[0]), (QList<int>{1, 2, 3}));
  EXPECT_EQ(CompReactionRules::ItemsText({{QStringLiteral("B2"), 1}}, rat_Reaction), QStringLiteral("1B2 "));
  EXPECT_DOUBLE_EQ(rules.Value(*b2, 1, 1), 4) << "reaction 1 is support 2";
  EXPECT_DOUBLE_EQ(rules.Value(*b2, 3, 1), 3);
  // Read back from a magnitude: the box of reaction 1 of B2 is ticked.
  EXPECT_EQ(rules.ReadPicks(QStringLiteral("r>1b2+R>3B2@150")),
            (QList<CompReactionPick>{{QStringLiteral("B2"), 1}, {QStringLiteral("B2"), 3}}));
  // A support without a result in any combination is offered grey.
  b2->calculationDataX()->GetCombinationData(1)->GetReactionData(3)->globalData()->reactionData.ElasticReaction = 0;
  const CompReactionRow row = rules.RowOf(b2);
  ASSERT_EQ(row.boxes.size(), 3);
  EXPECT_TRUE(row.boxes[0].live);
  EXPECT_FALSE(row.boxes[1].live);
}

// A reference reads one digit: "R>12B1" is reaction 1 of "2B1". B7
// "9@1000" has ten reactions; only nine can be named, so no box stands for
// the tenth.
TEST_F(CompReactionRulesTest, OnlyReactionsOneDigitCanNameAreOffered) {
  QList<double> ten(10, 5.0);
  Calculated(QStringLiteral("B7"), QStringLiteral("9@1000"), {ten});
  const QList<CompReactionRow> rows = Rules().Candidates();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(Numbers(rows[0]), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(rows[0].hasBox(10));
  EXPECT_EQ(Rules().ReadPicks(QStringLiteral("R>12B1")), (QList<CompReactionPick>{{QStringLiteral("2B1"), 1}}));
}

TEST_F(CompReactionRulesTest, HeldUncalculatedCurrentSourceAndSizeAlternativesAreNotListed) {
  VeskCompMemberClass* b1 = Calculated(QStringLiteral("B1"), QStringLiteral("4000"), {{5, 5}});
  Calculated(QStringLiteral("B1A"), QStringLiteral("4000"), {{5, 5}}, mt_CompAltGeo, b1);
  Calculated(QStringLiteral("B1S"), QStringLiteral("4000"), {{5, 5}}, mt_CompAltSize, b1);
  Calculated(QStringLiteral("B4"), QStringLiteral("4000"), {{5, 5}})->setCalculationStatus(cst_CalculationHeld);
  Add(QStringLiteral("B6"));  // no results
  VeskCompMemberClass* alt = Calculated(QStringLiteral("B3A"), QStringLiteral("4000"), {{5, 5}}, mt_CompAltGeo, current);
  EXPECT_EQ(Marks(Rules().Candidates()), (QStringList{QStringLiteral("B1"), QStringLiteral("B1A")}))
      << "the current mark's own alternative belongs to it";
  // From the alternative: neither it nor its source (the mark it belongs to).
  CompReactionRules fromAlt(model, alt, rat_Reaction, lat_XAxis);
  EXPECT_EQ(Marks(fromAlt.Candidates()), (QStringList{QStringLiteral("B1"), QStringLiteral("B1A")}));
  // Lateral: no mark has a lateral reaction.
  EXPECT_TRUE(Rules(rat_Reaction, lat_YAxis).Candidates().isEmpty());
}

// B1 takes "R>1B2" and B2 "R>1B3": ticking B1 in B3's editor would close
// a loop two marks deep; the multiple and framing-plan editors refuse it
// the same way.
TEST_F(CompReactionRulesTest, APickClosingALoopAtAnyDepthIsRefused) {
  VeskCompMemberClass* b1 = Calculated(QStringLiteral("B1"), QStringLiteral("4000"), {{5, 5}});
  VeskCompMemberClass* b2 = Calculated(QStringLiteral("B2"), QStringLiteral("4000"), {{5, 5}});
  VeskCompMemberClass* c1 = Calculated(QStringLiteral("C1"), QStringLiteral("4000"), {{5, 5}});
  b1->memberLoadsX()->CreateAndAddMemberLoad()->setMagnitude(QStringLiteral("R>1B2"));
  b2->memberLoadsX()->CreateAndAddMemberLoad()->setMagnitude(QStringLiteral("R>1B3"));
  const CompReactionRules rules = Rules();
  EXPECT_EQ(rules.RefusePick(b1, {}), CompReactionRules::CircularMessage());
  EXPECT_EQ(rules.RefusePick(b2, {}), CompReactionRules::CircularMessage());
  EXPECT_TRUE(rules.RefusePick(c1, {}).isEmpty());
  EXPECT_EQ(CompReactionRules::CircularMessage(),
            QStringLiteral("This selection will cause a circular loading condition (i.e. The reaction applied is a "
                           "result, of reaction from the current mark)."));
}

TEST_F(CompReactionRulesTest, MismatchingHeadingsAreRefused) {
  Calculated(QStringLiteral("B1"), QStringLiteral("4000"), {{5, 5}});
  VeskCompMemberClass* b2 = Calculated(QStringLiteral("B2"), QStringLiteral("4000"), {{5, 5}});
  const QList<CompReactionPick> ticked{{QStringLiteral("B1"), 1}};
  EXPECT_TRUE(Rules().RefusePick(b2, ticked).isEmpty()) << "same headings";
  b2->appliedLCFactorsCollection()->GetLoadCombinationFactors(2)->setName(QStringLiteral("ROOF"));
  b2->LCFactorsCollection()->GetLoadCombinationFactors(2)->setName(QStringLiteral("ROOF"));
  EXPECT_EQ(Rules().RefusePick(b2, ticked), CompReactionRules::HeadingsMessage());
  EXPECT_TRUE(CompReactionRules::HeadingsMessage().startsWith(QStringLiteral("When selecting multiple reactions, ")));
  EXPECT_TRUE(Rules().RefusePick(b2, {{QStringLiteral("B2"), 2}}).isEmpty()) << "two boxes of one mark";
}

TEST_F(CompReactionRulesTest, EccentricityAndMultipliersTakeFiniteNumbersOnly) {
  struct Case {
    const char* typed;
    bool ok;
    const char* returned;
  } cases[] = {{"150", true, "@150"}, {"@150", true, "@150"}, {"", true, ""},   {"-75.5", true, "@-75.5"},
               {"abc", false, ""},    {"nan", false, ""},     {"inf", false, ""}, {"@inf", false, ""}};
  for (const Case& c : cases) {
    QString returned = QStringLiteral("unchanged");
    EXPECT_EQ(CompReactionRules::ReadEccentricity(QString::fromLatin1(c.typed), returned), c.ok) << c.typed;
    EXPECT_EQ(returned, c.ok ? QString::fromLatin1(c.returned) : QStringLiteral("unchanged")) << c.typed;
  }
  for (const char* bad : {"abc", "nan", "inf", "-inf", ""}) {
    double v = 7;
    EXPECT_FALSE(CompReactionRules::ReadMultiplier(QString::fromLatin1(bad), v)) << bad;
    EXPECT_EQ(v, 7) << bad;
  }
  double v = 0;
  EXPECT_TRUE(CompReactionRules::ReadMultiplier(QStringLiteral("0.5"), v));
  EXPECT_DOUBLE_EQ(v, 0.5);
}

// Support 2 of B5 (reaction 2: its first support is not free) carries
// elastic 10 kN under combination 1 and 25 kN under 2; limit state, "DL"
// dead 1.35 and "BC2" live 1.5:
//   combination 1: 10 x 1.35 = 13.5 kN
//   combination 2: (25 - 10) x 1.5 = 22.5 kN (the increase over 1)
// K1 of 0.57 on both headings changes nothing (it would give 5.7 and 8.55).
TEST_F(CompReactionRulesTest, TotalsTakeTheDeadAndLiveFactorsOfTheHeadings) {
  VeskCompMemberClass* b5 = Calculated(QStringLiteral("B5"), QStringLiteral("3000 3000"), {{4, 10, 4}, {6, 25, 6}});
  for (int i = 1; i <= 2; ++i) {
    b5->appliedLCFactorsCollection()->GetLoadCombinationFactors(i)->lSStrength()->setK1Beam(0.57);
    b5->appliedLCFactorsCollection()->GetLoadCombinationFactors(i)->lSStrength()->setK1Joint(0.57);
  }
  const QList<CompReactionPick> ticked{{QStringLiteral("B5"), 2}};
  for (ReactionActionType kind : {rat_Reaction}) {
    const CompReactionRules rules = Rules(kind);
    ASSERT_TRUE(rules.Total(ticked, 1) && rules.Total(ticked, 2));
    EXPECT_NEAR(*rules.Total(ticked, 1), 13.5, 1e-9);
    EXPECT_NEAR(*rules.Total(ticked, 2), 22.5, 1e-9);
    EXPECT_EQ(rules.Total(ticked, 3), 0.0) << "no such combination";
    EXPECT_TRUE(std::isfinite(*rules.Total(ticked, 2)));
    EXPECT_EQ(rules.MultiplierLabel(*b5, ticked, 1), QStringLiteral(" DL = 13.50 kN x "));
    EXPECT_EQ(rules.MultiplierLabel(*b5, ticked, 2), QStringLiteral(" BC2 = 22.50 kN x "));
  }
  // The framing-plan editor's rows total the same way (one function).
  // Working stress takes the working-stress factors (1.0 by default).
  b5->setMarkDesignMethod(dmt_PermissibleStress);
  EXPECT_NEAR(Rules().Total(ticked, 2).value_or(-1),
              15 * b5->appliedLCFactorsCollection()->GetLoadCombinationFactors(2)->workingStress()->liveLoad(), 1e-9);
}

// A result that is no number (a calculation that could not give one) is
// no total: the label reads "not checked", never "0.00 kN", in the
// combination itself and in every later one that takes its increase over
// combination 1. The hover line says the same.
TEST_F(CompReactionRulesTest, ATotalThatCannotBeGivenReadsNotChecked) {
  VeskCompMemberClass* b5 = Calculated(QStringLiteral("B5"), QStringLiteral("3000 3000"), {{4, 10, 4}, {6, 25, 6}});
  const QList<CompReactionPick> ticked{{QStringLiteral("B5"), 2}};
  const auto reaction = [&](int combination) -> CombinationBasicReactionDataSaveDataType& {
    return b5->calculationDataX()->GetCombinationData(combination)->GetReactionData(2)->globalData()->reactionData;
  };
  struct Case {
    int combination;  // the one made no number
    double value;
    bool first, second;  // whether combinations 1 and 2 still total
  } cases[] = {{2, std::nan(""), true, false},
               {2, std::numeric_limits<double>::infinity(), true, false},
               {1, std::nan(""), false, false}};
  for (const Case& c : cases) {
    Fill(b5, {{4, 10, 4}, {6, 25, 6}});
    reaction(c.combination).ElasticReaction = reaction(c.combination).ActualReaction = c.value;
    const CompReactionRules rules = Rules();
    EXPECT_EQ(rules.Total(ticked, 1).has_value(), c.first) << c.combination;
    EXPECT_EQ(rules.Total(ticked, 2).has_value(), c.second) << c.combination;
    const QString label = rules.MultiplierLabel(*b5, ticked, 2);
    EXPECT_EQ(label, QStringLiteral(" BC2 = not checked x ")) << c.combination;
    EXPECT_FALSE(label.contains(QStringLiteral("0.00")));
    if (c.first) EXPECT_EQ(rules.MultiplierLabel(*b5, ticked, 1), QStringLiteral(" DL = 13.50 kN x "));
    const QString hover = rules.Hover(*b5, 2, c.combination, nullptr).text;
    EXPECT_TRUE(hover.endsWith(QStringLiteral(" = not checked"))) << hover.toStdString();
  }
}

TEST_F(CompReactionRulesTest, ReferencesAreBuiltFromTheItemsAndTheEccentricity) {
  EXPECT_EQ(CompReactionRules::References(rat_Axial, QStringLiteral("C1 C2 "), QStringLiteral("@100")),
            QStringLiteral("A>C1+A>C2@100"));
  EXPECT_EQ(CompReactionRules::References(rat_Reaction, QStringLiteral("1B2 "), QString()), QStringLiteral("R>1B2"));
  EXPECT_EQ(CompReactionRules::References(rat_Moment, QStringLiteral("2B1 3B1 "), QString()),
            QStringLiteral("M>2B1+M>3B1"));
}

// The dialog on the rules: B2's reaction 1 stands in column 2; B1, which
// takes a reaction from the current mark, is refused; a multiplier and the
// eccentricity take finite numbers; OK returns "1B2 " and "@150"; Cancel
// puts the load's axis and multipliers back.
TEST_F(CompReactionRulesTest, TheReactionEditorDialog) {
  Calculated(QStringLiteral("B2"), QStringLiteral("-1000 3000 3000"), {{0, 4, 9, 3}, {0, 6, 12, 4}});
  VeskCompMemberClass* b1 = Calculated(QStringLiteral("B1"), QStringLiteral("4000"), {{5, 5}, {6, 6}});
  b1->memberLoadsX()->CreateAndAddMemberLoad()->setMagnitude(QStringLiteral("R>1B3"));
  Fill(b1, {{5, 5}, {6, 6}});
  VeskCompMemberLoadClass* load = current->memberLoadsX()->CreateAndAddMemberLoad();
  load->setLoadType(QStringLiteral("P"));
  const QByteArray before = Loads();
  const auto open = [&](TFormVeskCompReactionEditor& d) {
    d.actionType = rat_Reaction;
    d.currentLoad = load;
    d.InitialiseData(road->job(), road->model(), Settings());
    d.show();
    QCoreApplication::processEvents();
  };
  {
    TFormVeskCompReactionEditor d;
    open(d);
    EXPECT_EQ(d.StringGrid->horizontalHeaderItem(2)->text(), QStringLiteral("1"));
    EXPECT_EQ(d.StringGrid->columnCount(), 2 + 9);
    ASSERT_TRUE(d.Box(QStringLiteral("B2"), 1));
    EXPECT_EQ(d.Box(QStringLiteral("B2"), 1)->column(), 2);
    ASSERT_TRUE(d.Box(QStringLiteral("B1"), 1));
    d.Box(QStringLiteral("B1"), 1)->setCheckState(Qt::Checked);
    EXPECT_EQ(Told(CompReactionRules::CircularMessage()), 1);
    EXPECT_EQ(d.Box(QStringLiteral("B1"), 1)->checkState(), Qt::Unchecked);
    d.Box(QStringLiteral("B2"), 1)->setCheckState(Qt::Checked);
    ASSERT_TRUE(d.ebReactMult[1]->isVisible());
    // Hovering over B2's box shows the actual reactions of support 2 (the
    // mark is designed by limit state): 4 kN and 6 kN; leaving clears.
    {
      const int row = d.Box(QStringLiteral("B2"), 1)->row();
      d.HoverCell(row, 2);
      EXPECT_TRUE(d.lblValue[0]->text().startsWith(QStringLiteral(" DL = 4"))) << d.lblValue[0]->text().toStdString();
      EXPECT_TRUE(d.lblValue[0]->text().endsWith(QStringLiteral(" kN")));
      EXPECT_TRUE(d.lblValue[1]->text().contains(QStringLiteral(" = 6"))) << d.lblValue[1]->text().toStdString();
      EXPECT_TRUE(d.lblValue[2]->text().isEmpty()) << "no third applied heading";
      d.HoverCell(row, 5);
      EXPECT_TRUE(d.lblValue[0]->text().isEmpty()) << "no box there";
      d.HoverCell(row, 2);
      QEvent leave(QEvent::Leave);
      QCoreApplication::sendEvent(d.StringGrid->viewport(), &leave);
      EXPECT_TRUE(d.lblValue[0]->text().isEmpty());
    }
    // Reaction 1 of B2 is support 2: 4 kN, then 6 kN.
    //   combination 1: 4 x 1.35 = 5.40; combination 2: (6 - 4) x 1.5 = 3.00
    EXPECT_EQ(d.lblMult[0]->text(), QStringLiteral(" DL = 5.40 kN x "));
    EXPECT_EQ(d.lblMult[1]->text(), QStringLiteral(" BC2 = 3.00 kN x "));
    d.ebReactMult[1]->setText(QStringLiteral("abc"));
    emit d.ebReactMult[1]->editingFinished();
    EXPECT_EQ(Told(QStringLiteral("Value entered is not valid.")), 1);
    EXPECT_DOUBLE_EQ(load->GetCombinationMultipliers(2)->GetMultiplier(lat_XAxis), 1.0);
    d.ebReactMult[1]->setText(QStringLiteral("0.5"));
    emit d.ebReactMult[1]->editingFinished();
    d.ebEccentricity->setText(QStringLiteral("abc"));
    d.btnOK->click();
    EXPECT_EQ(Told(QStringLiteral("Value entered is not valid.")), 2);
    EXPECT_TRUE(d.isVisible());
    d.ebEccentricity->setText(QStringLiteral("150"));
    d.grab().save(QStringLiteral("/tmp/marks-loads-reaction-editor.png"));
    d.btnOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.selectedMarks, QStringLiteral("1B2 "));
    EXPECT_EQ(d.eccentricity, QStringLiteral("@150"));
    EXPECT_DOUBLE_EQ(load->GetCombinationMultipliers(2)->GetMultiplier(lat_XAxis), 0.5);
  }
  {
    const QByteArray opened = Loads();
    // Reopened on the stored text, the box stands ticked; Cancel puts back.
    TFormVeskCompReactionEditor d;
    d.selectedMarks = QStringLiteral("R>1B2@150");
    open(d);
    EXPECT_EQ(d.Box(QStringLiteral("B2"), 1)->checkState(), Qt::Checked);
    EXPECT_EQ(d.ebEccentricity->text(), QStringLiteral("150"));
    d.rbLateral->click();
    EXPECT_EQ(load->loadAxis(), lat_YAxis);
    d.rbGravity->click();
    d.Box(QStringLiteral("B2"), 2)->setCheckState(Qt::Checked);
    d.ebReactMult[0]->setText(QStringLiteral("2"));
    emit d.ebReactMult[0]->editingFinished();
    EXPECT_DOUBLE_EQ(load->GetCombinationMultipliers(1)->GetMultiplier(lat_XAxis), 2);
    d.btnCancel->click();
    EXPECT_EQ(Loads(), opened);
    EXPECT_NE(Loads(), before) << "the first OK's multiplier stays";
  }
}

// B1 names its combinations DL, BC2 and B2 the same headings the other
// way round: the picks may be combined (each heading is in both), but OK
// asks for each combination in which both carry a reaction. Cancel keeps
// the editor open, Ignore stops asking about the pair, Yes goes on.
TEST_F(CompReactionRulesTest, OkAsksBeforeCombiningMarksWhoseHeadingsDiffer) {
  Calculated(QStringLiteral("B1"), QStringLiteral("3000"), {{5, 5}, {6, 6}});
  VeskCompMemberClass* b2 = Calculated(QStringLiteral("B2"), QStringLiteral("3000"), {{5, 5}, {6, 6}});
  b2->LCFactorsCollection()->GetLoadCombinationFactors(1)->setName(QStringLiteral("BC2"));
  b2->LCFactorsCollection()->GetLoadCombinationFactors(2)->setName(QStringLiteral("DL"));
  b2->setCalculationStatus(cst_CalculationPass);
  VeskCompMemberLoadClass* load = current->memberLoadsX()->CreateAndAddMemberLoad();
  load->setLoadType(QStringLiteral("P"));
  const auto asked = [&](int combination) {
    int n = 0;
    const QString start = QStringLiteral("For load combination %1, mark B1 is set for ").arg(combination);
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records())
      n += r.Text.startsWith(start) && r.Text.endsWith(QStringLiteral("Do you wish to combine these two reactions?"));
    return n;
  };
  const auto open = [&](TFormVeskCompReactionEditor& d) {
    d.currentLoad = load;
    d.InitialiseData(road->job(), road->model(), Settings());
    d.show();
    QCoreApplication::processEvents();
    d.Box(QStringLiteral("B1"), 1)->setCheckState(Qt::Checked);
    d.Box(QStringLiteral("B2"), 1)->setCheckState(Qt::Checked);
    EXPECT_EQ(Told(CompReactionRules::HeadingsMessage()), 0) << "the same headings";
  };
  {
    TFormVeskCompReactionEditor d;
    open(d);
    VeskHeadlessMessages().queueResult(mrCancel);
    d.btnOK->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(asked(1), 1);
    EXPECT_EQ(asked(2), 0);
    VeskHeadlessMessages().queueResult(mrIgnore);
    d.btnOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(asked(2), 0) << "Ignore stops asking about the pair";
    EXPECT_EQ(d.selectedMarks, QStringLiteral("1B1 1B2 "));
  }
  {
    TFormVeskCompReactionEditor d;
    open(d);
    VeskHeadlessMessages().queueResult(mrYes);
    VeskHeadlessMessages().queueResult(mrYes);
    d.btnOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(asked(2), 1);
  }
}

// From the grid's "Add Point Load From Reaction": C1 and C2 picked as
// axial loads with eccentricity 100 store "A>C1+A>C2@100" as one command;
// one Undo takes the load away; Cancel leaves the mark byte for byte and
// the stack as it was.
TEST_F(CompReactionRulesTest, APickFromTheGridIsOneCommand) {
  for (const char* name : {"C1", "C2"}) {
    VeskCompMemberClass* c = Calculated(QString::fromLatin1(name), QStringLiteral("3000"), {{0, 0}});
    c->appliedLCFactorsCollection()->GetLoadCombinationFactors(1)->setElasticAxialLoad(20);
    c->appliedLCFactorsCollection()->GetLoadCombinationFactors(1)->setActualAxialLoad(27);
  }
  TFrameVeskCompLoadGridEditor& x = *Editor().loadEditor->FrameXGrid;
  x.RefreshData();
  VeskModuleUndoController().Clear();
  const QByteArray before = Loads();
  ASSERT_TRUE(comp_loads_test::RunInDialog<TFormVeskCompReactionEditor>(
      [&] { x.AddLoadFromReaction(QStringLiteral("P"), 1); },
      [&](TFormVeskCompReactionEditor* d) {
        d->rbAxial->click();
        ASSERT_TRUE(d->Box(QStringLiteral("C1"), 0));
        d->Box(QStringLiteral("C1"), 0)->setCheckState(Qt::Checked);
        d->Box(QStringLiteral("C2"), 0)->setCheckState(Qt::Checked);
        d->ebEccentricity->setText(QStringLiteral("100"));
        d->btnOK->click();
      }));
  ASSERT_EQ(current->memberLoadsX()->numberOfMemberLoads(), 1);
  EXPECT_EQ(Magnitudes(), QStringList{QStringLiteral("A>C1+A>C2@100")});
  EXPECT_EQ(current->memberLoadsX()->GetMemberLoad(1)->loadType(), QStringLiteral("P"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  Undo();
  EXPECT_EQ(Loads(), before);
  ASSERT_TRUE(comp_loads_test::RunInDialog<TFormVeskCompReactionEditor>(
      [&] { x.AddLoadFromReaction(QStringLiteral("P"), 1); },
      [&](TFormVeskCompReactionEditor* d) {
        d->rbAxial->click();
        d->Box(QStringLiteral("C1"), 0)->setCheckState(Qt::Checked);
        d->btnCancel->click();
      }));
  EXPECT_EQ(Loads(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  EXPECT_EQ(VeskModuleUndoController().redoCount(), 1) << "the stack as it was";
}

// Runs steps in the first modal dialog of class D that opens while the
// helper lives; the timer is the test's own, so no dialog is left waiting.
template <class D>
class WhenDialogOpens {
 public:
  explicit WhenDialogOpens(std::function<void(D*)> steps) : p_Steps(std::move(steps)) {
    QObject::connect(&p_Timer, &QTimer::timeout, [this] {
      auto* d = ModalShownSince<D>(p_Since);
      if (!d || opened) return;
      opened = true;
      p_Timer.stop();
      p_Steps(d);
      if (d->isVisible()) d->btnCancel->click();
    });
    p_Timer.start(10);
  }
  // Waits (events running) until the dialog opened and closed.
  bool Wait() {
    const bool came = WaitUntil([this] { return opened; });
    QCoreApplication::processEvents();
    return came;
  }
  bool opened = false;

 private:
  std::function<void(D*)> p_Steps;
  WindowsShownSince p_Since;
  QTimer p_Timer;
};

// The magnitude cell's editor, "text" typed into it without ending the edit.
QLineEdit* TypeWithoutEnding(TVeskCellGrid* grid, int row, const QString& text) {
  grid->setFocus();
  grid->SelectCell(row - 1, lgc_Magnitude);
  grid->editItem(grid->item(row - 1, lgc_Magnitude));
  QLineEdit* edit = nullptr;
  for (QLineEdit* e : grid->findChildren<QLineEdit*>())
    if (e->isVisible()) edit = e;
  if (!edit) return nullptr;
  edit->selectAll();
  QTest::keyClicks(edit, text);
  return edit;
}

bool CellEditorShown(TVeskCellGrid* grid) {
  for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) return true;
  return false;
}

// "A>" typed on a point load: the reaction editor opens once the cell edit
// has ended; C1 and C2 with eccentricity 100 store "A>C1+A>C2@100". A
// double click re-edits the picks: multiplier 0.5 on combination 2, and one
// Undo puts the magnitude and the multipliers back together. Cancel of a
// typed "R>" leaves the mark byte for byte and both stacks as they were.
TEST_F(CompReactionRulesTest, ReferencesTypedOrDoubleClickedInTheGrid) {
  for (const char* name : {"C1", "C2"}) {
    VeskCompMemberClass* c = Calculated(QString::fromLatin1(name), QStringLiteral("3000"), {{0, 0}, {0, 0}});
    c->appliedLCFactorsCollection()->GetLoadCombinationFactors(1)->setElasticAxialLoad(20);
    c->appliedLCFactorsCollection()->GetLoadCombinationFactors(1)->setActualAxialLoad(27);
  }
  VeskCompMemberLoadClass* load = current->memberLoadsX()->CreateAndAddMemberLoad();
  load->setLoadType(QStringLiteral("P"));
  load->setMagnitude(QStringLiteral("5"));
  TFrameVeskCompLoadGridEditor& x = *Editor().loadEditor->FrameXGrid;
  x.RefreshData();
  VeskModuleUndoController().Clear();
  const QByteArray before = Loads();
  {
    bool editing = true;
    WhenDialogOpens<TFormVeskCompReactionEditor> pick([&](TFormVeskCompReactionEditor* d) {
      editing = CellEditorShown(x.StringGrid);
      EXPECT_EQ(d->actionType, rat_Axial);
      ASSERT_TRUE(d->Box(QStringLiteral("C1"), 0));
      d->Box(QStringLiteral("C1"), 0)->setCheckState(Qt::Checked);
      d->Box(QStringLiteral("C2"), 0)->setCheckState(Qt::Checked);
      d->ebEccentricity->setText(QStringLiteral("100"));
      d->btnOK->click();
    });
    ASSERT_TRUE(TypeWithoutEnding(x.StringGrid, 1, QStringLiteral("a>")));
    ASSERT_TRUE(pick.Wait());
    EXPECT_FALSE(editing) << "no modal window while the cell editor has the keys";
  }
  EXPECT_EQ(Magnitudes(), QStringList{QStringLiteral("A>C1+A>C2@100")});
  EXPECT_EQ(x.StringGrid->CellText(0, lgc_Magnitude), QStringLiteral("A>C1+A>C2@100"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  const QByteArray picked = Loads();
  {
    WhenDialogOpens<TFormVeskCompReactionEditor> reedit([&](TFormVeskCompReactionEditor* d) {
      EXPECT_EQ(d->Box(QStringLiteral("C1"), 0)->checkState(), Qt::Checked);
      EXPECT_EQ(d->Box(QStringLiteral("C2"), 0)->checkState(), Qt::Checked);
      EXPECT_EQ(d->ebEccentricity->text(), QStringLiteral("100"));
      ASSERT_TRUE(d->ebReactMult[1]->isVisible());
      d->ebReactMult[1]->setText(QStringLiteral("0.5"));
      emit d->ebReactMult[1]->editingFinished();
      d->btnOK->click();
    });
    const QRect cell = x.StringGrid->visualRect(x.StringGrid->model()->index(0, lgc_Magnitude));
    QTest::mouseClick(x.StringGrid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(x.StringGrid->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_TRUE(reedit.Wait());
  }
  EXPECT_FALSE(CellEditorShown(x.StringGrid)) << "the double click re-edits the picks, not the text";
  EXPECT_DOUBLE_EQ(current->memberLoadsX()->GetMemberLoad(1)->GetCombinationMultipliers(2)->GetMultiplier(lat_XAxis),
                   0.5);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 2);
  Undo();
  EXPECT_EQ(Loads(), picked) << "magnitude and multipliers back in one Undo";
  EXPECT_DOUBLE_EQ(current->memberLoadsX()->GetMemberLoad(1)->GetCombinationMultipliers(2)->GetMultiplier(lat_XAxis),
                   1.0);
  Undo();
  EXPECT_EQ(Loads(), before);
  x.RefreshData();
  const int undo = VeskModuleUndoController().undoCount(), redo = VeskModuleUndoController().redoCount();
  {
    WhenDialogOpens<TFormVeskCompReactionEditor> cancel(
        [&](TFormVeskCompReactionEditor* d) { d->btnCancel->click(); });
    ASSERT_TRUE(TypeWithoutEnding(x.StringGrid, 1, QStringLiteral("R>")));
    ASSERT_TRUE(cancel.Wait());
  }
  EXPECT_EQ(Loads(), before);
  EXPECT_EQ(x.StringGrid->CellText(0, lgc_Magnitude), QStringLiteral("5"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), undo);
  EXPECT_EQ(VeskModuleUndoController().redoCount(), redo);
}

// A right click on a magnitude opens the magnitude pad; its OK stores the
// text as one command, Cancel changes nothing.
TEST_F(CompReactionRulesTest, TheMagnitudePadFromTheGridsRightClick) {
  VeskCompMemberLoadClass* load = current->memberLoadsX()->CreateAndAddMemberLoad();
  load->setMagnitude(QStringLiteral("2"));
  TFrameVeskCompLoadGridEditor& x = *Editor().loadEditor->FrameXGrid;
  x.RefreshData();
  VeskModuleUndoController().Clear();
  const QByteArray before = Loads();
  const QPoint at = x.StringGrid->visualRect(x.StringGrid->model()->index(0, lgc_Magnitude)).center();
  {
    WhenDialogOpens<TFormVeskCompLoadCalculator> pad([&](TFormVeskCompLoadCalculator* d) {
      EXPECT_EQ(d->ebEquation->text(), QStringLiteral("2"));
      d->btnCancel->click();
    });
    emit x.StringGrid->customContextMenuRequested(at);
    ASSERT_TRUE(pad.Wait());
  }
  EXPECT_EQ(Loads(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  {
    WhenDialogOpens<TFormVeskCompLoadCalculator> pad([&](TFormVeskCompLoadCalculator* d) {
      d->ebEquation->setText(QStringLiteral("SPN*0.5"));
      d->btnOK->click();
    });
    emit x.StringGrid->customContextMenuRequested(at);
    ASSERT_TRUE(pad.Wait());
  }
  EXPECT_EQ(Magnitudes(), QStringList{QStringLiteral("SPN*0.5")});
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  Undo();
  EXPECT_EQ(Loads(), before);
}

// With the magnitude pad setting on, moving to a load's magnitude opens the
// pad 200 ms later (its OK one command); moving to another column opens
// nothing. The double click that moved to a magnitude holding references
// is swallowed: the pad opens, not the reaction editor; a double click on
// the same cell afterwards re-edits the references.
TEST_F(CompReactionRulesTest, TheMagnitudePadAtEveryMoveWithItsSettingOn) {
  Calculated(QStringLiteral("B2"), QStringLiteral("3000"), {{4, 4}, {6, 6}});
  for (const char* magnitude : {"R>1B2", "3"}) {
    VeskCompMemberLoadClass* load = current->memberLoadsX()->CreateAndAddMemberLoad();
    load->setLoadType(QStringLiteral("P"));
    load->setMagnitude(QString::fromLatin1(magnitude));
  }
  comp().UseLoadMagnitudeEditor = true;
  TFrameVeskCompLoadGridEditor& x = *Editor().loadEditor->FrameXGrid;
  x.RefreshData();
  QCoreApplication::processEvents();
  VeskModuleUndoController().Clear();
  const QByteArray before = Loads();
  const auto at = [&](int row, int column) {
    return x.StringGrid->visualRect(x.StringGrid->model()->index(row - 1, column)).center();
  };
  {
    WhenDialogOpens<TFormVeskCompLoadCalculator> none([](TFormVeskCompLoadCalculator*) {});
    QTest::mouseClick(x.StringGrid->viewport(), Qt::LeftButton, {}, at(2, lgc_Location));
    EXPECT_TRUE(x.magnitudeTimerActive());
    EXPECT_TRUE(WaitQuiet(&x));
    EXPECT_FALSE(none.opened) << "not on the magnitude";
  }
  {
    WhenDialogOpens<TFormVeskCompLoadCalculator> pad([&](TFormVeskCompLoadCalculator* d) {
      EXPECT_EQ(d->ebEquation->text(), QStringLiteral("3"));
      EXPECT_TRUE(d->Button(QStringLiteral("WIND"))->isVisibleTo(d)) << "from the grid";
      d->ebEquation->setText(QStringLiteral("SPN*0.5"));
      d->btnOK->click();
    });
    QTest::mouseClick(x.StringGrid->viewport(), Qt::LeftButton, {}, at(2, lgc_Magnitude));
    ASSERT_TRUE(pad.Wait());
  }
  EXPECT_EQ(Magnitudes(), (QStringList{QStringLiteral("R>1B2"), QStringLiteral("SPN*0.5")}));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  EXPECT_FALSE(x.magnitudeTimerActive()) << "the pad does not reopen on its own row";
  Undo();
  EXPECT_EQ(Loads(), before);
  x.RefreshData();
  QCoreApplication::processEvents();
  x.SelectCell(2, lgc_Location);
  EXPECT_TRUE(WaitQuiet(&x));
  {
    WhenDialogOpens<TFormVeskCompReactionEditor> reaction([](TFormVeskCompReactionEditor*) {});
    WhenDialogOpens<TFormVeskCompLoadCalculator> pad([&](TFormVeskCompLoadCalculator* d) {
      EXPECT_EQ(d->ebEquation->text(), QStringLiteral("R>1B2"));
      d->btnCancel->click();
    });
    QTest::mouseClick(x.StringGrid->viewport(), Qt::LeftButton, {}, at(1, lgc_Magnitude));
    QTest::mouseDClick(x.StringGrid->viewport(), Qt::LeftButton, {}, at(1, lgc_Magnitude));
    ASSERT_TRUE(pad.Wait());
    EXPECT_TRUE(WaitQuiet(&x));
    EXPECT_FALSE(reaction.opened) << "the double click of the move is swallowed";
    EXPECT_FALSE(CellEditorShown(x.StringGrid));
  }
  EXPECT_EQ(Loads(), before) << "Cancel of the pad changes nothing";
  {
    WhenDialogOpens<TFormVeskCompReactionEditor> reaction([](TFormVeskCompReactionEditor* d) { d->btnCancel->click(); });
    QTest::mouseDClick(x.StringGrid->viewport(), Qt::LeftButton, {}, at(1, lgc_Magnitude));
    EXPECT_TRUE(reaction.Wait()) << "a second double click re-edits the references";
  }
  EXPECT_FALSE(x.magnitudeTimerActive()) << "putting the row back opens no pad";
  EXPECT_EQ(Loads(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

// With the pad setting on, the double click that moves to a load's location
// opens it for typing: only a magnitude's pad takes the double click.
TEST_F(CompReactionRulesTest, ADoubleClickOpensALocationWithThePadOn) {
  VeskCompMemberLoadClass* load = current->memberLoadsX()->CreateAndAddMemberLoad();
  load->setMagnitude(QStringLiteral("3"));
  load->setLocation(QStringLiteral("'Derived from VeskLoad"));
  comp().UseLoadMagnitudeEditor = true;
  TFrameVeskCompLoadGridEditor& x = *Editor().loadEditor->FrameXGrid;
  x.RefreshData();
  QCoreApplication::processEvents();
  x.SelectCell(1, lgc_Case);
  EXPECT_TRUE(WaitQuiet(&x));
  const QPoint location = x.StringGrid->visualRect(x.StringGrid->model()->index(0, lgc_Location)).center();
  WhenDialogOpens<TFormVeskCompLoadCalculator> pad([](TFormVeskCompLoadCalculator* d) { d->btnCancel->click(); });
  QTest::mouseClick(x.StringGrid->viewport(), Qt::LeftButton, {}, location);
  QTest::mouseDClick(x.StringGrid->viewport(), Qt::LeftButton, {}, location);
  EXPECT_TRUE(WaitQuiet(&x));
  EXPECT_TRUE(CellEditorShown(x.StringGrid)) << "the location opens for typing";
  EXPECT_FALSE(pad.opened) << "no pad on a location";
}

// "Member" shows the row's mark with its ticked supports selected; the
// support chosen there is ticked by its reaction number (B2's third
// support is reaction 2, its tip being free), its supports are deselected
// and its axis put back, and a mark taking a load from this one stays unticked.
TEST_F(CompReactionRulesTest, TheMemberButtonTicksTheSupportChosenInTheViewer) {
  VeskCompMemberClass* b2 = Calculated(QStringLiteral("B2"), QStringLiteral("-1000 3000 3000"), {{0, 4, 9, 3}, {0, 6, 12, 4}});
  VeskCompMemberClass* b1 = Calculated(QStringLiteral("B1"), QStringLiteral("4000"), {{5, 5}, {6, 6}});
  b1->memberLoadsX()->CreateAndAddMemberLoad()->setMagnitude(QStringLiteral("R>1B3"));
  Fill(b1, {{5, 5}, {6, 6}});
  VeskCompMemberLoadClass* load = current->memberLoadsX()->CreateAndAddMemberLoad();
  load->setLoadType(QStringLiteral("P"));
  const LoadAxisTypeSet axisBefore = b2->currentAxis();
  TFormVeskCompReactionEditor d;
  d.selectedMarks = QStringLiteral("R>1B2");
  d.currentLoad = load;
  d.InitialiseData(road->job(), road->model(), Settings());
  d.show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(d.btnMember->isEnabled());
  bool shownSelected = false;
  {
    WhenDialogOpens<TFormVeskCompMemberViewer> viewer([&](TFormVeskCompMemberViewer* v) {
      shownSelected = b2->GetMemberSupport(2)->selected();
      b2->GetMemberSupport(2)->setSelected(false);
      b2->GetMemberSupport(3)->setSelected(true);
      v->btnOK->click();
    });
    QTimer::singleShot(0, [&] { d.btnMember->click(); });
    ASSERT_TRUE(viewer.Wait());
  }
  EXPECT_TRUE(shownSelected) << "the ticked reaction 1 is support 2";
  EXPECT_EQ(d.Box(QStringLiteral("B2"), 1)->checkState(), Qt::Unchecked);
  EXPECT_EQ(d.Box(QStringLiteral("B2"), 2)->checkState(), Qt::Checked);
  for (int i = 1; i <= b2->numberOfMemberSupports(); ++i) EXPECT_FALSE(b2->GetMemberSupport(i)->selected()) << i;
  EXPECT_EQ(b2->currentAxis(), axisBefore);
  d.StringGrid->selectRow(d.Box(QStringLiteral("B1"), 1)->row());
  {
    WhenDialogOpens<TFormVeskCompMemberViewer> viewer([&](TFormVeskCompMemberViewer* v) {
      b1->GetMemberSupport(1)->setSelected(true);
      v->btnOK->click();
    });
    QTimer::singleShot(0, [&] { d.btnMember->click(); });
    ASSERT_TRUE(viewer.Wait());
  }
  EXPECT_EQ(Told(CompReactionRules::CircularMessage()), 1);
  EXPECT_EQ(d.Box(QStringLiteral("B1"), 1)->checkState(), Qt::Unchecked);
}

// ---- the magnitude and load area pads ----

TEST_F(CompReactionRulesTest, MagnitudeCheck) {
  struct Case {
    const char* text;
    bool passes;
  } cases[] = {{"0", false},         {"2-2", false},        {"1/0", false},   {"1E999", false},
               {"SPN*0.5", true},    {"2.5 'ROOF", true},   {"", true},       {"R>1B1+R>2B1@150", true},
               {"AU 1.2 1.5", true}, {"AU X9 1.5", false},  {"AU 0 1.5", true}, {"'only a note", true}};
  for (const Case& c : cases)
    EXPECT_EQ(CompLoadCalculatorRules::CheckMagnitude(QString::fromLatin1(c.text)).isEmpty(), c.passes) << c.text;
  EXPECT_EQ(CompLoadCalculatorRules::CheckMagnitude(QStringLiteral("AU X9 1.5")),
            QStringLiteral("The equation entered is invalid or returns a zero result."));
}

TEST_F(CompReactionRulesTest, APickIsInsertedAtTheCaretAndTheEccentricityAppended) {
  int caret = 0;
  EXPECT_EQ(CompLoadCalculatorRules::InsertReferences(QString(), caret, rat_Axial, QStringLiteral("B1 B2 "),
                                                      QStringLiteral("@100")),
            QStringLiteral("A>B1+A>B2@100"));
  EXPECT_EQ(caret, 9);
  // The old eccentricity goes; a caret behind it goes to the end of what is left.
  caret = 12;
  EXPECT_EQ(CompLoadCalculatorRules::InsertReferences(QStringLiteral("2+R>1B1@150"), caret, rat_Reaction,
                                                      QStringLiteral("2B1 "), QStringLiteral("@50")),
            QStringLiteral("2+R>1B1R>2B1@50"));
  EXPECT_EQ(caret, 12);
  EXPECT_EQ(CompLoadCalculatorRules::KindOfText(QStringLiteral("r>1b1")), rat_Reaction);
  EXPECT_EQ(CompLoadCalculatorRules::KindOfText(QStringLiteral("12.5")), rat_None);
}

TEST_F(CompReactionRulesTest, TypingAGreaterSign) {
  using T = CompLoadCalculatorRules;
  // A first ">" goes at once.
  T::Typed t = T::TypeGreater(QStringLiteral(">"), 1, QStringLiteral("P"));
  EXPECT_EQ(t.text, QString());
  EXPECT_EQ(t.open, rat_None);
  // On a UD load "R>" tells the reaction message and leaves the text as it was before the R.
  t = T::TypeGreater(QStringLiteral("2+R>"), 4, QStringLiteral("U"));
  EXPECT_EQ(t.text, QStringLiteral("2+"));
  EXPECT_EQ(t.message, QStringLiteral("When applying a reaction load from another member, the \"TYPE\" of load must "
                                      "be a point load (\"P\"), axial load (\"A\")"));
  t = T::TypeGreater(QStringLiteral("M>"), 2, QStringLiteral("U"));
  EXPECT_EQ(t.message, QStringLiteral("When applying a moment load, the \"TYPE\" of load must be a Moment (\"M\")."));
  EXPECT_EQ(t.text, QString());
  // On a point load "A>" opens the axial picker; OK replaces the "A>".
  t = T::TypeGreater(QStringLiteral("A>"), 2, QStringLiteral("P"));
  EXPECT_EQ(t.open, rat_Axial);
  EXPECT_TRUE(t.message.isEmpty());
  int caret = 2;
  EXPECT_EQ(T::AfterTypedPick(t.text, caret, rat_Axial, true, QStringLiteral("C1 "), QString()), QStringLiteral("A>C1"));
  caret = 2;
  EXPECT_EQ(T::AfterTypedPick(t.text, caret, rat_Axial, false, QString(), QString()), QString());
  // After another letter the ">" alone goes.
  EXPECT_EQ(T::TypeGreater(QStringLiteral("5>"), 2, QStringLiteral("P")).text, QStringLiteral("5"));
}

TEST_F(CompReactionRulesTest, LoadAreaIsCheckedAndStoredAsOneCommand) {
  EXPECT_TRUE(CompLoadCalculatorRules::CheckLoadArea(current, QString()).isEmpty());
  EXPECT_TRUE(CompLoadCalculatorRules::CheckLoadArea(current, QStringLiteral("  ")).isEmpty());
  EXPECT_EQ(CompLoadCalculatorRules::CheckLoadArea(current, QStringLiteral("XYZ")),
            QStringLiteral("The equation entered is invalid."));
  EXPECT_TRUE(CompLoadCalculatorRules::CheckLoadArea(current, QStringLiteral("SPN*2")).isEmpty());
  current->setLoadAreaEquation(QStringLiteral("1.2"));
  VeskModuleUndoController().Clear();
  ASSERT_TRUE(CompLoadCalculatorRules::StoreLoadArea(road->model(), Settings(), current, QStringLiteral("SPN*2")));
  EXPECT_EQ(current->loadAreaEquation(), QStringLiteral("SPN*2"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  Undo();
  EXPECT_EQ(current->loadAreaEquation(), QStringLiteral("1.2"));
  EXPECT_FALSE(CompLoadCalculatorRules::StoreLoadArea(road->model(), Settings(), current, QStringLiteral("1.2")));
}

// The pads as a user drives them: OK keeps a refused text open with the
// message; "AXIAL" with B1 and B2 and 100 turns "" into "A>B1+A>B2@100";
// the load area pad refuses "XYZ" and passes "".
TEST_F(CompReactionRulesTest, ThePadsDialogs) {
  for (const char* name : {"B1", "B2"}) {
    VeskCompMemberClass* c = Calculated(QString::fromLatin1(name), QStringLiteral("3000"), {{0, 0}});
    c->appliedLCFactorsCollection()->GetLoadCombinationFactors(1)->setElasticAxialLoad(20);
    c->appliedLCFactorsCollection()->GetLoadCombinationFactors(1)->setActualAxialLoad(27);
  }
  VeskCompMemberLoadClass* load = current->memberLoadsX()->CreateAndAddMemberLoad();
  load->setLoadType(QStringLiteral("P"));
  {
    TFormVeskCompLoadCalculator pad;
    pad.loadType = QStringLiteral("P");
    pad.currentLoad = load;
    pad.equation = QStringLiteral("1/0");
    pad.InitialiseData(road->job(), road->model(), Settings());
    pad.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(pad.Button(QStringLiteral("REACT"))->isEnabled());
    EXPECT_FALSE(pad.Button(QStringLiteral("MOMENT"))->isEnabled());
    pad.btnOK->click();
    EXPECT_EQ(Told(CompLoadCalculatorRules::MagnitudeMessage()), 1);
    EXPECT_TRUE(pad.isVisible());
    pad.Button(QStringLiteral("Clear"))->click();
    EXPECT_TRUE(comp_loads_test::RunInDialog<TFormVeskCompReactionEditor>(
        [&] { pad.Button(QStringLiteral("AXIAL"))->click(); },
        [&](TFormVeskCompReactionEditor* d) {
          d->Box(QStringLiteral("B1"), 0)->setCheckState(Qt::Checked);
          d->Box(QStringLiteral("B2"), 0)->setCheckState(Qt::Checked);
          d->ebEccentricity->setText(QStringLiteral("100"));
          d->grab().save(QStringLiteral("/tmp/marks-loads-reaction-axial.png"));
          d->btnOK->click();
        }));
    EXPECT_EQ(pad.ebEquation->text(), QStringLiteral("A>B1+A>B2@100"));
    pad.grab().save(QStringLiteral("/tmp/marks-loads-magnitude-editor.png"));
    pad.btnOK->click();
    EXPECT_EQ(pad.result(), QDialog::Accepted);
    EXPECT_EQ(pad.equation, QStringLiteral("A>B1+A>B2@100"));
  }
  {
    TFormVeskCompLoadAreaCalculator pad;
    pad.equation = QStringLiteral("xyz");
    pad.InitialiseData(road->job(), road->model(), Settings());
    pad.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(pad.ebEquation->text(), QStringLiteral("XYZ"));
    pad.btnOK->click();
    EXPECT_EQ(Told(CompLoadCalculatorRules::LoadAreaMessage()), 1);
    pad.Button(QStringLiteral("SPN"))->click();
    pad.grab().save(QStringLiteral("/tmp/marks-loads-load-area-editor.png"));
    pad.Button(QStringLiteral("Clear"))->click();
    pad.btnOK->click();
    EXPECT_EQ(pad.result(), QDialog::Accepted);
    EXPECT_EQ(pad.equation, QString());
  }
}

// The detailed screen's load area equation: leaving the edit stores the
// trimmed text as one command (the same text in other letters is no
// change); its button opens the pad, which refuses "XYZ" and stores what
// its OK returns as one command; Undo puts the last back.
TEST_F(CompReactionRulesTest, TheLoadAreaEquationOfTheDetailedScreen) {
  TFrameVeskCompLoadAreaEquationField& field = *Editor().loadAreaEquation;
  Editor().ShowCurrentMember(0);
  EXPECT_TRUE(field.ebLoadAreaEquation->isEnabled());
  VeskModuleUndoController().Clear();
  field.ebLoadAreaEquation->setText(QStringLiteral(" spn*2 "));
  field.EquationLeft();
  EXPECT_EQ(current->loadAreaEquation(), QStringLiteral("spn*2"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  field.ebLoadAreaEquation->setText(QStringLiteral("SPN*2"));
  field.EquationLeft();
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1) << "the same equation";
  {
    WhenDialogOpens<TFormVeskCompLoadAreaCalculator> pad([&](TFormVeskCompLoadAreaCalculator* d) {
      EXPECT_EQ(d->ebEquation->text(), QStringLiteral("SPN*2"));
      d->Button(QStringLiteral("Clear"))->click();
      d->ebEquation->setText(QStringLiteral("XYZ"));
      d->btnOK->click();
      EXPECT_EQ(Told(CompLoadCalculatorRules::LoadAreaMessage()), 1);
      EXPECT_TRUE(d->isVisible());
      d->ebEquation->setText(QStringLiteral("SPN*3"));
      d->btnOK->click();
    });
    QTimer::singleShot(0, [&] { field.btnLoadAreaEquation->click(); });
    ASSERT_TRUE(pad.Wait());
  }
  EXPECT_EQ(current->loadAreaEquation(), QStringLiteral("SPN*3"));
  EXPECT_EQ(field.ebLoadAreaEquation->text(), QStringLiteral("SPN*3"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 2);
  Undo();
  EXPECT_EQ(current->loadAreaEquation(), QStringLiteral("spn*2"));
}

// ---- the multiple load editor ----

TEST_F(CompReactionRulesTest, MultipleLoadsAddOneCommandOfReferences) {
  Calculated(QStringLiteral("B2"), QStringLiteral("3000 3000"), {{4, 10, 4}});
  const QByteArray before = Loads();
  CompLoadGridRules grid = Grid();
  const CompReactionRules rules = Rules();
  EXPECT_EQ(grid.AddReferenceLoads(rules.MultipleLoads({}, QStringLiteral("P"))), 0) << "Cancel or no tick";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  EXPECT_EQ(grid.AddReferenceLoads(
                rules.MultipleLoads({{QStringLiteral("B2"), 1}, {QStringLiteral("B2"), 3}}, QStringLiteral("P"))),
            2);
  EXPECT_EQ(Magnitudes(), (QStringList{QStringLiteral("R>1B2"), QStringLiteral("R>3B2")}));
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(current->memberLoadsX()->GetMemberLoad(i)->loadCase(), QStringLiteral("M"));
    EXPECT_EQ(current->memberLoadsX()->GetMemberLoad(i)->loadType(), QStringLiteral("P"));
  }
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  Undo();
  EXPECT_EQ(Loads(), before);
}

// 49 loads and three axial ticks: the 50th is added, then the limit is
// told once and the rest left out.
TEST_F(CompReactionRulesTest, MultipleLoadsStopAtTheLimit) {
  FillTo(49);
  CompLoadGridRules grid = Grid();
  const QList<CompReactionPick> ticks{{QStringLiteral("C1"), 0}, {QStringLiteral("C2"), 0}, {QStringLiteral("C3"), 0}};
  EXPECT_EQ(grid.AddReferenceLoads(Rules(rat_Axial).MultipleLoads(ticks, QStringLiteral("A"))), 1);
  EXPECT_EQ(current->memberLoadsX()->numberOfMemberLoads(), 50);
  EXPECT_EQ(Magnitudes().last(), QStringLiteral("A>C1"));
  EXPECT_EQ(Told(CompLoadGridRules::LimitMessage()), 1);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  Undo();
  EXPECT_EQ(current->memberLoadsX()->numberOfMemberLoads(), 49);
}

// From the grid's "Add Multiple Point Load From Reaction": reactions 1
// and 3 of B2 add "R>1B2" and "R>3B2" of case "M" as one command; Cancel
// adds nothing.
TEST_F(CompReactionRulesTest, TheMultipleLoadEditorFromTheGrid) {
  Calculated(QStringLiteral("B2"), QStringLiteral("3000 3000"), {{4, 10, 4}});
  TFrameVeskCompLoadGridEditor& x = *Editor().loadEditor->FrameXGrid;
  x.RefreshData();
  VeskModuleUndoController().Clear();
  const QByteArray before = Loads();
  ASSERT_TRUE(comp_loads_test::RunInDialog<TFormVeskCompMultipleLoadEditor>(
      [&] { x.AddMultipleLoads(QStringLiteral("P")); },
      [&](TFormVeskCompMultipleLoadEditor* d) { d->btnCancel->click(); }));
  EXPECT_EQ(Loads(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  ASSERT_TRUE(comp_loads_test::RunInDialog<TFormVeskCompMultipleLoadEditor>(
      [&] { x.AddMultipleLoads(QStringLiteral("P")); },
      [&](TFormVeskCompMultipleLoadEditor* d) {
        ASSERT_TRUE(d->Box(QStringLiteral("B2"), 3));
        d->Box(QStringLiteral("B2"), 1)->setCheckState(Qt::Checked);
        d->Box(QStringLiteral("B2"), 3)->setCheckState(Qt::Checked);
        EXPECT_FALSE(d->ebReactMult[0]->isVisible());
        d->grab().save(QStringLiteral("/tmp/marks-loads-multiple-editor.png"));
        d->btnOK->click();
      }));
  EXPECT_EQ(Magnitudes(), (QStringList{QStringLiteral("R>1B2"), QStringLiteral("R>3B2")}));
  EXPECT_EQ(x.StringGrid->rowCount(), 2);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  Undo();
  EXPECT_EQ(Loads(), before);
}

// ---- the framing-plan editor ----

class CompDraftReactionTest : public CompReactionRulesTest {
 protected:
  void SetUp() override {
    CompReactionRulesTest::SetUp();
    // The current mark: a plan beam of 6000 from node N1 to N2.
    current->setMemberType(mt_CompDraft);
    current->compData.BM_lengthXAxis = QStringLiteral("6000");
    current->RecalculateSpans(lat_XAxis);
    current->GetMemberSupport(1)->setGridNode(QStringLiteral("N1"));
    current->GetMemberSupport(2)->setGridNode(QStringLiteral("N2"));
    plan.Node(QStringLiteral("N1"), 0, 0);
    plan.Node(QStringLiteral("N2"), 6000, 0);
    plan.Node(QStringLiteral("N3"), 1500, 0);  // on the beam
    plan.Node(QStringLiteral("N4"), 3000, 0);  // on the beam
    plan.Node(QStringLiteral("N5"), 4500, 0);  // on the beam
    plan.Node(QStringLiteral("F1"), 3000, 4000);
    plan.Node(QStringLiteral("F2"), 3000, -4000);
  }
  CompReactionRules Draft(ReactionActionType kind = rat_Reaction) {
    CompReactionRules r = Rules(kind);
    r.setPlan(&plan);
    return r;
  }
  // Column C1 stands on the beam at N3 with an elastic axial load.
  VeskCompMemberClass* Column() {
    VeskCompMemberClass* c1 = Calculated(QStringLiteral("C1"), QStringLiteral("3000"), {{0, 0}}, mt_CompDraft, nullptr,
                                         {QStringLiteral("N3"), QStringLiteral("N3")});
    c1->appliedLCFactorsCollection()->GetLoadCombinationFactors(1)->setElasticAxialLoad(12);
    c1->appliedLCFactorsCollection()->GetLoadCombinationFactors(1)->setActualAxialLoad(16);
    return c1;
  }
  TestPlan plan;
};

TEST_F(CompDraftReactionTest, AColumnStandingOnTheBeamAddsItsAxialLoadWhereItStands) {
  Column();
  CompReactionRules rules = Draft(rat_Axial);
  const QList<CompDraftRow> rows = rules.DraftRows();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].row.member->markName(), QStringLiteral("C1"));
  const auto loads = rules.DraftLoads(rows, {{QStringLiteral("C1"), 0}}, QStringLiteral("2"), QStringLiteral("P"));
  CompLoadGridRules grid = Grid();
  EXPECT_EQ(grid.AddReferenceLoads(loads), 1) << "both its supports stand on one node";
  const VeskCompMemberLoadClass* load = current->memberLoadsX()->GetMemberLoad(1);
  EXPECT_EQ(load->magnitude(), QStringLiteral("A>C1"));
  EXPECT_EQ(load->location(), QStringLiteral("1500"));
  EXPECT_EQ(load->loadCase(), QStringLiteral("2"));
  EXPECT_EQ(load->loadType(), QStringLiteral("P"));
  EXPECT_EQ(grid.AddReferenceLoads(loads), 0) << "a second OK adds nothing";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
}

// B5's first support is free (off the beam at F1 on a cantilever), its
// second stands on the beam at N4: that is reaction 1, "R>1B5", at 3000.
// B9 has its supports at N3 and N5 on the beam: one tick adds one load.
TEST_F(CompDraftReactionTest, TickedSupportsAddLoadsByReactionNumber) {
  VeskCompMemberClass* b5 = Calculated(QStringLiteral("B5"), QStringLiteral("-1000 4000"), {{0, 7, 7}, {0, 9, 9}},
                                       mt_CompDraft, nullptr,
                                       {QStringLiteral("F1"), QStringLiteral("N4"), QStringLiteral("F2")});
  ASSERT_TRUE(b5->GetMemberSupport(1)->isFree());
  Calculated(QStringLiteral("B9"), QStringLiteral("3000"), {{5, 5}}, mt_CompDraft, nullptr,
             {QStringLiteral("N3"), QStringLiteral("N5")});
  CompReactionRules rules = Draft();
  QList<CompDraftRow> rows = rules.DraftRows();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(Numbers(rows[0].row), QList<int>{1});
  EXPECT_EQ(rows[0].locations, QList<int>{3000});
  EXPECT_EQ(Numbers(rows[1].row), (QList<int>{1, 2}));
  rows[1].multipliers[1] = 0.5;
  const auto loads =
      rules.DraftLoads(rows, {{QStringLiteral("B5"), 1}, {QStringLiteral("B9"), 2}}, QStringLiteral("M"), QStringLiteral("P"));
  CompLoadGridRules grid = Grid();
  ASSERT_EQ(grid.AddReferenceLoads(loads), 2);
  EXPECT_EQ(Magnitudes(), (QStringList{QStringLiteral("R>1B5"), QStringLiteral("R>2B9")}));
  EXPECT_EQ(current->memberLoadsX()->GetMemberLoad(1)->location(), QStringLiteral("3000"));
  EXPECT_EQ(current->memberLoadsX()->GetMemberLoad(2)->location(), QStringLiteral("4500"));
  const VeskCompMemberLoadClass* b9load = current->memberLoadsX()->GetMemberLoad(2);
  for (int c = 1; c <= 15; ++c)
    EXPECT_DOUBLE_EQ(b9load->GetCombinationMultipliers(c)->GetMultiplier(lat_XAxis), c == 2 ? 0.5 : 1.0) << c;
  EXPECT_EQ(grid.AddReferenceLoads(loads), 0) << "a second OK adds nothing";
}

TEST_F(CompDraftReactionTest, NothingWithoutThePlanNodesAndTwoTicksAtFortyNineAddOne) {
  Calculated(QStringLiteral("B9"), QStringLiteral("3000"), {{5, 5}}, mt_CompDraft, nullptr,
             {QStringLiteral("N3"), QStringLiteral("N5")});
  CompReactionRules none = Rules();
  none.setPlan(nullptr);
  EXPECT_TRUE(none.DraftRows().isEmpty()) << "the job has no framing plan";
  FillTo(49);
  CompReactionRules rules = Draft();
  const auto loads = rules.DraftLoads(rules.DraftRows(), {{QStringLiteral("B9"), 1}, {QStringLiteral("B9"), 2}},
                                      QStringLiteral("M"), QStringLiteral("P"));
  ASSERT_EQ(loads.size(), 2);
  EXPECT_EQ(Grid().AddReferenceLoads(loads), 1);
  EXPECT_EQ(Told(CompLoadGridRules::LimitMessage()), 1);
  current->GetMemberSupport(1)->setGridNode(QStringLiteral("NX"));
  EXPECT_TRUE(rules.DraftRows().isEmpty()) << "its first support has no plan node";
}

// The dialog from the grid's "Add Point Load From Draft Reaction", case
// "A", on the tests' plan. B5 "-1000 4000" stands with its free first
// support off the beam and its second (reaction 1) on it at 3000, elastic
// 10 kN in combination 1 and 25 kN in combination 2:
//   combination 1: 10 x 1.35 = 13.50 kN; combination 2: (25 - 10) x 1.5 = 22.50 kN
// (the duration factors 0.57 would have shown 5.70 and 8.55).
// B9 has both supports on the beam: one tick adds one load. C1 stands at
// 1500. A second OK adds nothing; one Undo removes what OK added.
TEST_F(CompDraftReactionTest, TheDraftEditorFromTheGrid) {
  Column();
  Calculated(QStringLiteral("B5"), QStringLiteral("-1000 4000"), {{0, 10, 4}, {0, 25, 6}}, mt_CompDraft, nullptr,
             {QStringLiteral("F1"), QStringLiteral("N4"), QStringLiteral("F2")});
  Calculated(QStringLiteral("B9"), QStringLiteral("3000"), {{5, 5}, {6, 6}}, mt_CompDraft, nullptr,
             {QStringLiteral("N3"), QStringLiteral("N5")});
  TFrameVeskCompLoadGridEditor& x = *Editor().loadEditor->FrameXGrid;
  x.draftPlan = &plan;
  x.RefreshData();
  ASSERT_FALSE(x.referenceActions.isEmpty());
  EXPECT_TRUE(x.referenceActions[0]->isEnabled()) << "a framing-plan mark";
  VeskModuleUndoController().Clear();
  const QByteArray before = Loads();
  const auto tick = [&](bool first) {
    return [&, first](TFormVeskCompReactionFromDraftEditor* d) {
      EXPECT_TRUE(d->pcMain->isTabVisible(2));
      TFrameVeskCompReactionFromDraftEditor* g = d->FrameGravity;
      ASSERT_TRUE(g->Box(QStringLiteral("B5"), 1));
      EXPECT_FALSE(g->Box(QStringLiteral("B5"), 2)) << "its third support is off the beam";
      g->Box(QStringLiteral("B5"), 1)->setCheckState(Qt::Checked);
      EXPECT_EQ(g->lblMult[0]->text(), QStringLiteral(" DL = 13.50 kN x "));
      EXPECT_EQ(g->lblMult[1]->text(), QStringLiteral(" BC2 = 22.50 kN x "));
      ASSERT_TRUE(g->ebReactMult[1]->isVisibleTo(d));
      if (first) {
        g->ebReactMult[1]->setText(QStringLiteral("nan"));
        emit g->ebReactMult[1]->editingFinished();
        EXPECT_EQ(Told(QStringLiteral("Value entered is not valid.")), 1);
        EXPECT_EQ(g->ebReactMult[1]->text(), QStringLiteral("1.00"));
      }
      g->ebReactMult[1]->setText(QStringLiteral("0.5"));
      emit g->ebReactMult[1]->editingFinished();
      ASSERT_TRUE(g->Box(QStringLiteral("B9"), 1));
      g->Box(QStringLiteral("B9"), 1)->setCheckState(Qt::Checked);
      d->pcMain->setCurrentIndex(2);
      ASSERT_TRUE(d->FrameAxial->Box(QStringLiteral("C1"), 0));
      d->FrameAxial->Box(QStringLiteral("C1"), 0)->setCheckState(Qt::Checked);
      if (first) {
        d->pcMain->setCurrentIndex(0);
        d->grab().save(QStringLiteral("/tmp/marks-loads-draft-editor.png"));
      }
      d->btnOK->click();
    };
  };
  {
    WhenDialogOpens<TFormVeskCompReactionFromDraftEditor> run(tick(true));
    QTimer::singleShot(0, [&] { x.AddDraftLoads(QStringLiteral("P"), 1); });
    ASSERT_TRUE(run.Wait());
  }
  EXPECT_EQ(Magnitudes(), (QStringList{QStringLiteral("R>1B5"), QStringLiteral("R>1B9"), QStringLiteral("A>C1")}));
  const VeskCompMemberLoadCollectionClass* loads = current->memberLoadsX();
  ASSERT_EQ(loads->numberOfMemberLoads(), 3);
  EXPECT_EQ(loads->GetMemberLoad(1)->location(), QStringLiteral("3000"));
  EXPECT_EQ(loads->GetMemberLoad(2)->location(), QStringLiteral("1500"));
  EXPECT_EQ(loads->GetMemberLoad(3)->location(), QStringLiteral("1500"));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(loads->GetMemberLoad(i)->loadCase(), QStringLiteral("A"));
    EXPECT_EQ(loads->GetMemberLoad(i)->loadType(), QStringLiteral("P"));
  }
  for (int c = 1; c <= 15; ++c)
    EXPECT_DOUBLE_EQ(loads->GetMemberLoad(1)->GetCombinationMultipliers(c)->GetMultiplier(lat_XAxis),
                     c == 2 ? 0.5 : 1.0)
        << c;
  EXPECT_EQ(x.StringGrid->CellText(2, lgc_Magnitude), QStringLiteral("A>C1"));
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  const QByteArray added = Loads();
  {
    WhenDialogOpens<TFormVeskCompReactionFromDraftEditor> again(tick(false));
    QTimer::singleShot(0, [&] { x.AddDraftLoads(QStringLiteral("P"), 1); });
    ASSERT_TRUE(again.Wait());
  }
  EXPECT_EQ(Loads(), added) << "a second OK adds nothing";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
  {
    WhenDialogOpens<TFormVeskCompReactionFromDraftEditor> cancel([](TFormVeskCompReactionFromDraftEditor* d) {
      d->FrameGravity->Box(QStringLiteral("B9"), 2)->setCheckState(Qt::Checked);
      d->btnCancel->click();
    });
    QTimer::singleShot(0, [&] { x.AddDraftLoads(QStringLiteral("P"), 1); });
    ASSERT_TRUE(cancel.Wait());
  }
  EXPECT_EQ(Loads(), added) << "Cancel adds nothing";
  Undo();
  EXPECT_EQ(Loads(), before);
}

// Hovering over a box of the framing-plan editor shows the mark's results
// there per combination, actual ones as this mark is designed by limit
// state: B5's reaction 1 (its support 2, the first being free) carries 10
// and 25 kN, C1's axial load is 16 kN. A cell without a box and leaving the
// grid empty the labels. "Member" shows the row's mark with its ticked
// supports selected, reads nothing back and deselects them.
TEST_F(CompDraftReactionTest, TheDraftEditorsHoverLabelsAndMemberButton) {
  VeskCompMemberClass* b5 = Calculated(QStringLiteral("B5"), QStringLiteral("-1000 4000"), {{0, 10, 4}, {0, 25, 6}},
                                       mt_CompDraft, nullptr,
                                       {QStringLiteral("F1"), QStringLiteral("N4"), QStringLiteral("F2")});
  Column();
  TFormVeskCompReactionFromDraftEditor d;
  d.setPlan(&plan);
  d.InitialiseData(road->job(), road->model(), Settings());
  d.show();
  ASSERT_TRUE(WaitExposed(&d));
  TFrameVeskCompReactionFromDraftEditor* g = d.FrameGravity;
  EXPECT_EQ(g->lblSelection->text(), QStringLiteral("Current reaction : "));
  EXPECT_EQ(d.FrameAxial->lblSelection->text(), QStringLiteral("Current Axial Load : "));
  EXPECT_EQ(g->lblCurrent->text(), QStringLiteral("Reaction multipliers"));
  EXPECT_FALSE(g->btnMember->isEnabled()) << "no row yet";
  ASSERT_TRUE(g->Box(QStringLiteral("B5"), 1));
  const int row = g->Box(QStringLiteral("B5"), 1)->row();
  QTest::mouseMove(g->StringGrid->viewport(),
                   g->StringGrid->visualRect(g->StringGrid->model()->index(row, 2)).center());
  QCoreApplication::processEvents();
  g->HoverCell(row, 2);  // as the mouse entering the cell does
  EXPECT_TRUE(g->lblValue[0]->text().startsWith(QStringLiteral(" DL = 10"))) << g->lblValue[0]->text().toStdString();
  EXPECT_TRUE(g->lblValue[0]->text().endsWith(QStringLiteral(" kN")));
  EXPECT_TRUE(g->lblValue[1]->text().startsWith(QStringLiteral(" DL+BC2 = 25"))) << g->lblValue[1]->text().toStdString();
  EXPECT_TRUE(g->lblValue[2]->text().isEmpty()) << "no third applied heading";
  d.grab().save(QStringLiteral("/tmp/marks-loads-draft-hover.png"));
  g->HoverCell(row, 3);
  EXPECT_TRUE(g->lblValue[0]->text().isEmpty()) << "B5's third support is off the beam: no box";
  g->HoverCell(row, 2);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(g->StringGrid->viewport(), &leave);
  EXPECT_TRUE(g->lblValue[0]->text().isEmpty()) << "leaving the grid";
  d.pcMain->setCurrentIndex(2);
  d.FrameAxial->HoverCell(0, 2);
  EXPECT_TRUE(d.FrameAxial->lblValue[0]->text().startsWith(QStringLiteral(" DL = 16")))
      << d.FrameAxial->lblValue[0]->text().toStdString();
  d.pcMain->setCurrentIndex(0);

  g->Box(QStringLiteral("B5"), 1)->setCheckState(Qt::Checked);
  ASSERT_TRUE(g->btnMember->isEnabled());
  const LoadAxisTypeSet axisBefore = b5->currentAxis();
  QList<bool> shown;
  {
    WhenDialogOpens<TFormVeskCompMemberViewer> viewer([&](TFormVeskCompMemberViewer* v) {
      for (int i = 1; i <= 3; ++i) shown.append(b5->GetMemberSupport(i)->selected());
      b5->GetMemberSupport(2)->setSelected(false);
      b5->GetMemberSupport(3)->setSelected(true);
      v->btnOK->click();
    });
    QTimer::singleShot(0, [&] { g->btnMember->click(); });
    ASSERT_TRUE(viewer.Wait());
  }
  EXPECT_EQ(shown, (QList<bool>{false, true, false})) << "reaction 1 is support 2";
  EXPECT_EQ(g->Ticked(), (QList<CompReactionPick>{{QStringLiteral("B5"), 1}})) << "nothing read back";
  for (int i = 1; i <= b5->numberOfMemberSupports(); ++i) EXPECT_FALSE(b5->GetMemberSupport(i)->selected()) << i;
  EXPECT_EQ(b5->currentAxis(), axisBefore);
}

// At 49 loads two ticks add one and tell the limit once; a mark taking a
// load from this one at any depth is refused; moments hide the axial tab.
TEST_F(CompDraftReactionTest, TheDraftEditorAtTheLimitAndOnALoop) {
  Calculated(QStringLiteral("B9"), QStringLiteral("3000"), {{5, 5}}, mt_CompDraft, nullptr,
             {QStringLiteral("N3"), QStringLiteral("N5")});
  // B8 takes reaction 1 of B7, which takes reaction 1 of B3 (this mark).
  VeskCompMemberClass* b7 = Calculated(QStringLiteral("B7"), QStringLiteral("3000"), {{5, 5}});
  b7->memberLoadsX()->CreateAndAddMemberLoad()->setMagnitude(QStringLiteral("R>1B3"));
  Fill(b7, {{5, 5}});
  VeskCompMemberClass* b8 = Calculated(QStringLiteral("B8"), QStringLiteral("3000"), {{5, 5}}, mt_CompDraft, nullptr,
                                       {QStringLiteral("N4"), QStringLiteral("F1")});
  b8->memberLoadsX()->CreateAndAddMemberLoad()->setMagnitude(QStringLiteral("R>1B7"));
  Fill(b8, {{5, 5}});
  FillTo(49);
  TFormVeskCompReactionFromDraftEditor d;
  d.setPlan(&plan);
  d.InitialiseData(road->job(), road->model(), Settings());
  d.show();
  QCoreApplication::processEvents();
  TFrameVeskCompReactionFromDraftEditor* g = d.FrameGravity;
  ASSERT_TRUE(g->Box(QStringLiteral("B8"), 1));
  g->Box(QStringLiteral("B8"), 1)->setCheckState(Qt::Checked);
  EXPECT_EQ(Told(CompReactionRules::CircularMessage()), 1);
  EXPECT_EQ(g->Box(QStringLiteral("B8"), 1)->checkState(), Qt::Unchecked);
  g->Box(QStringLiteral("B9"), 1)->setCheckState(Qt::Checked);
  g->Box(QStringLiteral("B9"), 2)->setCheckState(Qt::Checked);
  d.btnOK->click();
  EXPECT_EQ(d.added, 1);
  EXPECT_EQ(current->memberLoadsX()->numberOfMemberLoads(), 50);
  EXPECT_EQ(Told(CompLoadGridRules::LimitMessage()), 1);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);

  TFormVeskCompReactionFromDraftEditor m;
  m.actionType = rat_Moment;
  m.setPlan(&plan);
  m.InitialiseData(road->job(), road->model(), Settings());
  EXPECT_FALSE(m.pcMain->isTabVisible(2));
  EXPECT_EQ(m.FrameGravity->ReactionLabel->text(), QStringLiteral("Select moment number"));
}

}  // namespace
