/*
 * Checks the content documents one after another and gathers the problems of each, so that one
 * broken document does not hide the rest. CheckDocument picks the kind of check, and only scenes
 * and templates come back as built objects. The first scene is kept until the end, so that paths
 * in later documents can be resolved against it.
 */
#include "engine/scene/content_check.h"

#include <algorithm>
#include <memory>

#include "engine/content/content_library.h"
#include "engine/content/resources.h"
#include "engine/content/type_registry.h"
#include "engine/scene/builder.h"
#include "engine/scene/scenes.h"

namespace morvane {
namespace {

constexpr std::string_view kExtension = ".yaml";

// The first scene comes first: the others may refer to those of its objects that outlive it.
std::vector<std::string> DocumentsInOrder(const std::string& firstScene) {
  std::vector<std::string> names = ContentLibrary::Current().List("", kExtension);
  for (std::string& name : names) name.resize(name.size() - kExtension.size());
  // The partition is stable, so the other documents keep the order in which the library lists
  // them.
  std::ranges::stable_partition(names, [&](const std::string& name) { return name == firstScene; });
  return names;
}

std::unique_ptr<SceneObject> CheckDocument(const std::string& name, const SceneObject* firstScene) {
  // A check registered for this name takes the place of all the checks below.
  if (const TypeRegistry::DocumentCheck check = TypeRegistry::Current().CheckFor(name)) {
    check(name);
    return nullptr;
  }
  const Node document = ContentLibrary::Current().ReadDocument(name);
  if (document.Find("abstract")) return nullptr;
  if (document.Find("asset")) {
    Resources::Check(name);
    return nullptr;
  }
  std::vector<const SceneObject*> outside;
  if (firstScene) outside.push_back(firstScene);
  return Builder::Build(document, Builder::NameOf(document, name), Reader::Mode::Check, outside);
}

}  // namespace

std::vector<CheckedDocument> CheckContent(const Inspector& inspect) {
  const std::string firstSceneName = Scenes::BuildOrder().empty() ? "" : "scenes/" + Scenes::NameAt(0);
  std::unique_ptr<SceneObject> firstScene;
  std::vector<CheckedDocument> results;
  for (const std::string& name : DocumentsInOrder(firstSceneName)) {
    // The entry is made before the check, so a sound document is listed too, with no problems. The
    // reference holds because nothing is appended until the next turn.
    CheckedDocument& result = results.emplace_back(CheckedDocument{name});
    try {
      std::unique_ptr<SceneObject> root = CheckDocument(name, firstScene.get());
      if (root && inspect) inspect(name, *root);
      // If the first scene is broken this is not reached, and the later documents are built with
      // nothing outside them.
      if (name == firstSceneName) firstScene = std::move(root);
    } catch (const ContentError& error) {
      result.problems = error.Problems();
    } catch (const std::exception& error) {
      // Other exceptions bring no list of problems, so their message becomes a single one under
      // the document's file name.
      result.problems = {{name + std::string(kExtension), 1, "", error.what()}};
    }
  }
  return results;
}

}  // namespace morvane
