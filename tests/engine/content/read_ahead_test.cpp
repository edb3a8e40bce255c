#include "engine/content/content_library.h"
#include "engine/content/problem.h"
#include "tests/support/app_test.h"

namespace morvane {
namespace {

using ReadAheadThreadsTest = AppTest;

// The settings are read on workers as the program starts. Whether a worker has read a document, is reading it
// or has not begun, it comes out as when it is read anew, and so does its fault.
TEST_F(ReadAheadThreadsTest, ADocumentReadAheadIsTheOneReadAnew) {
  WriteContent("Config/Test/Base.yaml", "abstract: true\ncolour: red\n");
  WriteContent("Config/Test/Derived.yaml", "extends: Config/Test/Base\nitems: [1, 2, 3]\n");
  WriteContent("Config/Test/Broken.yaml", "items: [1, 2\n");
  const auto read = [](const char* when) {
    SCOPED_TRACE(when);
    ContentLibrary& library = ContentLibrary::Current();
    const Node derived = library.ReadDocument("Config/Test/Derived");
    EXPECT_EQ(derived.Find("colour")->text, "red");
    EXPECT_EQ(derived.Find("items")->children.size(), 3u);
    EXPECT_EQ(derived.Find("abstract"), nullptr);
    EXPECT_THROW(library.ReadDocument("Config/Test/Broken"), ContentError);
  };
  int reads = 0;
  app.setup.hooks.push_back({LoadStage::Earliest, [&] {
                               read("read ahead");
                               ++reads;
                             }});
  app.setup.realThreads = true;
  app.Launch();
  read("read anew");
  EXPECT_EQ(reads, 1);
}

// What no one took as the program started is not kept for the rest of the run: a later reader reads the file
// as it is then.
TEST_F(ReadAheadThreadsTest, WhatIsNotTakenAsTheProgramStartsIsLetGo) {
  WriteContent("Config/Test/Taken.yaml", "version: 1\n");
  WriteContent("Config/Test/Untaken.yaml", "version: 1\n");
  std::string taken;
  app.setup.hooks.push_back(
      {LoadStage::AfterFirstScene,
       [&] { taken = ContentLibrary::Current().ReadDocument("Config/Test/Taken").Find("version")->text; }});
  app.setup.realThreads = true;
  app.Launch();
  EXPECT_EQ(taken, "1");
  EXPECT_EQ(ContentLibrary::Current().HeldAhead(), 0);

  WriteContent("Config/Test/Taken.yaml", "version: 2\n");
  WriteContent("Config/Test/Untaken.yaml", "version: 2\n");
  for (const char* name : {"Config/Test/Taken", "Config/Test/Untaken"}) {
    EXPECT_EQ(ContentLibrary::Current().ReadDocument(name).Find("version")->text, "2") << name;
  }
}

}  // namespace
}  // namespace morvane
