// The span geometry rules without a window: typed span texts, the first
// span text of a new mark and its materials, one spacing command per visit,
// pitch limits, the control an input-check code points to, and the frame
// model's source file handed to the desktop only when it is one.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

#include "SpanGeometryTestSupport.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMaterialData.h"
#include "VeskCompSpanGeometryRules.h"
#include "VeskUndoRedo.h"

namespace {

using namespace span_geometry_test;

// Records what is handed to the desktop's open verb while it lives.
class SourceFileOpenRecorder : public QObject {
  Q_OBJECT
 public:
  // While this handler is registered, QDesktopServices::openUrl passes file URLs to the slot
  // instead of starting a program. Qt finds the slot by the name "Open", so renaming it or
  // dropping Q_OBJECT breaks the recording at run time, not at compile time.
  SourceFileOpenRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
  // The handler table is shared by the whole process, so the entry is removed here and later tests
  // get the normal desktop behaviour back.
  ~SourceFileOpenRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  QStringList opened;
 public slots:
  void Open(const QUrl& url) { opened << url.toLocalFile(); }
};

class SpanGeometryRulesTest : public SpanGeometryFixture {
 protected:
  // Each call builds a new rules object over the same model, settings and undo stack. A test that
  // makes several calls belonging together, such as EnterSpacing and then LeaveSpacing, keeps one
  // object in a local.
  VeskCompSpanGeometryRules Rules() { return VeskCompSpanGeometryRules(road->model(), Settings(), Undo()); }
};

TEST_F(SpanGeometryRulesTest, TheFirstSpanTextOfANewMarkIsOneCommandWithItsMaterialsAndSupports) {
  VeskCompMemberClass* b4 = AddEmptyB4();
  auto rules = Rules();
  EXPECT_EQ(rules.LeaveSpanBox(true, QStringLiteral("4200"), nullptr), VeskCompSpanGeometryRules::Exit::Applied);
  EXPECT_EQ(b4->BM_lengthXAxis(), QStringLiteral("4200"));
  EXPECT_EQ(Spans(*b4), std::vector<double>{4200});
  EXPECT_EQ(Supports(*b4), (std::vector<MemberSupportTypeSet>{mst_Pin, mst_Pin}));
  // Text, span, supports and materials together cost one command, so a single Undo has to take
  // them back.
  ASSERT_EQ(Undo().undoCount(), 1);
  // The cast gives null for a command of another type, and the ASSERT below then ends the test
  // before the pointer is read.
  const auto* command = dynamic_cast<const VeskEditStringCommand*>(Undo().UndoTop());
  ASSERT_TRUE(command);
  EXPECT_EQ(command->p_EditType, uret_lengthXAxis);
  EXPECT_EQ(command->p_MarkName, QStringLiteral("B4"));
  // The default material of the settings on both axes, the span current.
  EXPECT_EQ(b4->GetMemberXYSpan(true, 1)->materialData()->spanMaterialType(), smt_Steel);
  for (int i = 1; i <= b4->GetNumberOfMemberXYSpans(false); ++i)
    EXPECT_EQ(b4->GetMemberXYSpan(false, i)->materialData()->spanMaterialType(), smt_Steel);
  EXPECT_EQ(b4->currentMemberSpan(), b4->GetMemberXYSpan(true, 1));
  EXPECT_FALSE(b4->restraintData()->isDefined());
  EXPECT_EQ(model->lastMember(), b4);

  Undo().Undo(road->model());
  EXPECT_TRUE(b4->BM_lengthXAxis().trimmed().isEmpty());
  // Undo removes the span itself as well as the text, so the mark is empty again and not left with
  // a span of no length.
  EXPECT_EQ(b4->GetNumberOfMemberXYSpans(true), 0);
  Undo().Redo(road->model());
  EXPECT_EQ(Spans(*b4), std::vector<double>{4200});
}

TEST_F(SpanGeometryRulesTest, AMarkThatCopiesMaterialTakesTheLastMarksSpanForEachOfItsSpans) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"));
  // Concrete differs from the steel that a new mark takes from the settings, so finding it on B4
  // shows that it came from B1.
  b1->GetMemberXYSpan(true, 1)->materialData()->setSpanMaterialType(smt_Concrete);
  model->setLastMember(b1);
  VeskCompMemberClass* b4 = AddEmptyB4();
  b4->compData.CopyMaterial = true;
  Rules().ApplySpanText(true, QStringLiteral("3@1000"));
  ASSERT_EQ(b4->GetNumberOfMemberXYSpans(true), 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(b4->GetMemberXYSpan(true, i)->materialData()->spanMaterialType(), smt_Concrete);
  // Applying the text makes B4 the last mark in its turn, so it replaces B1 as the source for the
  // next mark that copies.
  EXPECT_EQ(model->lastMember(), b4);
}

TEST_F(SpanGeometryRulesTest, TypedSpanTexts) {
  using Exit = VeskCompSpanGeometryRules::Exit;
  const MemberSupportTypeSet P = mst_Pin, F = mst_Fixed, O = mst_Free;
  // Each row starts again from a mark of "4200" on two pins. Supports number one more than spans,
  // so 9@450 has ten. A minus sign gives a free end and is not kept in the length: "-3000" is a
  // span of 3000 free at its first support, while after R the first support is fixed and the
  // second is free. The limit itself is allowed: 200000 is applied and 200001 refused.
  const struct {
    const char* typed;
    bool validWhileTyping;
    Exit onLeaving;
    std::vector<double> spans;  // after leaving, from "4200"
    std::vector<MemberSupportTypeSet> supports;
  } cases[] = {
      {"10@1000", false, Exit::Refused, {4200}, {P, P}},  // ten spans: one too many
      {"9@450", true, Exit::Applied, std::vector<double>(9, 450), std::vector<MemberSupportTypeSet>(10, P)},
      {"R -3000", true, Exit::Applied, {3000}, {F, O}},
      {"-3000", true, Exit::Applied, {3000}, {O, P}},
      {"4200 ", true, Exit::Unchanged, {4200}, {P, P}},
      {"1e308", false, Exit::Refused, {4200}, {P, P}},
      {"200001", false, Exit::Refused, {4200}, {P, P}},
      {"200000", true, Exit::Applied, {200000}, {P, P}},
      {"abc", false, Exit::Refused, {4200}, {P, P}},
      {"  ", false, Exit::Refused, {4200}, {P, P}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    VeskCompMemberClass* b4 = AddEmptyB4();
    b4->setMarkName(QString::fromLatin1(c.typed));  // one mark a case
    // Commands of the case before are dropped, so the count taken below belongs to this mark.
    Undo().Clear();
    auto rules = Rules();
    // This gives the row its starting state. A refused text must leave this 4200 standing, and
    // "4200 " counts as unchanged because it differs by a blank alone.
    ASSERT_EQ(rules.LeaveSpanBox(true, QStringLiteral("4200"), nullptr), Exit::Applied);
    const int commands = Undo().undoCount();
    EXPECT_EQ(rules.ValidEntry(true, QString::fromLatin1(c.typed)), c.validWhileTyping);
    QString message;
    EXPECT_EQ(rules.LeaveSpanBox(true, QString::fromLatin1(c.typed), &message), c.onLeaving);
    const QString typed = QString::fromLatin1(c.typed);
    // A shortcut that fits this table: an "e" or a leading 2 marks the rows over the limit, 1e308
    // and 200001. 200000 also starts with 2, but it is applied, so the message test below takes
    // its first branch. A new refused row with either feature would be expected to give the limit
    // message.
    const bool beyond = typed.contains(QLatin1Char('e')) || typed.startsWith(QLatin1Char('2'));
    EXPECT_EQ(message, c.onLeaving != Exit::Refused ? QString()
                       : beyond                     ? VeskCompSpanGeometryRules::SpanLimitMessage()
                                                    : VeskCompSpanGeometryRules::SpanTextMessage(true, typed));
    EXPECT_EQ(Undo().undoCount(), commands + (c.onLeaving == Exit::Applied ? 1 : 0));
    // An applied text is stored trimmed but otherwise as typed, so "R -3000" keeps its letter and
    // sign.
    EXPECT_EQ(b4->BM_lengthXAxis(), c.onLeaving == Exit::Applied ? QString::fromLatin1(c.typed).trimmed()
                                                                  : QStringLiteral("4200"));
    EXPECT_EQ(Spans(*b4), c.spans);
    EXPECT_EQ(Supports(*b4), c.supports);
  }
  // The messages as the user reads them, the limit's in its two lines.
  EXPECT_EQ(VeskCompSpanGeometryRules::SpanLimitMessage(),
            QStringLiteral("One of the spans is greater then the maximum allowable span of 200000.\r\n"
                           "Reduce this spans before continuing."));
  EXPECT_EQ(VeskCompSpanGeometryRules::SpanTextMessage(false, QStringLiteral(" ")),
            QStringLiteral("Y-axis Span string is empty."));
  EXPECT_TRUE(VeskCompSpanGeometryRules::SpanTextMessage(true, QStringLiteral("abc"))
                  .startsWith(QStringLiteral("X-axis Span string \"abc\" is not valid.\r\n")));
  // Letter case alone is no change.
  VeskCompMemberClass* b4 = AddEmptyB4();
  auto rules = Rules();
  rules.ApplySpanText(true, QStringLiteral("R 3000"));
  const int commands = Undo().undoCount();
  EXPECT_EQ(rules.LeaveSpanBox(true, QStringLiteral("r 3000"), nullptr), Exit::Unchanged);
  EXPECT_EQ(Undo().undoCount(), commands);
  // The stored text keeps its capital R, as an unchanged entry does not overwrite it.
  EXPECT_EQ(b4->BM_lengthXAxis(), QStringLiteral("R 3000"));
}

TEST_F(SpanGeometryRulesTest, SwitchingApplySameSpanOffCopiesTheXTextAsASecondCommand) {
  VeskCompMemberClass* b4 = AddEmptyB4();
  auto rules = Rules();
  rules.ApplySpanText(true, QStringLiteral("3000 3000"));
  // The switch must be on before it can be turned off, whatever state a new mark starts in. This
  // may add commands, so the count is taken after it.
  if (!b4->applySameSpan()) {
    QString y = QStringLiteral("6000");
    rules.SetApplySameSpan(true, y);
  }
  ASSERT_TRUE(b4->applySameSpan());
  const int before = Undo().undoCount();
  QString yBox;
  rules.SetApplySameSpan(false, yBox);
  // The box text is passed by reference, and the rules fill it with the copied X text for the
  // caller to show.
  EXPECT_EQ(yBox, QStringLiteral("3000 3000"));
  EXPECT_EQ(b4->BM_lengthYAxis(), QStringLiteral("3000 3000"));
  EXPECT_EQ(Spans(*b4, false), (std::vector<double>{3000, 3000}));
  ASSERT_EQ(Undo().undoCount(), before + 2);
  // The Y text lies on top of the switch, so the first Undo takes back the text.
  EXPECT_EQ(static_cast<const VeskEditCommand*>(Undo().UndoTop())->p_EditType, uret_lengthYAxis);
}

TEST_F(SpanGeometryRulesTest, BeamOrColumnIsOneCommandAndAsksForTheMaterialsToBeChecked) {
  VeskCompMemberClass* b4 = AddEmptyB4();
  auto rules = Rules();
  rules.ApplySpanText(true, QStringLiteral("3000"));
  // Cleared after the span text is applied, so that finding it set below can be put down to
  // SetIsColumn.
  b4->compData.ValidateMaterials = false;
  const int before = Undo().undoCount();
  rules.SetIsColumn(true);
  EXPECT_TRUE(b4->isColumn());
  EXPECT_TRUE(b4->compData.ValidateMaterials);
  ASSERT_EQ(Undo().undoCount(), before + 1);
  Undo().Undo(road->model());
  EXPECT_FALSE(b4->isColumn());
}

TEST_F(SpanGeometryRulesTest, SpinClicksAndTypingMakeOneSpacingCommandPerVisit) {
  VeskCompMemberClass* b4 = AddEmptyB4();
  auto rules = Rules();
  rules.EnterSpacing();
  for (int mm : {50, 100, 150}) rules.StepSpacing(mm);
  EXPECT_EQ(b4->spacing(), 150);  // the member follows each click
  EXPECT_EQ(Undo().undoCount(), 0);
  EXPECT_TRUE(rules.LeaveSpacing(150));
  ASSERT_EQ(Undo().undoCount(), 1);
  // Clicked away and back: no change, no command.
  rules.EnterSpacing();
  rules.StepSpacing(200);
  // The visit began at 150 and ends at 150, so nothing is recorded, though the member stood at 200
  // in between. Leaving also puts the member back to 150.
  EXPECT_FALSE(rules.LeaveSpacing(150));
  EXPECT_EQ(Undo().undoCount(), 1);
  EXPECT_EQ(b4->spacing(), 150);
  Undo().Undo(road->model());
  // Undo goes to 0, the value before the visit, and not to 100, the click before the last.
  EXPECT_EQ(b4->spacing(), 0);
  Undo().Redo(road->model());
  EXPECT_EQ(b4->spacing(), 150);
  // Typed and left.
  rules.EnterSpacing();
  // No StepSpacing came first: the value handed over on leaving is enough to set the member and
  // record the command.
  EXPECT_TRUE(rules.LeaveSpacing(600));
  Undo().Undo(road->model());
  EXPECT_EQ(b4->spacing(), 150);
}

TEST_F(SpanGeometryRulesTest, OnlyAFinitePitchWithinSixtyDegreesIsSet) {
  using Exit = VeskCompSpanGeometryRules::Exit;
  VeskCompMemberClass* b4 = AddEmptyB4();
  auto rules = Rules();
  // The rows run in order on one mark, so a refused or unchanged row expects the pitch left by the
  // row before. 59.9999995 is within 0.0000005 of 60 and counts as the same pitch, which stays
  // exactly 60. "nan" needs a check of its own, since it compares neither below -60 nor above 60.
  const struct {
    const char* text;
    Exit exit;
    double pitch;
  } cases[] = {
      {"60", Exit::Applied, 60},      {"59.9999995", Exit::Unchanged, 60}, {"60.5", Exit::Refused, 60},
      {"nan", Exit::Refused, 60},     {"-inf", Exit::Refused, 60},         {"abc", Exit::Refused, 60},
      {"-60", Exit::Applied, -60},    {"-60.5", Exit::Refused, -60},       {"12.5", Exit::Applied, 12.5},
  };
  for (const auto& c : cases) {
    QString message;
    EXPECT_EQ(rules.LeavePitch(QString::fromLatin1(c.text), &message), c.exit) << c.text;
    EXPECT_EQ(message, c.exit == Exit::Refused ? QStringLiteral("Pitch value must be between -60 and 60 degrees.")
                                               : QString())
        << c.text;
    EXPECT_EQ(b4->pitch(), c.pitch) << c.text;
    EXPECT_TRUE(std::isfinite(b4->pitch()));
  }
  // The three applied rows, 60, -60 and 12.5, make one command each.
  EXPECT_EQ(Undo().undoCount(), 3);
}

TEST_F(SpanGeometryRulesTest, InputCheckCodesPointToTheirBox) {
  AddEmptyB4();
  auto rules = Rules();
  using Focus = VeskCompSpanGeometryRules::Focus;
  auto codes = [](std::initializer_list<int> list) {
    VeskInputCheckSet set;
    for (int c : list) set.Include(c);
    return set;
  };
  EXPECT_EQ(rules.FocusFor(codes({0})), Focus::XAxis);
  // With several codes the lowest one here decides: 0 before 1, and 1 before 4 further down. An
  // empty set falls back to the X box.
  EXPECT_EQ(rules.FocusFor(codes({0, 1})), Focus::XAxis);
  EXPECT_EQ(rules.FocusFor(codes({1})), Focus::YAxis);
  EXPECT_EQ(rules.FocusFor(codes({4})), Focus::Spacing);
  EXPECT_EQ(rules.FocusFor(codes({1, 4})), Focus::YAxis);
  EXPECT_EQ(rules.FocusFor(codes({})), Focus::XAxis);
  Mark(QStringLiteral("B4"))->setMemberType(mt_CompFrame);
  // The same code 0 gave the X box above; once the mark is a frame there is no box to point to.
  EXPECT_EQ(rules.FocusFor(codes({0})), Focus::None);
}

TEST_F(SpanGeometryRulesTest, OnlyAnExistingFrameModelFileIsHandedToTheDesktop) {
  VeskCompMemberClass* frame = AddEmptyB4();
  frame->setMemberType(mt_CompFrame);
  VeskCompFrameModelClass* fm = model->CreateAndAddFrameModel(fmt_MultiFrame);
  ASSERT_TRUE(fm);
  frame->setFrameModel(fm);
  QTemporaryDir dir;
  const QString script = dir.filePath(QStringLiteral("run.sh"));
  // A folder whose name has the right ending, so a test of the name alone would let it through.
  const QString folder = dir.filePath(QStringLiteral("frame.TXT"));
  const QString text = dir.filePath(QStringLiteral("portal.txt"));
  for (const QString& f : {script, text}) {
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x\n");
  }
  ASSERT_TRUE(QDir().mkdir(folder));
  // In place before the first ViewSourceFile, as otherwise an accepted file would open in a real
  // program on the machine running the test.
  SourceFileOpenRecorder desktop;
  auto rules = Rules();
  const struct {
    QString file;
    QString message;
  } cases[] = {
      {script, QStringLiteral("Source file ") + script + QStringLiteral(" is not a frame model file (*.TXT).")},
      {folder, QStringLiteral("Source file ") + folder + QStringLiteral(" is not a frame model file (*.TXT).")},
      {dir.filePath(QStringLiteral("gone.TXT")),
       QStringLiteral("Source file ") + dir.filePath(QStringLiteral("gone.TXT")) + QStringLiteral(" does not exists.")},
      {QString(), QStringLiteral("Source file  does not exists.")},
  };
  for (const auto& c : cases) {
    fm->setSourceFile(c.file);
    QString message;
    EXPECT_FALSE(rules.ViewSourceFile(&message)) << c.file.toStdString();
    EXPECT_EQ(message, c.message);
  }
  EXPECT_TRUE(desktop.opened.isEmpty());
  // The lower-case ending .txt is accepted for *.TXT, so letter case does not count.
  fm->setSourceFile(text);
  EXPECT_TRUE(rules.ViewSourceFile(nullptr));
  EXPECT_EQ(desktop.opened, QStringList{QFileInfo(text).absoluteFilePath()});
  // A MicroStran model reads ".ARC" files only.
  fm->setModelType(fmt_MicroStran);
  QString message;
  EXPECT_FALSE(rules.ViewSourceFile(&message));
  // The path is still portal.txt, which was opened a moment ago. Changing the model type alone
  // makes it refused, and the count stays at the one earlier opening.
  EXPECT_EQ(desktop.opened.size(), 1);
}

}  // namespace

#include "test_span_geometry_rules.moc"
