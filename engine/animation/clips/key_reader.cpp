/*
 * Turns written poses and keys into numbers by channel. ReadLines sorts each line into a lane of
 * pose names, a wave or the keys of a property, and Bind finds the channels that a property stands
 * for. KeysOf settles the times and eases first and leaves the values as nodes, since how a value
 * is read depends on the form of the property. A value written as "rest" stays empty all the way
 * into the keyframes, where it means whatever lies beneath the line.
 */
#include "engine/animation/clips/key_reader.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/content/node_codec.h"

namespace morvane {
namespace {

constexpr std::string_view kRest = "rest";

bool IsWave(const Node& line) {
  return line.Find("wave") != nullptr;
}

bool IsAdditive(const Node& line) {
  return line.key.ends_with('+');
}

// The number of neighbouring channels that a value fills. ReadValues must return as many values,
// because its callers pair them with channels by position.
size_t WidthOf(ValueForm form) {
  if (form == ValueForm::Color) return 4;
  return form == ValueForm::Pair || form == ValueForm::Scale ? 2 : 1;
}

bool IsPair(const Node& node) {
  return node.IsList() && node.children.size() == 2 && std::ranges::all_of(node.children, &Node::IsScalar);
}

// "0.3" takes the usual ease, "0.3 OutBack" names its own, and "0.3 Step" has none, which makes
// the channel jump.
std::optional<Ease> EaseOf(const Node& member, Ease usual) {
  const std::vector<std::string_view> words = WordsOf(member.key);
  if (words.size() == 1) return usual;
  if (words.size() == 2 && words[1] == "Step") return std::nullopt;
  const std::optional<Ease> ease = ParseEnum<Ease>(words[1]);
  if (!ease || words.size() > 2) member.Fail(fmt::format("\"{}\" is not a time and an ease", member.key));
  return ease;
}

}  // namespace

// The span looks into the node itself, so the node must outlive it. A null node gives no items.
std::span<const Node> OneOrMany(const Node& node) {
  if (node.IsNull()) return {};
  return node.IsList() ? std::span(node.children) : std::span(&node, 1);
}

std::vector<std::string_view> WordsOf(std::string_view text) {
  std::vector<std::string_view> words = Split(text, ' ');
  // Several spaces in a row would otherwise count as empty words.
  std::erase(words, "");
  return words;
}

NamedPose KeyReader::ReadPose(const Node& node) {
  NamedPose pose;
  for (const Node& line : node.Members()) {
    if (IsAdditive(line)) line.Fail("a pose cannot add to a value");
    for (const Binding binding : Bind(line)) {
      int channel = binding.firstChannel;
      for (const std::optional<float> value : ReadValues(line, binding.form)) {
        if (value) pose[channel] = *value;
        // Moves on for an empty value too, so that the values after it still meet their own
        // channels.
        ++channel;
      }
    }
  }
  return pose;
}

NamedPose KeyReader::ReadPoseNames(const Node& node) {
  NamedPose combined;
  for (const Node& name : OneOrMany(node)) {
    if (name.Text() == kRest) continue;
    const NamedPose* pose = library.FindPose(name.text);
    if (!pose) name.Fail(fmt::format("no pose \"{}\"", name.text));
    // Later names win: where two poses set the same channel, the last one listed counts.
    for (const auto& [channel, value] : *pose) combined[channel] = value;
  }
  return combined;
}

std::vector<KeyLine> KeyReader::ReadLines(const Node& keys, Timing timing) {
  std::vector<KeyLine> lines;
  for (const Node& line : keys.Members()) {
    reader.Within(line.key, line, [&] {
      // A property always follows a dot, so a key without one is a lane, whose values are names of
      // poses.
      if (line.key.find('.') == std::string::npos) return ReadLane(line, timing, lines);
      for (const Binding binding : Bind(line)) {
        IsWave(line) ? ReadWave(line, binding, timing, lines) : ReadKeys(line, binding, timing, lines);
      }
    });
  }
  return lines;
}

float KeyReader::TimeOf(const Node& member, float duration) {
  const std::string_view word = std::string_view(member.key).substr(0, member.key.find(' '));
  // LastTime passes a duration of 0, so that a key at "end" never makes the clip longer.
  if (word == "end") return duration;
  const std::optional<float> time = ParseNumber<float>(word);
  if (!time || !std::isfinite(*time) || *time < 0) member.Fail(fmt::format("\"{}\" is not a time", word));
  return *time;
}

float KeyReader::LastTime(const Node& node) {
  // Single values and lists carry no times of their own: the one holds throughout, the other is
  // spread over the duration.
  if (!node.IsMap()) return 0;
  if (IsWave(node)) return node.Find("to") ? ParseNumber<float>(node.Find("to")->text).value_or(0) : 0;
  float last = 0;
  for (const Node& member : node.children) last = std::max(last, TimeOf(member, 0));
  return last;
}

std::vector<KeyReader::WrittenKey> KeyReader::KeysOf(const Node& line, bool takesPairs, Timing timing) {
  // A single value becomes one key at time 0, which holds for the whole clip. For a property of
  // two channels, [1, 2] is such a value and not two keys.
  if (line.IsScalar() || (takesPairs && IsPair(line))) return {{0, timing.ease, &line}};
  // Spreading a list divides by its size less one, so it needs two items. A map needs one, as a
  // line must not be without keys.
  if (line.children.size() < (line.IsList() ? 2 : 1)) line.FailExpecting("a value or keys");
  if (line.IsList() && timing.duration == 0) line.Fail("keys can only be spread over a clip with a duration");

  std::vector<WrittenKey> keys;
  for (const Node& key : line.children) {
    if (line.IsList()) {
      // The number of keys so far is the index of this one: five values over 2 seconds land at 0,
      // 0.5, 1, 1.5 and 2.
      const float share = static_cast<float>(keys.size()) / static_cast<float>(line.children.size() - 1);
      keys.push_back({timing.duration * share, timing.ease, &key});
    } else {
      // Braces are evaluated from left to right, so TimeOf turns down a key without a time before
      // EaseOf looks for its second word.
      keys.push_back({TimeOf(key, timing.duration), EaseOf(key, timing.ease), &key});
    }
  }
  // Two keys may share a time, and from that moment the later one counts. ValueAt searches by
  // halves and relies on this order.
  if (!std::ranges::is_sorted(keys, {}, &WrittenKey::time)) line.Fail("keys must be in order of time");
  return keys;
}

void KeyReader::ReadLane(const Node& lane, Timing timing, std::vector<KeyLine>& lines) {
  const std::vector<WrittenKey> written = KeysOf(lane, false, timing);
  // Each channel that any of the poses sets gets a key for every moment of the lane. Where the
  // pose of a moment leaves the channel out, its key stays empty, so the channel returns to what
  // lies beneath.
  std::map<int, std::vector<Keyframe>> keysByChannel;
  std::vector<Keyframe> atRest;
  for (const WrittenKey& key : written) atRest.push_back({key.time, std::nullopt, key.ease});

  for (size_t index = 0; index < written.size(); ++index) {
    for (const auto& [channel, value] : ReadPoseNames(*written[index].value)) {
      // The empty keys are copied only when the channel is new, so values set for earlier moments
      // are kept.
      keysByChannel.try_emplace(channel, atRest).first->second[index].value = value;
    }
  }
  for (auto& [channel, keys] : keysByChannel) lines.push_back({channel, false, std::move(keys)});
}

void KeyReader::ReadKeys(const Node& line, Binding binding, Timing timing, std::vector<KeyLine>& lines) {
  const size_t width = WidthOf(binding.form);
  // Values come key by key but lines go channel by channel, so the table is turned round here: a
  // color with three keys becomes four lines of three keys.
  std::vector<std::vector<Keyframe>> keysByChannel(width);
  for (const WrittenKey& key : KeysOf(line, width == 2, timing)) {
    const Values values = ReadValues(*key.value, binding.form);
    for (size_t part = 0; part < width; ++part)
      keysByChannel[part].push_back({key.time, values[part], key.ease});
  }
  int channel = binding.firstChannel;
  for (std::vector<Keyframe>& keys : keysByChannel)
    lines.push_back({channel++, IsAdditive(line), std::move(keys)});
}

void KeyReader::ReadWave(const Node& line, Binding binding, Timing timing, std::vector<KeyLine>& lines) {
  // Set before the fields are read, so that a wave without a `to` runs to the end of the clip.
  Wave wave{.to = timing.duration};
  Node amplitude;
  Fields fields;
  fields.Required("wave", amplitude);
  fields.Required("period", wave.period);
  fields.Optional("phase", wave.phase);
  fields.Optional("from", wave.from);
  fields.Optional("to", wave.to);
  fields.Optional("fade", wave.fade);
  reader.ReadFields(line, fields);
  if (wave.period <= 0 || wave.to <= wave.from) line.Fail("a wave needs a period and some time to run");
  if (binding.form == ValueForm::Picture || binding.form == ValueForm::Flag) line.Fail("this cannot wave");

  int channel = binding.firstChannel;
  for (const std::optional<float> value : ReadValues(amplitude, binding.form)) {
    // Each channel gets its own copy of the wave. An amplitude of "rest" becomes 0 and leaves the
    // channel still.
    wave.amplitude = value.value_or(0);
    lines.push_back({channel++, true, wave});
  }
}

// A name may itself have spaces, so it is taken for several names only when nothing answers to the whole.
std::vector<Binding> KeyReader::Bind(const Node& line) {
  // Takes off the trailing "+", if there is one, as the flag counts as 1.
  const std::string_view key = std::string_view(line.key).substr(0, line.key.size() - IsAdditive(line));
  // The last dot counts, so the names before it may contain dots themselves.
  const size_t dot = key.rfind('.');
  if (dot == std::string_view::npos) line.Fail(fmt::format("\"{}\" names no property", key));
  const std::string_view targets = key.substr(0, dot);
  const std::string_view property = key.substr(dot + 1);
  // With "armL armR.turn", one target called "armL armR" is tried first, and only then "armL" and
  // "armR" on their own.
  if (const std::optional<Binding> whole = channels.Bind(targets, property)) return {*whole};

  std::vector<Binding> bindings;
  for (const std::string_view target : Split(targets, ' ')) {
    const std::optional<Binding> binding = channels.Bind(target, property);
    if (!binding) line.Fail(fmt::format("there is no \"{}\" with a property \"{}\"", target, property));
    bindings.push_back(*binding);
  }
  return bindings;
}

KeyReader::Values KeyReader::ReadValues(const Node& node, ValueForm form) {
  // Comes before the test for "rest", so for a picture that word goes to the channel map like any
  // other.
  if (form == ValueForm::Picture) return {channels.NumberOfPicture(node)};
  if (node.text == kRest) return Values(WidthOf(form));
  if (form == ValueForm::Flag) return {Read<bool>(node) ? 1.0f : 0.0f};
  if (form == ValueForm::Color) {
    const auto color = Read<Color>(node);
    return {color.r, color.g, color.b, color.a};
  }
  if (form == ValueForm::Number || (form == ValueForm::Scale && node.IsScalar())) {
    // A single number for a scale goes to both axes: 2 becomes 2 and 2.
    return Values(WidthOf(form), Read<float>(node));
  }
  const auto pair = Read<Vec2>(node);
  return {pair.x, pair.y};
}

}  // namespace morvane
