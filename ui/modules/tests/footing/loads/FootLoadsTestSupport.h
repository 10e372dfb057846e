#pragma once
// A job of calculated beams with a footing model beside it, for the load
// dialogs of the footing: "B1" 5 kN/m over 4 m on pins (R = wL/2 = 10 kN at
// each support, working-stress combination 1 at 1.0 G), "B2" 8 kN/m over
// 4 m + 4 m (three supports, offered as calculated), and footing "F1" with one load group that is
// its current group.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "../../../../../beamcolumn/tests/support/CompTestJob.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuSoilStrataData.h"
#include "ModalCloser.h"
#include "MouseChoices.h"
#include "VeskCellGrid.h"
#include "VeskInputEditorCore.h"
#include "VeskMessages.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"
#include "WidgetTestApp.h"

namespace foot_loads_test {

class FootLoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterFootingClasses();
    messagesBefore = InstallVeskMessageService(&messages);
    job.AddBeam(QStringLiteral("B1"), QStringLiteral("4000"), 5);
    job.AddBeam(QStringLiteral("B2"), QStringLiteral("4000 4000"), 8);
    job.CalculateAll();
    // The two-span beam is held by its check here; its results are not
    // needed, only that it is offered.
    job.Beam(2)->setCalculationStatus(cst_CalculationPass);
    auto owned = std::make_unique<DodeDizuModelClass>(job.model.get());
    foot = owned.get();
    job.model->setModuleModel(jm_Foot, std::move(owned));
    job.model->setCurrentModel(foot);
    foot->soilStrataData()->CreateDefaultData();
    foot->setMarkDesignMethod(dmt_PermissibleStress);
    footing = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
    footing->setMarkName(QStringLiteral("F1"));
    foot->setCurrentMember(footing);
    DodeDizuLoadCollectionClass* g = footing->CreateAndAddLoadCollection();
    g->setName(QStringLiteral("Load group 1"));
    footing->setCurrentLoadCollection(g);
    settings().systemData.ConfirmToDelete = true;
    VeskModuleUndoController().Clear();
  }
  void TearDown() override {
    VeskModuleUndoController().Clear();
    InstallVeskMessageService(messagesBefore);
  }

  VeskSystemDataClass& settings() { return job.settings; }
  DodeDizuMemberClass* F1() const { return static_cast<DodeDizuMemberClass*>(foot->GetMemberByMarkName("F1")); }
  DodeDizuLoadCollectionClass* group() const { return F1()->currentLoadCollection(); }
  // The mark as its snapshot writes it.
  QByteArray Bytes() const {
    VeskMemoryStream s;
    F1()->SaveIt(s);
    return s.data().left(s.size());
  }
  // The mark as the model file writes it.
  QString Text() const {
    VeskXMLWriter w;
    F1()->SaveToXML(w);
    return w.text();
  }

  static QModelIndex At(TVeskCellGrid* g, int row, int column) { return g->model()->index(row, column); }
  static void Click(TVeskCellGrid* g, int row, int column) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(At(g, row, column)).center());
  }
  // Types over a text cell and leaves it with Return, as a user does.
  static void Type(TVeskCellGrid* g, int row, int column, const QString& text) {
    g->SelectCell(row, column);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_F2);
    auto* edit = qobject_cast<QLineEdit*>(g->indexWidget(At(g, row, column)));
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    if (text.isEmpty())
      QTest::keyClick(edit, Qt::Key_Backspace);
    else
      QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    // A refusal reopens the editor: leave it as Escape does.
    g->CancelEditing();
  }
  // Picks an item of a drop-down cell as a user does: a click on the cell
  // opens its list, one on the item takes it.
  static void Pick(TVeskCellGrid* g, int row, int column, int item) {
    EXPECT_TRUE(ChooseInGridCellByMouse(g, row, column, item)) << "row " << row << ", column " << column;
  }

  comp_test_job::CompTestJob job{0, false};
  DodeDizuModelClass* foot = nullptr;
  DodeDizuMemberClass* footing = nullptr;
  VeskHeadlessMessageService messages;
  VeskMessageService* messagesBefore = nullptr;
};

}  // namespace foot_loads_test
