// The revision, description and default-model picture lists without their
// grids: names of new and copied entries, the checks of typed names, and
// where default-model pictures are gathered.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "EditorTestSupport.h"
#include "VeskClientData.h"
#include "VeskCommonDataCollection.h"
#include "VeskFileUtils.h"
#include "VeskListEdits.h"
#include "VeskMemberModel.h"
#include "VeskMemberModelPictures.h"
#include "VeskModel.h"

namespace {

// Revisions are counted from 1 up to and including their number, so the loop starts at 1 and ends
// with <=; an empty model gives an empty list.
QStringList RevisionNames(const VeskModelClass& model) {
  QStringList names;
  for (int i = 1; i <= model.numberOfRevisions(); ++i) names << model.GetRevision(i)->name();
  return names;
}

TEST(ListEdits, RevisionsTakeTheFirstFreeNameAndCopiesTheCurrentUser) {
  RegisterModelTestClasses();
  VeskModelClass model(nullptr);
  VeskUserDataClass user(nullptr);
  user.setName(QStringLiteral("Ann Lee"));
  user.setInitials(QStringLiteral("AL"));
  // No user is passed here, so adding has to work with a null user as well.
  for (int i = 0; i < 3; ++i) AddJobRevision(model, nullptr);
  EXPECT_EQ(RevisionNames(model), (QStringList{"R_1", "R_2", "R_3"}));
  // With R_2 gone two revisions remain. A name made from the count plus one would be R_3, which is
  // taken; the search for the first free number fills the gap with R_2.
  model.RemoveRevision(model.GetRevision(2));
  EXPECT_EQ(AddJobRevision(model, &user)->name(), QStringLiteral("R_2"));
  VeskRevisionClass* first = model.GetRevision(1);
  first->setDescription(QStringLiteral("Issued for approval"));
  // The source carries another user than the one passed to the copy. The checks below can
  // therefore tell a copied user name from one taken from the current user: the description comes
  // from the source, the name and initials from the user.
  first->setUserName(QStringLiteral("Bob"));
  VeskRevisionClass* copy = CopyJobRevision(model, *first, &user);
  EXPECT_EQ(copy->name(), QStringLiteral("R_1_1"));
  EXPECT_EQ(copy->description(), QStringLiteral("Issued for approval"));
  EXPECT_EQ(copy->userName(), QStringLiteral("Ann Lee"));
  EXPECT_EQ(copy->userInitials(), QStringLiteral("AL"));

  // The last argument is the revision being edited. It is left out of the search for duplicates,
  // so R_1 may keep its own name, while 'r_3' collides with R_3 because case is ignored. An empty
  // result means the name is accepted.
  EXPECT_EQ(RevisionNameError(model, QString(), first), QStringLiteral("The Revision name cannot be an empty string."));
  EXPECT_EQ(RevisionNameError(model, QStringLiteral("r_3"), first), QStringLiteral("The Revision label 'r_3' already exists."));
  EXPECT_EQ(RevisionNameError(model, QStringLiteral("R_1"), first), QString());
}

TEST(ListEdits, DescriptionsTakeTheFirstFreeNumberAndRefuseAnotherCase) {
  RegisterModelTestClasses();
  VeskCommonDataCollectionClass library(nullptr);
  EXPECT_EQ(AddLibraryDescription(library)->description(), QStringLiteral("Description 1"));
  VeskDescriptionClass* beam = library.CreateAndAddDescription();
  beam->setDescription(QStringLiteral("Beam"));
  EXPECT_EQ(CopyLibraryDescription(library, *beam)->description(), QStringLiteral("Beam 1"));
  // Positions count from 1: 'Description 1', 'Beam', then the copy. With 'Beam 1' taken at the
  // third, the next copy of 'Beam' has to move on to 2.
  library.GetDescription(3)->setDescription(QStringLiteral("Beam 1"));
  EXPECT_EQ(CopyLibraryDescription(library, *beam)->description(), QStringLiteral("Beam 2"));
  // The same text is judged against two entries: for the first one 'beam' repeats 'Beam' in
  // another case and is refused, for the beam entry itself it is only a change of case and passes.
  EXPECT_EQ(DescriptionTextError(library, QStringLiteral("beam"), library.GetDescription(1)),
            QStringLiteral("The description 'beam' already exists."));
  EXPECT_EQ(DescriptionTextError(library, QStringLiteral("beam"), beam), QString());
  EXPECT_EQ(DescriptionTextError(library, QString(), beam), QStringLiteral("No description has been entered."));
}

// Pictures start in a directory of their own, apart from the data base, so that gathering them has
// something to copy. The target folder is only a path after SetUp: a test that needs it on disk
// creates it, and another puts a file in its way.
class DefaultModelPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dataBase.isValid() && pictures.isValid());
    // The path ends with a slash, and the tests rely on that when they append a file name directly
    // to it.
    folder = DefaultModelsFolder(QStringLiteral("veskcomp"), dataBase.path(), mct_Australia);
  }
  VeskMemberModelClass* Model(const QString& name, const QString& picture) {
    VeskMemberModelClass* model = group.CreateAndAddMemberModel();
    model->setName(name);
    model->setMemberBitmap(picture);
    return model;
  }
  // The file's content holds its own name, so a copy can be traced to its source after it was
  // renamed. Leaving the function closes the file, which writes the bytes out before a caller uses
  // the path.
  QString Picture(const QString& name) {
    const QString path = QDir(pictures.path()).filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("picture of " + name.toUtf8());
    return path;
  }
  QTemporaryDir dataBase;
  QTemporaryDir pictures;
  QString folder;
  VeskMemberModelGroupClass group{nullptr};
};

TEST_F(DefaultModelPictures, SaveGathersListedPicturesUnderTheModelName) {
  EXPECT_EQ(folder, QDir(dataBase.path()).filePath(QStringLiteral("VeskCompDefaultModels/Australia/")));
  // The product name is matched without regard to case, but the folder is written in its fixed
  // spelling.
  EXPECT_EQ(DefaultModelsFolder(QStringLiteral("VIVIdavi"), dataBase.path(), mct_NewZealand),
            QDir(dataBase.path()).filePath(QStringLiteral("ViviDaviDefaultModels/NewZealand/")));
  VeskMemberModelClass* lintel = Model(QStringLiteral("Lintel"), Picture(QStringLiteral("l.png")));
  VeskMemberModelClass* rafter = Model(QStringLiteral("Rafter"), Picture(QStringLiteral("r.bmp")));
  // Neither this model, whose file does not exist, nor the next one, which has no path, has
  // anything to copy, so both must stay out of the list.
  Model(QStringLiteral("Missing"), QDir(pictures.path()).filePath(QStringLiteral("gone.png")));
  Model(QStringLiteral("None"), QString());
  // QFile::copy makes no directories, so the folder has to exist before a picture is placed in it.
  ASSERT_TRUE(CreateFolder(folder));
  QFile::copy(Picture(QStringLiteral("p.png")), folder + QStringLiteral("Placed.png"));
  // The path differs from the placed file only in case. Whether the file system tells case apart
  // or not, there is nothing to gather here.
  Model(QStringLiteral("Placed"), folder + QStringLiteral("PLACED.png"));

  EXPECT_EQ(ListedPictureModels(group, folder), (QList<VeskMemberModelClass*>{lintel, rafter}));
  lintel->setSelected(true);
  // Two models are listed but only the lintel is selected, so one picture is copied. l.png becomes
  // Lintel.png: the model's name with the picture's extension, and the model then points to the
  // copy.
  EXPECT_EQ(SaveSelectedPictures(group, folder), 1);
  EXPECT_EQ(lintel->memberBitmap(), folder + QStringLiteral("Lintel.png"));
  QFile copied(folder + QStringLiteral("Lintel.png"));
  ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
  EXPECT_EQ(copied.readAll(), QByteArray("picture of l.png"));
  // The lintel's picture now lies in the folder, which takes it off the list; the rafter was not
  // selected and still waits.
  EXPECT_EQ(ListedPictureModels(group, folder), QList<VeskMemberModelClass*>{rafter});
}

TEST_F(DefaultModelPictures, ANameNeverLeavesTheFolderAndAFailedCopyKeepsThePath) {
  VeskMemberModelClass* climber = Model(QStringLiteral("../../Outside"), Picture(QStringLiteral("o.png")));
  VeskMemberModelClass* dots = Model(QStringLiteral(".."), Picture(QStringLiteral("d.png")));
  // Separators become underscores, so the name stays one file name and cannot climb:
  // '../../Outside' gives '.._.._Outside'.
  EXPECT_EQ(StandardPicturePath(folder, *climber), folder + QStringLiteral(".._.._Outside.png"));
  EXPECT_EQ(StandardPicturePath(folder, *dots), QString());
  // Every character a file name may not hold goes, as in other file names;
  // a lone dot names the folder itself, no file in it.
  VeskMemberModelClass* odd = Model(QStringLiteral(" Beam \"2\" <a|b>? "), Picture(QStringLiteral("q.png")));
  // Outer spaces are trimmed, inner ones stay, and each forbidden character becomes one
  // underscore; the closing '>?' therefore ends in two.
  EXPECT_EQ(StandardPicturePath(folder, *odd), folder + QStringLiteral("Beam _2_ _a_b__.png"));
  VeskMemberModelClass* dot = Model(QStringLiteral("."), Picture(QStringLiteral("e.png")));
  EXPECT_EQ(StandardPicturePath(folder, *dot), QString());
  // The pictures of the two dot names exist, but without a standard path there is nowhere to copy
  // them, so they are not listed.
  EXPECT_EQ(ListedPictureModels(group, folder), (QList<VeskMemberModelClass*>{climber, odd}));

  // A file where the folder should be: nothing can be copied there.
  QFile blocker(dataBase.path() + QStringLiteral("/VeskCompDefaultModels"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString old = climber->memberBitmap();
  climber->setSelected(true);
  // Emptied first, so that a record found after the save can only come from the failed copy.
  VeskHeadlessMessages().clear();
  EXPECT_EQ(SaveSelectedPictures(group, folder), 0);
  EXPECT_EQ(climber->memberBitmap(), old);
  EXPECT_FALSE(VeskHeadlessMessages().records().isEmpty());
  VeskHeadlessMessages().clear();
}

// A default model's file and a mark's picture copy: the name, as read from a
// file, makes one file inside the folder or none.
TEST_F(DefaultModelPictures, ANameMakesAFileOnlyInsideItsFolder) {
  const struct {
    const char* name;
    // Whether a path is expected; false stands for an empty result.
    bool inside;
  } rows[] = {
      {"B1", true},         {"Lintel 2.4", true}, {"../B1", false}, {"..", false},       {".", false},
      {"", false},          {"  ", false},        {"a/b", false},   {"..\\x", false},    {"/etc/passwd", false},
      {"C:\\Temp\\x", false},
  };
  for (const auto& row : rows) {
    // Unlike the picture path above, a name with a separator is refused here, not rewritten:
    // '../B1' gives no path at all. A dot within a name, as in 'Lintel 2.4', is allowed.
    const QString path = FileInFolder(folder, QLatin1String(row.name), QStringLiteral(".3NBM"));
    EXPECT_EQ(!path.isEmpty(), row.inside) << row.name;
    // Both sides are taken as absolute directory paths, since the folder string ends with a slash
    // and the file's directory does not.
    if (row.inside) EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(folder).absolutePath()) << row.name;
  }
  EXPECT_EQ(FileInFolder(folder, QStringLiteral(" B1 "), QStringLiteral(".bmp")), folder + QStringLiteral("B1.bmp"));
  EXPECT_EQ(FileInFolder(QString(), QStringLiteral("B1")), QString()) << "no folder, no file";
  EXPECT_EQ(DefaultModelsFolder(QStringLiteral("VESKcomp"), dataBase.path(), mct_NewZealand),
            QDir(dataBase.path()).filePath(QStringLiteral("VeskCompDefaultModels/NewZealand/")));
}

}  // namespace
