/*
 * Reads nodes into the fields of objects and gathers problems instead of stopping at the first.
 * ReadObject and ReadFields run each field through Within, which extends the shared field path and
 * turns exceptions into noted problems. Check mode also queues complaints on the way; Finish runs
 * them last and throws all that was noted as one ContentError.
 */
#include "engine/content/reader.h"

#include <fmt/format.h>

#include <utility>

#include "engine/content/described.h"
#include "engine/content/fields.h"

namespace morvane {

void Reader::ReadFields(const Node& map, const Fields& fields) {
  for (const Node& member : map.Members()) {
    if (mode == Mode::Json || fields.Find(member.key)) continue;
    Within(member.key, member, [&] { member.Fail("no such field"); });
  }
  for (const Field& field : fields.All()) {
    const Node* member = map.Find(field.name);
    const bool given = member && !member->IsNull();
    // A missing optional field still goes on when checking if it has a complaint, since its
    // default may be at fault. The complaint then points at the map.
    if (!given && !field.required && !(Checking() && field.complaint)) continue;

    const Node& place = given ? *member : map;
    Within(field.name, place, [&] {
      if (given) field.Read(*member, *this);
      if (!given && field.required) map.Fail("is required");
      if (field.complaint) Check(place, field.complaint);
    });
  }
}

void Reader::ReadObject(const Node& map, Described& object) {
  ReadFields(map, object.AllFields());
  // This runs in Finish, so the object must live until then. Validate reports by throwing; the
  // empty string means no complaint.
  Check(map, [&object] {
    object.Validate();
    return std::string();
  });
}

void Reader::Within(std::string_view name, const Node& node, const std::function<void()>& read) {
  // Inside "Sprite", the name "image" makes "Sprite.image", and the resize cuts it back to 6
  // characters.
  const size_t outerLength = fieldPath.size();
  if (!fieldPath.empty()) fieldPath += '.';
  fieldPath += name;
  Try(node.where, read);
  fieldPath.resize(outerLength);
}

void Reader::Check(const Node& node, Complaint complaint) {
  if (Checking()) checks.push_back({node.where, fieldPath, std::move(complaint)});
}

std::vector<Object*> Reader::Resolve(const Node& path) const {
  if (!resolver) path.Fail("only a scene or a template can refer to a scene object");
  std::vector<Object*> found = resolver(path.Text());
  if (found.empty()) path.Fail(fmt::format("no object \"{}\"", path.Text()));
  return found;
}

void Reader::Finish() {
  // A check may rely on any field, so none runs on content that was not read whole.
  if (!problems.empty()) checks.clear();
  // The list is emptied first, so a check that queues another does not change the vector being
  // walked.
  for (const PendingCheck& check : std::exchange(checks, {})) {
    // Note gives this path to problems that name no field themselves.
    fieldPath = check.fieldPath;
    Try(check.where, [&] {
      if (std::string message = check.complaint(); !message.empty()) throw ContentError(check.where, message);
    });
  }
  if (!problems.empty()) throw ContentError(std::exchange(problems, {}));
}

void Reader::Try(const Location& where, const std::function<void()>& action) {
  try {
    // ContentError has to be caught before its base class, or its own lines and fields would be
    // lost.
    action();
  } catch (const ContentError& error) {
    Note(error);
  } catch (const std::exception& error) {
    Note(ContentError(where, error.what()));
  }
}

void Reader::Note(const ContentError& error) {
  for (Problem problem : error.Problems()) {
    if (problem.field.empty()) problem.field = fieldPath;
    problems.push_back(std::move(problem));
  }
}

}  // namespace morvane
