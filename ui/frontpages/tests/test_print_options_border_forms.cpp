// The print options over a job find the border forms in the job's own
// front-page library.
#include <gtest/gtest.h>

#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskSystemPrintDataEditor.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageCollection.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvRegistration.h"

TEST(PrintOptionsBorderForms, TheJobsFrontPageLibraryEnablesItsBorderButtons) {
  WidgetTestApp();
  RegisterFrontPagesClasses();
  VeskSystemDataClass settings(nullptr);
  VeskModelClass job(nullptr);
  auto owned = std::make_unique<ZuviVeduvModelClass>(&job);
  // The raw pointer is taken before ownership moves into the job, because the unique_ptr is empty
  // afterwards; the job keeps the model alive for the rest of the test.
  ZuviVeduvModelClass* front = owned.get();
  job.setModuleModel(jm_Front, std::move(owned));
  front->LoadCommonCollections(front, QString(), false, &settings, nullptr);
  // Switched on before the first frame is filled, so the disabled buttons there come from the
  // missing border and not from the option.
  settings.systemData.PrintSTDFormAsBorder = true;
  {
    TFrameVeskSystemPrintDataEditor frame;
    frame.InitialiseData(nullptr, &job, &settings);
    EXPECT_FALSE(frame.btnPortraitBorder->isEnabled()) << "the library holds no border yet";
    EXPECT_FALSE(frame.btnLandscapeBorder->isEnabled());
  }
  // The first frame is gone by now. The page is added between the two frames, so the second one
  // has to find it while it is being initialised.
  ZuviVeduvPageClass* page = front->commonDataCollection()->CreateAndAddPage();
  page->setName(QStringLiteral("A4 border"));
  page->FixUp();
  page->pageData()->setUseAsBorder(true);
  const bool portrait = page->pageData()->pageData.PagePortrait;
  TFrameVeskSystemPrintDataEditor frame;
  frame.InitialiseData(nullptr, &job, &settings);
  // One border page has one orientation, so exactly one button is expected on: a portrait page
  // gives portrait on and landscape off, a landscape page the reverse.
  EXPECT_EQ(frame.btnPortraitBorder->isEnabled(), portrait);
  EXPECT_EQ(frame.btnLandscapeBorder->isEnabled(), !portrait);
  // Not asked to print forms as a border: both stay off.
  frame.chbPrintSTDFormAsBorder->click();
  EXPECT_FALSE(frame.btnPortraitBorder->isEnabled());
}
