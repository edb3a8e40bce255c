#pragma once

#include <memory>
#include <string>

#include "engine/animation/clips/clip_library.h"
#include "engine/animation/skeleton/figure.h"

namespace morvane {

// What a skeleton file and the files in the folder of its name hold. All its skeletons share it.
class Rig {
 public:
  static constexpr std::string_view kFolder = "skeletons";

  // `name` is like "person". Each is read once in a run. Throws `ContentError`.
  static std::shared_ptr<const Rig> Load(const Node& name);

  // Checks a document below `kFolder`, with every skin and picture. Throws `ContentError`.
  static void Check(const std::string& document);

  // The rig's figure in the skin of that name, or in none when the node is null.
  Figure Dressed(const Node& skin, Reader& reader) const;

  size_t PictureCount() const { return figure.pictures.size(); }
  const std::shared_ptr<ClipLibrary>& Clips() const { return clips; }

 private:
  void Read(const std::string& document, Reader& reader);
  void Dress(Figure& dressed, const Node& skin, size_t depth, Reader& reader) const;

  Figure figure;
  std::shared_ptr<ClipLibrary> clips = std::make_shared<ClipLibrary>();
  Node skins{Node::Kind::Map};
};

}  // namespace morvane
