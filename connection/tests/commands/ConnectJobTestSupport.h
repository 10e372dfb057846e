/*
 * Builds the chain the command tests work on: library files, a job that reads them, its connection
 * model and the member C1. The job owns what the plain pointers refer to, so they hold only while
 * it lives.
 */
#pragma once
// A job of the job road over the default bolt and weld libraries with one
// connection member C1, current, on the joints a test adds.
#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "ConnectionTestSupport.h"
#include "DefaultConnectionLibraries.h"
#include "VeskModel.h"
#include "VeskUndoRedo.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

namespace connection_test {

class ConnectJobTest : public ConnectionFolderTest {
 protected:
  void SetUp() override {
    ConnectionFolderTest::SetUp();
    const QString jobFolder = root.path() + QStringLiteral("/jobs/");
    ASSERT_TRUE(QDir().mkpath(jobFolder));
    // Must come before CreateModel, which is given this folder and would otherwise find no
    // libraries in it.
    CreateDefaultConnectionLibraryFiles(folder);
    job = CreateModel(nullptr, nullptr, nullptr, QStringLiteral("Job"), jobFolder, folder);
    connect = dynamic_cast<ZoziRuvururModelClass*>(job->connectModel());
    ASSERT_NE(connect, nullptr);
    job->setCurrentModel(connect);
    c1 = static_cast<ZoziRuvururMemberClass*>(connect->CreateAndAddMember(false));
    c1->setMarkName(QStringLiteral("C1"));
    connect->setCurrentMember(c1);
  }
  ZoziRuvururJointClass* AddJoint(JointTypeSet type, ConnectionTypeSet connection, PositionTypeSet position) {
    ZoziRuvururJointClass* j = c1->CreateAndAddConnectJoint();
    j->setName(c1->GetNextConnectJointName(QStringLiteral("Connection joint")));
    j->setJointType(type);
    j->setConnectionType(connection);
    j->setPositionType(position);
    // Made current last, so after several calls the joint added last is the current one.
    c1->setCurrentConnectJoint(j);
    return j;
  }
  static QByteArray Snapshot(VeskObjectClass& object) {
    VeskMemoryStream stream;
    object.SaveIt(stream);
    // Cut to the stream's size so that spare buffer space can't upset a byte comparison.
    return stream.data().left(stream.size());
  }

  std::unique_ptr<VeskModelClass> job;
  ZoziRuvururModelClass* connect = nullptr;
  ZoziRuvururMemberClass* c1 = nullptr;
  // Declared after job and so destroyed before it, since recorded commands are built with a
  // pointer to the job.
  TController undo;
};

}  // namespace connection_test
