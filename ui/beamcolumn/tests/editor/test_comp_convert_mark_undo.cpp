// "Convert current mark" from the beam/column window's menu on the example
// job's B1 (4000 mm, G 2.0 and Q 1.5 kN/m, pinned at both ends) over the
// example libraries read from disk, designed by the real engine: each
// conversion is one step of the window's undo. The job saved after every
// step reads back in a new process as it was saved.
#include <QDirIterator>

#include "CompMarkFormsTestSupport.h"
#include "NewProcess.h"
#include "VeskCompFrameModel.h"
#include "VeskCompFrameModelEditor.h"
#include "VeskRename.h"
#include "VeskXMLWriter.h"

namespace {

using namespace comp_mark_forms_test;

// The saved copies, in the order they are made.
const char* const kConvertSteps[] = {"before", "frame", "undone", "redone", "renamed", "renamedUndone"};

// A mark as its job file holds it, and what a user sees of it.
QString ConvertedXml(VeskCompMemberClass& m) {
  VeskXMLWriter writer;
  m.SaveToXML(writer);
  return writer.text();
}
QString ConvertedSeen(const VeskCompModelClass& comp, const QString& mark) {
  const auto* m = dynamic_cast<const VeskCompMemberClass*>(comp.GetMemberByMarkName(mark));
  if (!m) return mark + QStringLiteral(" missing");
  const VeskObjectClass* fm = m->frameModel();
  return QStringLiteral("%1 kind %2 on %3, %4 loads, %5 spans, length %6")
      .arg(mark)
      .arg(int(m->memberType()))
      .arg(fm ? fm->name() : QStringLiteral("none"))
      .arg(m->memberLoadsX()->numberOfMemberLoads())
      .arg(m->numberOfMemberSpans())
      .arg(m->BM_lengthXAxis());
}

class CompConvertMarkUndoTest : public CompMarkFormsFixture {
 protected:
  void SetUp() override {
    CompMarkFormsFixture::SetUp();
    WorkAsAUserOnTheExampleLibraries();
    RegisterCompFrameModelEditor();
  }
  void TearDown() override {
    RegisterCompDialog(VeskCompDialogSet::FrameModelEditor, {});
    RegisterCompDialog(VeskCompDialogSet::FrameModels, {});
    CompMarkFormsFixture::TearDown();
  }
  VeskCompMemberClass* B1() const { return Mark(QStringLiteral("B1")); }
  // A command of the window's "Convert current mark" menu, as the menu
  // offers it.
  void Convert(const char* action) {
    window->UpdateCompMenuItems();
    QAction* a = window->CompAction(QLatin1String(action));
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->isEnabled()) << action;
    a->trigger();
  }
  // Designed as the window's Calculate does; its verdict.
  QString Design(VeskCompMemberClass& m) {
    ClearInputErrors();
    m.SetToCalculate();
    model->CalculateMember(nullptr, &m, true, true, Settings(), nullptr);
    return QStringLiteral("calculated %1 status %2").arg(m.calculated()).arg(int(m.calculationStatus()));
  }
  // The job saved, its files kept under the step's name.
  void Save(const char* step) {
    ASSERT_TRUE(road->SaveJob());
    const QString to = root.path() + u'/' + QLatin1String(step) + u'/';
    QDir().mkpath(to);
    for (QDirIterator it(jobs, QDir::Files); it.hasNext();) {
      const QString file = it.next();
      ASSERT_TRUE(QFile::copy(file, to + QFileInfo(file).fileName())) << file.toStdString();
    }
  }
};

TEST_F(CompConvertMarkUndoTest, EachConversionIsOneStepThatUndoAndRedoGiveBackWhole) {
  if (const QString folder = new_process::InNewProcess(); !folder.isEmpty()) {
    for (const char* step : kConvertSteps) {
      road->CloseJob(QString());
      settingsOf->setDataBaseSystemPath(folder + QStringLiteral("/Libraries"));
      settingsOf->SetLastFileData(folder + u'/' + QLatin1String(step) + u'/', QStringLiteral("Job"));
      road = std::make_unique<VeskJobRoadClass>(view, [this] { return settingsOf; }, work);
      ASSERT_TRUE(road->OpenLastJob(nullptr, true)) << step;
      auto* comp = dynamic_cast<VeskCompModelClass*>(road->model()->compModel());
      ASSERT_TRUE(comp);
      const QString mark = comp->GetMemberByMarkName(QStringLiteral("B5")) ? QStringLiteral("B5") : QStringLiteral("B1");
      auto* m = dynamic_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(mark));
      ASSERT_TRUE(m);
      new_process::Tell(QLatin1String(step), ConvertedSeen(*comp, mark));
      new_process::Tell(QLatin1String(step) + QStringLiteral("Xml"), ConvertedXml(*m));
    }
    return;
  }
  ASSERT_TRUE(OpenWindow() && B1());
  ASSERT_EQ(model->currentMember(), B1());
  VeskModuleUndoController().Clear();
  const QString designed = Design(*B1());
  ASSERT_TRUE(designed.startsWith(QStringLiteral("calculated 1"))) << designed.toStdString();
  const QString before = ConvertedSeen(*model, QStringLiteral("B1"));
  ASSERT_EQ(before, QStringLiteral("B1 kind %1 on none, 2 loads, 1 spans, length 4000").arg(int(mt_Comp)));
  const QString xmlBefore = ConvertedXml(*B1());
  Save("before");

  // "To comp frame mark": a model added in the frame model editor, OK.
  WhenDialogAppears<TFormVeskCompFrameModelEditor>([](TFormVeskCompFrameModelEditor* form) {
    form->btnAdd->click();
    form->btnOK->click();
  });
  Convert("ActionConvertToCompFrameMark");
  const QString frame = QStringLiteral("B1 kind %1 on MultiFrame model 1, 0 loads, 0 spans, length ").arg(int(mt_CompFrame));
  ASSERT_EQ(ConvertedSeen(*model, QStringLiteral("B1")), frame);
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 2) << "the editor's OK and the conversion";
  const QString xmlFrame = ConvertedXml(*B1());
  Save("frame");

  // Undo: the beam with its loads and span, designed as before; Redo: the
  // frame mark on its model again.
  UndoRedo(true);
  ASSERT_TRUE(B1());
  EXPECT_EQ(model->currentMember(), B1());
  EXPECT_EQ(ConvertedSeen(*model, QStringLiteral("B1")), before);
  EXPECT_EQ(ConvertedXml(*B1()).toStdString(), xmlBefore.toStdString());
  EXPECT_EQ(model->numberOfFrameModels(), 1) << "the editor's step stays";
  EXPECT_EQ(Design(*B1()), designed);
  Save("undone");
  UndoRedo(false);
  EXPECT_EQ(ConvertedSeen(*model, QStringLiteral("B1")), frame);
  EXPECT_EQ(ConvertedXml(*B1()).toStdString(), xmlFrame.toStdString());
  Save("redone");

  // "To comp mark" renames it: one step too, which Undo takes back whole.
  WhenDialogAppears<TFormVeskRename>([](TFormVeskRename* r) {
    r->ebName->setText(QStringLiteral("B5"));
    r->btnOK->click();
  });
  Convert("ActionConvertToCompMark");
  ASSERT_TRUE(Mark(QStringLiteral("B5")));
  EXPECT_FALSE(B1());
  const QString renamed = ConvertedSeen(*model, QStringLiteral("B5"));
  EXPECT_TRUE(renamed.startsWith(QStringLiteral("B5 kind %1 on none").arg(int(mt_Comp)))) << renamed.toStdString();
  const QString xmlRenamed = ConvertedXml(*Mark(QStringLiteral("B5")));
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 3);
  Save("renamed");
  UndoRedo(true);
  ASSERT_TRUE(B1());
  EXPECT_FALSE(Mark(QStringLiteral("B5")));
  EXPECT_EQ(model->currentMember(), B1());
  EXPECT_EQ(ConvertedSeen(*model, QStringLiteral("B1")), frame);
  EXPECT_EQ(ConvertedXml(*B1()).toStdString(), xmlFrame.toStdString());
  Save("renamedUndone");
  UndoRedo(false);
  ASSERT_TRUE(Mark(QStringLiteral("B5")));
  EXPECT_EQ(model->currentMember(), Mark(QStringLiteral("B5")));
  EXPECT_EQ(ConvertedXml(*Mark(QStringLiteral("B5"))).toStdString(), xmlRenamed.toStdString());
  // Two more Undos and the first conversion's: the beam as it was.
  for (int i = 0; i < 2; ++i) UndoRedo(true);
  EXPECT_EQ(ConvertedXml(*B1()).toStdString(), xmlBefore.toStdString());

  const QMap<QString, QString> told = new_process::RunInNewProcess(root.path());
  EXPECT_EQ(told.value(QStringLiteral("before")), before);
  EXPECT_EQ(told.value(QStringLiteral("frame")), frame);
  EXPECT_EQ(told.value(QStringLiteral("undone")), before);
  EXPECT_EQ(told.value(QStringLiteral("redone")), frame);
  EXPECT_EQ(told.value(QStringLiteral("renamed")), renamed);
  EXPECT_EQ(told.value(QStringLiteral("renamedUndone")), frame);
  const auto xml = [&told](const char* step) { return told.value(QLatin1String(step) + QStringLiteral("Xml")).toStdString(); };
  EXPECT_FALSE(xml("before").empty());
  EXPECT_EQ(xml("undone"), xml("before")) << "read back as the beam was";
  EXPECT_EQ(xml("redone"), xml("frame"));
  EXPECT_EQ(xml("renamedUndone"), xml("frame"));
}

}  // namespace
