// The wind model settings as a user drives them: the region list shows the
// stored region, and Cancel puts back the wind region with the job's own
// settings.
#include "VeskModelSystemData.h"
#include "ViviDaviModel.h"
#include "ViviDaviModelSystemData.h"
#include "ViviDaviModelSystemDataEditor.h"
#include "WindWindowTestSupport.h"

namespace {

// Opens the wind model settings editor on the fixture's job and drives its combo boxes as a user
// would. A choice goes into the model at once, so the tests check what closing makes of it: Cancel
// has to restore the stored values, and OK has to leave one undo step, or none if nothing changed.
// Open builds and initialises the form, and Choose imitates a pick from a list.
class WindModelSystemDataEditorTest : public wind_window_test::WindWindowFixture {
 protected:
  // The cast gives null if the wind model holds settings of another type, which the first test
  // asserts against.
  ViviDaviModelSystemDataClass* WindSettings() const {
    return dynamic_cast<ViviDaviModelSystemDataClass*>(wind->modelSystemData());
  }
  std::unique_ptr<TFormViviDaviModelSystemDataEditor> Open() {
    auto form = std::make_unique<TFormViviDaviModelSystemDataEditor>();
    form->InitialiseData(road->job(), road->model(), Settings());
    // Drops messages raised while opening, so that a test sees those of its own actions.
    VeskHeadlessMessages().clear();
    return form;
  }
  // Qt emits activated only when a user picks an item, not for setCurrentIndex, so the signal is
  // sent by hand to reach the editor's handler.
  static void Choose(QComboBox* box, const QString& text) {
    box->setCurrentIndex(box->findText(text));
    emit box->activated(box->currentIndex());
  }
};

TEST_F(WindModelSystemDataEditorTest, TheRegionListShowsTheStoredRegion) {
  ASSERT_NE(WindSettings(), nullptr);
  WindSettings()->setRegionType(rgt_WW);
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Wind model system data editor"));
  EXPECT_EQ(form->pcMain->tabText(1), QStringLiteral("Preferences"));
  EXPECT_EQ(form->cbRegion2002->count(), 11);
  EXPECT_EQ(form->cbRegion2002->currentText(), QStringLiteral("W"));
  form->show();
  form->pcMain->setCurrentWidget(form->tsPreferences);
  QCoreApplication::processEvents();
  SaveReviewShot(form.get(), "wind_model_options");
}

TEST_F(WindModelSystemDataEditorTest, CancelKeepsTheStoredRegionAndMaterialCode) {
  WindSettings()->setRegionType(rgt_B);
  // The settings are compared as saved bytes, which also catches a change in a saved value the
  // test does not name.
  VeskMemoryStream before;
  WindSettings()->SaveIt(before);
  {
    auto form = Open();
    Choose(form->cbRegion2002, QStringLiteral("C"));
    form->cbMaterialCode->setCurrentIndex(form->cbMaterialCode->findData(int(mct_NewZealand)));
    emit form->cbMaterialCode->activated(form->cbMaterialCode->currentIndex());
    // Proves that the choices reached the model before Cancel. Without this the checks below would
    // pass even if the boxes did nothing.
    ASSERT_EQ(WindSettings()->regionType(), rgt_C);
    ASSERT_EQ(road->model()->materialCodeType(), mct_NewZealand);
    form->reject();
  }
  EXPECT_EQ(WindSettings()->regionType(), rgt_B);
  EXPECT_EQ(road->model()->materialCodeType(), mct_Australia);
  VeskMemoryStream after;
  WindSettings()->SaveIt(after);
  EXPECT_EQ(after.data(), before.data());

  // Cancel leaves no step on the wind window's stack.
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

TEST_F(WindModelSystemDataEditorTest, OkKeepsTheRegionAsOneUndoStep) {
  WindSettings()->setRegionType(rgt_B);
  {
    auto form = Open();
    Choose(form->cbRegion2002, QStringLiteral("D"));
    form->accept();
  }
  EXPECT_EQ(WindSettings()->regionType(), rgt_D);
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  // Undo and Redo run on the job's model after the form is gone, so the step can not depend on the
  // window.
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(WindSettings()->regionType(), rgt_B);
  VeskModuleUndoController().Redo(road->model());
  EXPECT_EQ(WindSettings()->regionType(), rgt_D);

  // OK on nothing changed pushes nothing.
  VeskModuleUndoController().Clear();
  // The stack was emptied just before, so a count of 0 means that this OK added nothing.
  auto form = Open();
  form->accept();
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

}  // namespace
