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
  app.setup.realThreads = true;
  app.Launch();

  ContentLibrary& library = ContentLibrary::Current();
  for (const char* when : {"read ahead", "read anew"}) {
    SCOPED_TRACE(when);
    const Node derived = library.ReadDocument("Config/Test/Derived");
    EXPECT_EQ(derived.Find("colour")->text, "red");
    EXPECT_EQ(derived.Find("items")->children.size(), 3u);
    EXPECT_EQ(derived.Find("abstract"), nullptr);
    EXPECT_THROW(library.ReadDocument("Config/Test/Broken"), ContentError);
  }
}

}  // namespace
}  // namespace morvane
