/*
 * Reads a rig from its main document and the files in the folder of the same name, and dresses
 * copies of its figure in skins. `Load` keeps finished rigs for the run, while `Check` reads one
 * afresh and tries its skins and pictures. Both go through `Read`, which completes the figure
 * before it reads the poses and clips that refer to it. Skins stay as nodes until `Dressed`
 * applies them to a copy.
 */
#include "engine/animation/skeleton/rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <utility>

#include "engine/animation/clips/clip_reader.h"
#include "engine/content/content_library.h"
#include "engine/core/per_run.h"

namespace morvane {
namespace {

constexpr std::string_view kExtension = ".yaml";

PerRun<std::map<std::string, std::shared_ptr<const Rig>>> loadedRigs;

void AllowOnly(const Node& map, std::initializer_list<std::string_view> keys, Reader& reader) {
  for (const Node& member : map.Members()) {
    if (std::ranges::find(keys, member.key) != keys.end()) continue;
    reader.Within(member.key, member, [&member] { member.Fail("no such field"); });
  }
}

// One section of all the files, as one map.
Node Gather(std::vector<Node>& files, std::string_view section, Reader& reader) {
  Node gathered{Node::Kind::Map};
  for (Node& file : files) {
    Node* own = file.Find(section);
    if (!own) continue;
    if (!own->IsMap()) own->FailExpecting("a map");
    for (Node& member : own->children) {
      reader.Within(section, member, [&] {
        // Names must be unique across the files of a rig, and the message points to the file that
        // came first.
        if (const Node* first = gathered.Find(member.key)) {
          member.Fail(fmt::format("\"{}\" is already defined in {}", member.key, *first->where.file));
        }
        // The members are moved out of their files, so a section can be gathered only once.
        gathered.children.push_back(std::move(member));
      });
    }
  }
  return gathered;
}

}  // namespace

std::shared_ptr<const Rig> Rig::Load(const Node& name) {
  if (const auto known = loadedRigs->find(name.Text()); known != loadedRigs->end()) return known->second;

  const std::string document = fmt::format("{}/{}", kFolder, name.text);
  if (!ContentLibrary::Current().HasDocument(document)) name.Fail(fmt::format("no rig \"{}\"", name.text));
  const auto rig = std::make_shared<Rig>();
  Reader reader;
  rig->Read(document, reader);
  reader.Finish();
  // The rig is stored only after `Finish`, so one whose reading throws is not kept.
  return (*loadedRigs)[name.text] = rig;
}

void Rig::Check(const std::string& document) {
  // With a document "skeletons/person", the file "skeletons/person/walk" is part of that rig and
  // is checked along with it.
  const bool partOfAnother = ContentLibrary::Current().HasDocument(document.substr(0, document.rfind('/')));
  if (partOfAnother) return;

  Rig rig;
  Reader reader(Reader::Mode::Check);
  rig.Read(document, reader);

  // A skin may lack a picture that the rig names, as long as some skin has it.
  Figure inEverySkin = rig.figure;
  for (const Node& skin : rig.skins.children) {
    reader.Within("skins." + skin.key, skin, [&] {
      const Figure dressed = rig.Dressed({Node::Kind::Plain, skin.key}, reader);
      // Pictures that the skin itself adds must be found in its own folders. Those of the rig have
      // lower numbers and wait for the check below.
      dressed.CheckPictures(rig.PictureCount(), reader);
      inEverySkin.folders.insert(inEverySkin.folders.end(), dressed.folders.begin(), dressed.folders.end());
    });
  }
  // The folders of all skins are pooled here, so a rig's picture fails only when no skin and not
  // the rig itself can supply it.
  inEverySkin.CheckPictures(0, reader);
  reader.Finish();
}

Figure Rig::Dressed(const Node& skin, Reader& reader) const {
  Figure dressed = figure;
  if (!skin.IsNull()) Dress(dressed, skin, 0, reader);
  return dressed;
}

void Rig::Read(const std::string& document, Reader& reader) {
  ContentLibrary& content = ContentLibrary::Current();
  std::vector<Node> files;
  files.push_back(content.ReadDocument(document));
  AllowOnly(files.back(), {"art", "bones", "slots", "tint", "skins", "poses", "clips"}, reader);
  for (const std::string& file : content.List(document, kExtension)) {
    // `ReadDocument` takes names without the extension: "skeletons/person/walk.yaml" is read as
    // "skeletons/person/walk".
    files.push_back(content.ReadDocument(file.substr(0, file.size() - kExtension.size())));
    AllowOnly(files.back(), {"skins", "poses", "clips"}, reader);
  }

  figure.Extend(files.front(), reader);
  skins = Gather(files, "skins", reader);
  ClipReader clipReader(figure, *clips, reader);
  // Poses are read before clips, into the same library.
  clipReader.AddPoses(Gather(files, "poses", reader));
  clipReader.AddClips(Gather(files, "clips", reader));
}

void Rig::Dress(Figure& dressed, const Node& skin, size_t depth, Reader& reader) const {
  const Node* changes = skins.Find(skin.Text());
  if (!changes) skin.Fail(fmt::format("no skin \"{}\"", skin.text));
  // A chain without repeats never gets deeper than the number of skins. With two skins that extend
  // each other, the depths run 0, 1, 2, and 3 fails.
  if (depth > skins.children.size()) skin.Fail(fmt::format("the skin \"{}\" extends itself", skin.text));
  // The base goes on first, so that the skin's own values replace it and its folders are searched
  // earlier.
  if (const Node* base = changes->Find("extends")) Dress(dressed, *base, depth + 1, reader);
  AllowOnly(*changes, {"extends", "art", "bones", "slots", "tint"}, reader);
  dressed.Extend(*changes, reader);
}

}  // namespace morvane
