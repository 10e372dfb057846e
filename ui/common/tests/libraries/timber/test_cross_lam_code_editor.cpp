// The cross-laminated panel dialog and its layer editor on a material built
// in code: layer names, the three-layer rule, the values of the method the
// panel holds, the caption, and the grids after a layer editor's Cancel.
#include <QApplication>

#include "ModalCloser.h"
#include "TimberCodeTestSupport.h"
#include "TimberCrossLamResults.h"
#include "VeskCellGrid.h"
#include "VeskRename.h"
#include "VeskTimberCrossLamCodeEditor.h"
#include "VeskTimberCrossLamCodeGridFrame.h"
#include "VeskTimberCrossLamCodeLayerEditor.h"
#include "WidgetTestApp.h"

namespace {

class CrossLamCodeEditorTest : public TimberCodeTest {
 protected:
  std::unique_ptr<TFormVeskTimberCrossLamCodeEditor> Open(TimberMaterialClass* m) {
    return OpenCodeDialog<TFormVeskTimberCrossLamCodeEditor>(m, dmt_LimitState);
  }
  TimberCrossLamCodeClass* Panel(TimberMaterialClass* m) {
    return static_cast<TimberCrossLamCodeClass*>(m->GetCode(1));
  }
  // The layer editor of row 0, driven by the action, closed by its end.
  void InLayerEditor(TFormVeskTimberCrossLamCodeEditor& d,
                     std::function<void(TFormVeskTimberCrossLamCodeLayerEditor*)> action) {
    WhenDialogAppears<TFormVeskTimberCrossLamCodeLayerEditor>(action);
    static_cast<TFrameVeskTimberCrossLamCodeGrid*>(d.activeCodeFrame())->EditLayers(0);
  }
  static QString Cell(TFrameVeskTimberManufacturedCodeEditor* f, int column) {
    return f->StringGrid->CellText(0, TFrameVeskTimberManufacturedCodeEditor::GridColumn(column));
  }
  static QStringList LayerNames(const TimberCrossLamCodeClass* panel) {
    QStringList names;
    for (int i = 1; i <= panel->numberOfLayers(); ++i) names << panel->GetLayer(i)->name();
    return names;
  }
};

TEST_F(CrossLamCodeEditorTest, LayerNamesTakeTheSmallestFreeNumber) {
  TimberMaterialClass* m = CrossLamMaterial(0);
  auto d = Open(m);
  TimberCrossLamCodeClass* panel = Panel(m);
  InLayerEditor(*d, [&](TFormVeskTimberCrossLamCodeLayerEditor* e) {
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Timber cross lam code layer editor"));
    EXPECT_FALSE(e->btnCopy->isEnabled()) << "no layer yet";
    e->btnAdd->click();
    e->btnAdd->click();
    EXPECT_EQ(LayerNames(panel), QStringList({"Layer 1", "Layer 2"}));
    SaveReviewShot(e, "cross_lam_layer_editor");
    e->btnCopy->click();  // Layer 2 is selected
    EXPECT_EQ(LayerNames(panel).last(), QStringLiteral("Layer 2 1"));
    // Up is off on the first layer and Down on the last; a move renumbers.
    EXPECT_FALSE(e->btnMoveDown->isEnabled());
    e->btnMoveUp->click();
    EXPECT_EQ(LayerNames(panel), QStringList({"Layer 1", "Layer 2 1", "Layer 2"}));
    EXPECT_EQ(e->StringGrid->currentRow(), 1) << "the selection follows the layer";
    EXPECT_EQ(e->StringGrid->CellText(1, 0), QStringLiteral("2"));
    e->StringGrid->SelectCell(0, 1);
    EXPECT_FALSE(e->btnMoveUp->isEnabled());
    e->btnDelete->click();
    e->btnAdd->click();
    EXPECT_EQ(LayerNames(panel), QStringList({"Layer 2 1", "Layer 2", "Layer 1"}));
    // Renaming to another layer's name is refused; its own name is kept.
    e->StringGrid->CommitFromEditor(e->StringGrid->model()->index(0, 1), QStringLiteral("Layer 1"), -1);
    EXPECT_EQ(panel->GetLayer(1)->name(), QStringLiteral("Layer 2 1"));
    // The methods in alphabetical order, each item carrying its method.
    EXPECT_EQ(e->cbCrossLamPNMethod->itemText(0), QStringLiteral("Gamma method"));
    EXPECT_EQ(e->cbCrossLamPNMethod->itemText(3), QStringLiteral("Timoshenko Method"));
    EXPECT_EQ(e->cbCrossLamPAMethod->itemText(0), QStringLiteral("K method"));
    EXPECT_EQ(e->cbCrossLamPAMethod->itemData(1).toInt(), int(clpamt_Simple));
    e->btnCancel->click();
  });
  EXPECT_EQ(Panel(m)->numberOfLayers(), 0) << "Cancel put the panel back";
  // Without layers nothing is worked out.
  EXPECT_EQ(Cell(d->activeCodeFrame(), 4), QStringLiteral("0"));
  EXPECT_EQ(Cell(d->activeCodeFrame(), 7), QStringLiteral("not checked"));
}

TEST_F(CrossLamCodeEditorTest, OkWithTwoLayersNamesTheThreeLayerRule) {
  TimberMaterialClass* m = CrossLamMaterial(2);
  auto d = Open(m);
  QStringList shown;
  InLayerEditor(*d, [&](TFormVeskTimberCrossLamCodeLayerEditor* e) {
    VeskHeadlessMessages().clear();
    VeskHeadlessMessages().queueAnswer(false);
    VeskHeadlessMessages().queueAnswer(false);
    e->btnOK->click();
    shown = Shown();
    EXPECT_TRUE(e->isVisible());
    e->btnCancel->click();
  });
  ASSERT_EQ(shown.size(), 2);
  EXPECT_TRUE(shown[0].endsWith(QStringLiteral("Cross lam must have at least 3 layers."))) << shown[0].toStdString();
  EXPECT_EQ(shown[1], QStringLiteral("Do you want to close this editor anyway?"));
}

TEST_F(CrossLamCodeEditorTest, TheGridShowsTheStiffnessOfThePanelsOwnMethodAndTheCaptionNamesIt) {
  TimberMaterialClass* m = CrossLamMaterial(3);
  Panel(m)->setPNMethodType(clpnmt_Gamma);
  Panel(m)->setPAMethodType(clpamt_K);
  // The library's own figures for this panel by each method.
  auto expected = [&](CrossLamPNMethodTypeSet method) {
    TimberCrossLamResultsClass r(nullptr);
    Panel(m)->CalculateProperties(method, r, Panel(m)->width(), Panel(m)->baseLength());
    return QString::number(r.EI_xx_u(), 'f', 2);
  };
  const QString gamma = expected(clpnmt_Gamma);
  const QString sam = expected(clpnmt_SAM);
  ASSERT_NE(gamma, sam) << "the two methods must differ for the test to tell them apart";
  auto d = Open(m);
  EXPECT_EQ(d->windowTitle(),
            QStringLiteral(" Timber cross lam properties editor (X axis - Gamma | Y axis - K Factor)"));
  // A changed length is worked out with the panel's method.
  TVeskCellGrid* g = d->FrameCodesLS->StringGrid;
  g->CommitFromEditor(g->model()->index(0, TFrameVeskTimberManufacturedCodeEditor::GridColumn(2)),
                      QStringLiteral("6000.5"), -1);
  g->CommitFromEditor(g->model()->index(0, TFrameVeskTimberManufacturedCodeEditor::GridColumn(2)),
                      QStringLiteral("6000"), -1);
  EXPECT_EQ(Cell(d->FrameCodesLS, 7), gamma);
  InLayerEditor(*d, [&](TFormVeskTimberCrossLamCodeLayerEditor* e) {
    e->cbCrossLamPNMethod->setCurrentIndex(e->cbCrossLamPNMethod->findData(int(clpnmt_SAM)));
    emit e->cbCrossLamPNMethod->activated(e->cbCrossLamPNMethod->currentIndex());
    e->btnOK->click();
  });
  EXPECT_EQ(Panel(m)->PNMethodType(), clpnmt_SAM);
  SaveReviewShot(d.get(), "cross_lam_code_editor");
  EXPECT_EQ(Cell(d->FrameCodesLS, 7), sam);
  EXPECT_EQ(d->windowTitle(),
            QStringLiteral(" Timber cross lam properties editor (X axis - Shear Analogy | Y axis - K Factor)"));
  // The width refused with the panel grid's message (it ends in a blank).
  EXPECT_EQ(
      VeskManufacturedCodeRules::CheckCodeCell(VeskCodeGridKind::cgk_CrossLam, 1, QStringLiteral("0"), m, Panel(m))
          .message,
      QStringLiteral("The value entered must be greater than 0. "));
}

TEST_F(CrossLamCodeEditorTest, DeleteThenACancelledLayerEditorLeavesTheGridsOnLiveCodes) {
  TimberMaterialClass* m = CrossLamMaterial(3);
  TimberCrossLamCodeClass* second = m->CreateAndAddCrossLamCode();
  Panel(m)->PastePropertiesTo(second, false);
  second->setName(QStringLiteral("CLT2"));
  second->FixUp();
  auto d = Open(m);
  d->pcMain->setCurrentWidget(d->TabSheetWorkingStress);
  d->FrameCodesWS->DeleteCode();
  ASSERT_EQ(m->numberOfCodes(), 1);
  EXPECT_EQ(d->FrameCodesWS->materialCode, m->GetCode(1)) << "never the freed code";
  InLayerEditor(*d, [&](TFormVeskTimberCrossLamCodeLayerEditor* e) {
    e->btnAdd->click();
    e->btnCancel->click();
  });
  // Every code object was replaced: the frames hold the new ones.
  EXPECT_EQ(d->FrameCodesWS->materialCode, m->GetCode(1));
  EXPECT_EQ(Panel(m)->numberOfLayers(), 3);
  d->pcMain->setCurrentWidget(d->TabSheetLimitState);
  EXPECT_EQ(d->FrameCodesLS->materialCode, m->GetCode(1));
  d->FrameCodesLS->SortCodes(1);
  WhenDialogAppears<TFormVeskRename>([](TFormVeskRename* r) { r->btnCancel->click(); });
  d->FrameCodesLS->AddCode(true);  // the name dialog cancelled: no code
  TVeskCellGrid* g = d->FrameCodesLS->StringGrid;
  g->CommitFromEditor(g->model()->index(0, TFrameVeskTimberManufacturedCodeEditor::GridColumn(1)),
                      QStringLiteral("1200"), -1);
  EXPECT_DOUBLE_EQ(Panel(m)->width(), 1200);
  EXPECT_EQ(Cell(d->FrameCodesLS, 4), QStringLiteral("3"));
}

}  // namespace
