/*
 * Builds a complete job in memory, so that a page editor test needs no files of its own to start
 * from. The constructor registers the classes, fills the settings, hangs the front model into the
 * job and then adds the page, since each step uses what the one before it made. The plain pointers
 * only refer to objects held by the collection or the job. Tests may switch to the beam/column
 * model with UseBeamColumn and compare states through Bytes.
 */
#pragma once
// A front job for the page editor's tests: the library holds "STD 1" with
// one rectangle, current; and a beam/column model with extra forms of its
// own. The settings name the printer "Plotter" with A4 and A3.
#include <memory>

#include "VeskBeamColumnRegistration.h"
#include "VeskCompModel.h"
#include "VeskModel.h"
#include "VeskPrinterSettings.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPageCollection.h"
#include "ZuviVeduvPageRectangle.h"
#include "ZuviVeduvRegistration.h"

struct PageEditorTestJob {
  PageEditorTestJob() {
    RegisterBeamColumnClasses();
    RegisterFrontPagesClasses();
    settings = collection.CreateAndAddSystemData();
    collection.setCurrentSystemData(settings);
    VeskPrinterClass* plotter = collection.CreateAndAddPrinter();
    plotter->setName(QStringLiteral("Plotter"));
    // A4 is 210 by 297 mm, so the sizes are given in tenths of a millimetre.
    AddPaper(*plotter, "A4", 2100, 2970);
    AddPaper(*plotter, "A3", 2970, 4200);
    auto owned = std::make_unique<ZuviVeduvModelClass>(&job);
    front = owned.get();
    front->setCommonDataCollection(std::make_unique<ZuviVeduvCommonDataCollectionClass>(front));
    job.setModuleModel(jm_Front, std::move(owned));
    job.setCurrentModel(front);
    library = front->commonDataCollection();
    ZuviVeduvPageClass* page = library->CreateAndAddPage();
    page->setName(QStringLiteral("STD 1"));
    page->FixUp();
    frame = AddRectangle(*page, 100, 100);
    library->setCurrentPage(page);
  }
  static void AddPaper(VeskPrinterClass& printer, const char* name, int width, int height) {
    VeskPaperSizeClass* paper = printer.CreateAndAddPaperSize();
    paper->setName(QString::fromLatin1(name));
    paper->setPageWidth(width);
    paper->setPageHeight(height);
  }
  static ZuviVeduvPageRectangleClass* AddRectangle(ZuviVeduvPageClass& page, double x, double y) {
    ZuviVeduvPageLayerClass* layer = page.pageData()->activeLayer();
    auto* r = static_cast<ZuviVeduvPageRectangleClass*>(layer->AddChild(new ZuviVeduvPageRectangleClass(layer)));
    r->SetBounds(x, y, 40, 40);
    // The handles are brought up to date after the bounds have changed, since they depend on them.
    r->UpdateHandles();
    return r;
  }
  // The beam/column model current, its extra forms holding "Extra 1".
  ZuviVeduvPageCollectionClass* UseBeamColumn() {
    // The model and its page are made only when absent, so calling this again keeps the earlier
    // "Extra 1" and whatever was done to it. The result is null if the model's collection is of
    // another type.
    if (!job.compModel()) {
      job.setModuleModel(jm_Comp, std::make_unique<VeskCompModelClass>(&job));
    }
    job.setCurrentModel(job.compModel());
    auto* pages = dynamic_cast<ZuviVeduvPageCollectionClass*>(static_cast<VeskCommonModelClass*>(job.compModel())->pageCollection());
    if (pages && pages->numberOfPages() == 0) {
      ZuviVeduvPageClass* page = pages->CreateAndAddPage();
      page->setName(QStringLiteral("Extra 1"));
      page->FixUp();
      pages->setCurrentPage(page);
    }
    return pages;
  }
  // Two states are equal when their saved bytes are equal. A null object gives an empty array.
  static QByteArray Bytes(VeskObjectClass* object) {
    VeskMemoryStream stream;
    if (object) object->SaveIt(stream);
    return stream.data();
  }

  // Members are destroyed in reverse order, so the collection, declared first, outlives the job
  // and keeps the settings pointer valid until the job is gone.
  VeskSystemDataCollectionClass collection{nullptr};
  VeskSystemDataClass* settings = nullptr;
  VeskModelClass job{nullptr};
  ZuviVeduvModelClass* front = nullptr;
  ZuviVeduvPageCollectionClass* library = nullptr;
  ZuviVeduvPageRectangleClass* frame = nullptr;  // on "STD 1"
};
