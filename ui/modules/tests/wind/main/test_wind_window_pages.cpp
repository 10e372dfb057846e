// The wind window at 1280 x 1024 on a job of the job road: the Roof,
// Results and Wind bay pages with every caption and value whole, and the
// views page drawn only while it is the open page, after an edit and an
// Undo too.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>

#include "VeskSystemData.h"
#include "ViviDaviBay.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviBuildingLevelData.h"
#include "ViviDaviInputEditor.h"
#include "ViviDaviMain.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviTerrainData.h"
#include "ViviDaviViewsPage.h"
#include "WindWindowTestSupport.h"

namespace {

using namespace wind_window_test;

// The shown widgets under root whose text does not fit them or that stand
// partly outside what their parents show, each named with its text.
QStringList CutWidgets(QWidget* root) {
  QStringList cut;
  const auto outside = [root](QWidget* w) {
    QRect shown(w->mapTo(root, QPoint(0, 0)), w->size());
    const QRect whole = shown;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
      shown &= QRect(p->mapTo(root, QPoint(0, 0)), p->size());
      if (p == root) break;
    }
    return shown != whole;
  };
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(root) || w->size().isEmpty()) continue;
    // What scrolls is meant to be partly out of sight.
    bool scrolled = false;
    for (QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
      scrolled = scrolled || qobject_cast<QScrollArea*>(p);
    if (scrolled) continue;
    const QFontMetrics fm(w->font());
    QString text;
    bool fits = true;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      text = l->text();
      if (text.isEmpty()) continue;
      fits = l->wordWrap() ? l->height() >= l->heightForWidth(l->width()) : l->width() >= l->sizeHint().width();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      text = b->text();
      if (text.isEmpty()) continue;
      fits = b->width() >= b->sizeHint().width();
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      text = e->text();
      if (text.isEmpty() || qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<QSpinBox*>(e->parentWidget()))
        continue;
      const int frame = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
      fits = fm.horizontalAdvance(text) <= e->width() - 2 * frame - 4;
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      text = c->currentText();
      if (text.isEmpty()) continue;
      QStyleOptionComboBox opt;
      opt.initFrom(c);
      opt.editable = c->isEditable();
      opt.currentText = text;
      const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
      fits = fm.horizontalAdvance(text) <= field.width();
    } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
      text = s->text();
      fits = s->width() >= s->minimumSizeHint().width();
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      text = g->title();
      if (text.isEmpty()) continue;
      fits = g->width() >= fm.horizontalAdvance(text) + 8;
    } else {
      continue;
    }
    if (!fits || outside(w)) cut << w->metaObject()->className() + QStringLiteral(" '") + text + u'\'';
  }
  return cut;
}

class WindWindowPagesTest : public WindMainWindowFixture {
 protected:
  void SetUp() override {
    WindMainWindowFixture::SetUp();
    // The A2/TC2 shed, 20 x 10 m, eaves 6 m, roofs of 20 and 22.5 degrees
    // hipped at B, with its outstands and a bay.
    mark->setRegionType(rgt_A2);
    mark->terraindData()->setCategory(2);
    mark->buildingData()->setLength(20000);
    mark->buildingData()->setWidth(10000);
    mark->buildingData()->GetLevelData(1)->setHeight(6000);
    ViviDaviRoofDataClass& roof = *mark->roofData();
    roof.setRoofBType(rt_Hip);
    roof.WallData(wt_A)->setPitch(20);
    roof.WallData(wt_B)->setPitch(22.5);
    roof.WallData(wt_C)->setPitch(22.5);
    for (WallTypeSet w : {wt_A, wt_B, wt_C, wt_D}) {
      roof.WallData(w)->setCantilever(600);
      roof.WallData(w)->setOverhang(450);
    }
    ViviDaviBayClass* bay = mark->bayCollectionV()->CreateAndAddWindBay();
    bay->setName(QStringLiteral("G1"));
    bay->setDistance(6000);
  }
  // At the screen's 1280 x 1024.
  TFormViviDaviMain& Window() { return WindMainWindowFixture::Window(QSize(1280, 1024), true); }
  void Settle() {
    window->windEditor()->FlushTimers();
    QCoreApplication::processEvents();
  }
};

TEST_F(WindWindowPagesTest, TheRoofResultsAndBayPagesReadWholeAtTheScreensSize) {
  TFormViviDaviMain& w = Window();
  TFrameViviDaviInputEditor& e = *w.windEditor();
  ASSERT_EQ(w.size(), QSize(1280, 1024));
  e.pcEnclosed->setCurrentIndex(1);
  Settle();
  SaveReviewShot(&w, "wind_window_roof_page");
  EXPECT_EQ(e.Entry(QStringLiteral("ebPitchA"))->text(), QStringLiteral("20.00"));
  EXPECT_EQ(e.Entry(QStringLiteral("ebPitchB"))->text(), QStringLiteral("22.50"));
  EXPECT_EQ(e.lblARIStrengthLevel->text(), QStringLiteral("IL2, 50 years"));
  EXPECT_EQ(CutWidgets(e.pcEnclosed->currentWidget()).join(u'|').toStdString(), "");
  EXPECT_EQ(CutWidgets(&e).join(u'|').toStdString(), "");

  e.pcRight->setCurrentWidget(e.tsResults);
  Settle();
  SaveReviewShot(&w, "wind_window_results_page");
  EXPECT_FALSE(e.FrameViews->isVisible()) << "the views page stays under the open page";
  EXPECT_EQ(CutWidgets(e.tsResults).join(u'|').toStdString(), "");

  e.pcRight->setCurrentWidget(e.tsWindBay);
  e.chbShowRackingForce->setChecked(true);
  Settle();
  SaveReviewShot(&w, "wind_window_bay_page");
  EXPECT_FALSE(e.FrameViews->isVisible());
  EXPECT_EQ(CutWidgets(e.tsWindBay).join(u'|').toStdString(), "");
}

// Every calculation showed the views page by hand: over the Results and
// Wind bay pages after an edit and after its Undo.
TEST_F(WindWindowPagesTest, AnEditAndItsUndoLeaveTheOpenPageOnTop) {
  TFormViviDaviMain& w = Window();
  TFrameViviDaviInputEditor& e = *w.windEditor();
  for (QWidget* page : {e.tsResults, e.tsWindBay}) {
    e.pcRight->setCurrentWidget(page);
    Settle();
    QLineEdit* length = e.Entry(QStringLiteral("ebLength"));
    length->setFocus();
    length->setText(QStringLiteral("24000"));
    e.ebExit(length);
    Settle();
    ASSERT_DOUBLE_EQ(mark->buildingData()->length(), 24000);
    EXPECT_FALSE(e.FrameViews->isVisible());
    EXPECT_TRUE(page->isVisible());
    VeskModuleUndoController().Undo(road->model());
    e.DoOnUndoRedo();
    Settle();
    ASSERT_DOUBLE_EQ(mark->buildingData()->length(), 20000);
    EXPECT_FALSE(e.FrameViews->isVisible());
    EXPECT_TRUE(page->isVisible());
  }
  // The views page itself shows its drawings.
  e.pcRight->setCurrentWidget(e.FrameViews);
  Settle();
  EXPECT_TRUE(e.FrameViews->pcViews->isVisible());
}

}  // namespace
