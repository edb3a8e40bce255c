#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/content/fields.h"
#include "engine/core/event.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "engine/video/video_decoder.h"

namespace morvane {

// Plays the pictures of a video file into a texture, in real time. Workers do the decoding. In a run that
// does not draw it keeps time and leaves the first picture up. Switching it off stops it.
class VideoPlayer final : public Component {
 public:
  void Describe(Fields& fields) override;

  // The path of a file. Another one than before stops the player.
  const std::string& Url() const { return url; }
  void SetUrl(std::string value);

  // Opens the file, and later raises one of the two events. Does nothing if that is done or under way.
  void Prepare();

  // Prepares first if need be.
  void Play();

  // Closes the file, so that it has to be prepared again. The texture keeps its last picture.
  void Stop();

  bool IsPrepared() const { return decoder != nullptr; }
  bool IsPlaying() const { return IsPrepared() && wantsToPlay; }

  // Of the video that was prepared last.
  glm::ivec2 Size() const { return firstPicture.size; }

  // The texture that the pictures go into. Unless it is given one, the player makes its own as it prepares.
  const TexturePtr& TargetTexture() const { return target; }
  void SetTargetTexture(TexturePtr texture);

  bool isLooping = false;

  Event<> PrepareCompleted;

  // With a message that names the file. It is logged if nobody listens.
  Event<const std::string&> ErrorReceived;

 private:
  void OnDisable() override { Stop(); }

  Routine Run();
  Routine PlayOnce();
  Routine KeepTime();
  void Fail(const std::string& reason);

  std::string url;
  TexturePtr target;
  Bitmap firstPicture;
  std::shared_ptr<VideoDecoder> decoder;
  RoutineHandle running;
  bool wantsToPlay = false;
  float position = 0;
};

}  // namespace morvane
